// The new-player guide's scripted local party: its data file checked, the room built in order.
#include "guide/LocalPartyScene.h"

#include <set>

#include "club/Bar.h"
#include "club/GameMap.h"
#include "club/MapLogic.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/Plist.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "guide/LocalPartyMainUI.h"
#include "guide/LocalPartyMapLayer.h"
#include "guide/NewGuideLogic.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "party/PartyPlayerObject.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Navigator.h"

namespace {

// The "p" object of an entry's JSON text; null when the entry is missing or not such a text.
engine::Dictionary* payload(const engine::Dictionary* data, const char* entry) {
    // Missing data, a missing entry, a value that is not text and text that yields no object all
    // end as null, so callers test one result. The text is parsed again on each call, so checkRoom
    // and loadMapScene each work on their own parsed copy.
    const auto* text = data ? dynamic_cast<const engine::String*>(data->objectForKey(entry)) : nullptr;
    engine::Dictionary* reply = text ? JsonDictCodec::deserializeObject(text->getString()) : nullptr;
    return reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("p")) : nullptr;
}

// Takes a null dictionary so that it can wrap payload() directly: a missing entry and a missing
// list then give the same null.
engine::Array* arrayOf(const engine::Dictionary* dict, const char* key) {
    return dict ? dynamic_cast<engine::Array*>(dict->objectForKey(key)) : nullptr;
}

// A whole number written in the member, within [low, high].
bool wholeWithin(const engine::Dictionary* dict, const char* key, int low, int high) {
    // The member must be held as text; an absent member or another kind of object fails like a bad
    // number. Members that may be left out therefore need their own presence test first, as "op"
    // and "it" get in checkGuests.
    const auto* text = dict ? dynamic_cast<const engine::String*>(dict->objectForKey(key)) : nullptr;
    const std::optional<int> value = text ? ReplyValues::exactIntegerOf(text->getString()) : std::nullopt;
    return value && *value >= low && *value <= high;
}

// Stands for no practical limit. At 1073741824 it still fits an int, also when negated, and leaves
// room for the footprint sums in checkFurniture.
constexpr int kAny = 1 << 30;

// Returns the first fault found, or an empty text when the list passes. The list must not be null,
// and the room's size must have been checked before.
std::string checkFurniture(const engine::Array* builds, int rows, int columns) {
    bool door = false, wall = false, floor = false;
    std::set<int> ids;
    for (std::size_t i = 0; i < builds->count(); ++i) {
        const auto* item = dynamic_cast<const engine::Dictionary*>(builds->objectAtIndex(i));
        const std::string where = "furniture row " + std::to_string(i);
        if (!item) return where + " is not an object";
        const std::string& code = ReplyValues::text(item, "code");
        const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code);
        if (!row) return where + " has an unknown code \"" + code + "\"";
        // Must come before the integer reads below, which rely on these members being present,
        // whole and in range.
        if (!wholeWithin(item, "id", 1, kAny) || !wholeWithin(item, "x", 0, kAny) || !wholeWithin(item, "y", 0, kAny) ||
            !wholeWithin(item, "dire", 0, 1) || !wholeWithin(item, "pack", 0, 1))
            return where + " needs whole \"id\" (above 0), \"x\", \"y\", \"dire\" (0 or 1) and \"pack\" (0 or 1)";
        const int id = ReplyValues::integer(item, "id");
        // The insert reports false when the id is already in the set, which is how a duplicate
        // shows up.
        if (!ids.insert(id).second) return where + " repeats the id " + std::to_string(id);
        const bool covering = row->type == BuildConfig::TYPE_DOOR || row->type == BuildConfig::TYPE_WALL ||
                              row->type == BuildConfig::TYPE_FLOOR;
        // A door, wall or floor with "pack" 0 only sets its flag and skips the footprint test.
        // With "pack" 1 it sets no flag and is measured like other furniture.
        if (covering && ReplyValues::integer(item, "pack") == 0) {
            door |= row->type == BuildConfig::TYPE_DOOR;
            wall |= row->type == BuildConfig::TYPE_WALL;
            floor |= row->type == BuildConfig::TYPE_FLOOR;
            continue;
        }
        int width = row->width, height = row->height;
        // Turned furniture swaps its sides, so a 2 by 1 piece is measured as 1 by 2.
        if (ReplyValues::integer(item, "dire") == 1) std::swap(width, height);
        const int x = ReplyValues::integer(item, "x"), y = ReplyValues::integer(item, "y");
        // The stored tile is the footprint's highest corner, and the piece reaches back towards 0.
        // With width 2, x = 1 covers tiles 0 and 1 and passes, while x = 0 would start at -1 and
        // is refused. Here x runs along the rows and y along the columns.
        if (width < 1 || height < 1 || x >= rows || y >= columns || x - width + 1 < 0 || y - height + 1 < 0)
            return where + " (\"" + code + "\") lies outside the room";
    }
    // One row in use can set only one of the flags, so a list that passes has at least three rows.
    // An empty list fails here.
    if (!door || !wall || !floor) return "the room needs a door, a wall and a floor in use";
    return {};
}

std::string checkGuests(const engine::Dictionary* scene, int rows, int columns) {
    const engine::Ref* listed = scene->objectForKey("players");
    // A room without the member is valid and simply has no guests; a member of another type is
    // refused below.
    if (!listed) return {};
    const auto* players = dynamic_cast<const engine::Array*>(listed);
    if (!players) return "\"players\" is not a list";
    for (std::size_t i = 0; i < players->count(); ++i) {
        const auto* guest = dynamic_cast<const engine::Dictionary*>(players->objectAtIndex(i));
        const std::string where = "guest row " + std::to_string(i);
        if (!guest) return where + " is not an object";
        if (ReplyValues::text(guest, "attire").empty()) return where + " has no \"attire\"";
        // Tiles count from 0, so in a room of 36 rows the last valid x is 35.
        if (!wholeWithin(guest, "uid", 1, kAny) || !wholeWithin(guest, "x", 0, rows - 1) ||
            !wholeWithin(guest, "y", 0, columns - 1))
            return where + " needs a whole \"uid\" above 0 and a tile inside the room";
        // Both members are optional, and negative values are accepted when they are present.
        if (guest->objectForKey("op") && !wholeWithin(guest, "op", -kAny, kAny)) return where + " has a broken \"op\"";
        if (guest->objectForKey("it") && !wholeWithin(guest, "it", -kAny, kAny)) return where + " has a broken \"it\"";
    }
    return {};
}

}  // namespace

LocalPartyScene::~LocalPartyScene() {
    // Empties the dictionary itself and does not merely drop this reference, so whoever passes
    // data to createWith and keeps it finds it empty once the layer is gone.
    if (m_data) m_data->removeAllObjects();
}

// A null from the reader is passed on as it is: checkRoom turns it into a refusal.
LocalPartyScene* LocalPartyScene::create() { return createWith(engine::readPlistDictionary(kDataFile)); }

LocalPartyScene* LocalPartyScene::createWith(engine::Dictionary* data) {
    auto* layer = new LocalPartyScene();
    // A refused room still gives a layer, because leaving is left to onEnter. The caller gets an
    // autoreleased object and must add it to a parent or retain it to keep it.
    layer->initWith(data);
    layer->autorelease();
    return layer;
}

engine::Scene* LocalPartyScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// Stops at the first fault. The order matters: the furniture and guest checks need a row and
// column count already known to be valid.
std::string LocalPartyScene::checkRoom(const engine::Dictionary* data) {
    if (!data) return std::string("no data file ") + kDataFile;
    const engine::Dictionary* scene = payload(data, "Scene");
    if (!scene) return "\"Scene\" is not a JSON object with \"p\"";
    if (!wholeWithin(scene, "row", 1, Bar::kMaxTiles) || !wholeWithin(scene, "col", 1, Bar::kMaxTiles))
        return "the room's \"row\" and \"col\" must be whole numbers from 1 to 36";
    if (!wholeWithin(scene, "sceneLevel", 1, Bar::kMaxSceneLevel)) return "the room's \"sceneLevel\" must be 1 to 4";
    const int rows = ReplyValues::integer(scene, "row"), columns = ReplyValues::integer(scene, "col");
    const engine::Array* builds = arrayOf(scene, "builds");
    if (!builds) return "the room has no \"builds\" list";
    // The text lives only inside the if, and an empty one means this part passed and the next
    // check runs.
    if (std::string why = checkFurniture(builds, rows, columns); !why.empty()) return why;
    if (std::string why = checkGuests(scene, rows, columns); !why.empty()) return why;

    const engine::Array* drinks = arrayOf(payload(data, "Drink"), "drink");
    if (!drinks) return "\"Drink\" has no \"drink\" list";
    // An empty list passes; only the entries that exist are checked.
    for (engine::Ref* entry : *drinks) {
        const auto* drink = dynamic_cast<const engine::Dictionary*>(entry);
        if (!drink || ReplyValues::text(drink, "code").empty() || !wholeWithin(drink, "lvl", 0, kAny))
            return "a drink needs a \"code\" and a whole \"lvl\"";
    }
    const engine::Array* codes = arrayOf(payload(data, "PickItem"), "res");
    if (!codes) return "\"PickItem\" has no \"res\" list";
    for (engine::Ref* entry : *codes)
        if (!dynamic_cast<const engine::String*>(entry)) return "a pick-up code is not a text";
    return {};
}

bool LocalPartyScene::initWith(engine::Dictionary* data) {
    if (!engine::Layer::init()) return false;
    // The member is never null after this, but checkRoom gets the original pointer so that missing
    // data is still reported as such.
    m_data = data ? data : engine::Dictionary::create();
    const std::string why = checkRoom(data);
    if (!why.empty()) {
        engine::log(engine::LogLevel::Error, "local party refused: %s", why.c_str());
        m_refused = true;
        // Refusal counts as a successful init: the layer has to reach the stage for onEnter to
        // send the player back to the club.
        return true;
    }
    loadPartyUI();
    loadMapScene();
    return true;
}

void LocalPartyScene::loadPartyUI() {
    engine::Node* ui = GlobalWindows::openSubUI(LocalPartyMainUI::kLayoutFile, LocalPartyMainUI::kClassName,
                                                LocalPartyMainUILoader::loader(), this);
    // The window is already a child of this layer, and only its order changes, to keep it above
    // the map at z 0. A null result leaves the room without it.
    if (ui) reorderChild(ui, kMainUIZ);
}

void LocalPartyScene::loadMapScene() {
    // Relies on checkRoom having passed: the entry is known to parse and its size and furniture to
    // be valid.
    engine::Dictionary* scene = payload(m_data.get(), "Scene");
    engine::RefPtr<Bar> bar = engine::adopt(MapLogic::create()->getPartyBar(scene));
    LocalPartyMapLayer* map = LocalPartyMapLayer::createWith(bar.get());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const GameMap* tiles = map->getGameMap();
    const engine::Point at = tiles ? tiles->getPosition() : engine::Point();
    // Places the tile map's origin, not the layer's, at half the window's width and 80% of its
    // height. In a 960 by 640 window with the tile map at (100, 50) the layer goes to (380, 462).
    // Without a tile map the offset is zero.
    map->setPosition(
        engine::Point(window.width / 2 - at.x, static_cast<float>(0.8 * static_cast<double>(window.height)) - at.y));
    map->setTag(kMapTag);
    map->setAnchorPoint(engine::Point(0, 0));
    addChild(map, 0, kMapTag);

    // Stays an empty list when the room names no guests, so addOtherRole gets a list either way.
    // An entry for which no player object is made is left out.
    engine::RefPtr<engine::Array> guests(engine::Array::create());
    if (engine::Array* players = arrayOf(scene, "players"))
        for (engine::Ref* entry : *players)
            if (PartyPlayerObject* guest = PartyPlayerObject::create(dynamic_cast<engine::Dictionary*>(entry)))
                guests->addObject(guest);
    map->addOtherRole(guests.get());
    map->addDrinkButton(arrayOf(payload(m_data.get(), "Drink"), "drink"));
    map->addDrinkPickItem(arrayOf(payload(m_data.get(), "PickItem"), "res"));
}

void LocalPartyScene::onEnter() {
    engine::Layer::onEnter();
    // Returns before the guide call below, so a refused room does not store step 7 as the place to
    // resume.
    if (m_refused) {
        Navigator::get().toClubLoading();
        return;
    }
    // The guide goes on in the party room at step 7.
    if (GlobalGuideState::get()->isInGuide()) NewGuideLogic::create()->setGuideId(7);
}
