// The shown club's record and the confirmations and replies of enlarging and moving.
#include "club/MapLogic.h"

#include "club/ClubNotifications.h"
#include "club/ExtendTran.h"
#include "club/SceneTran.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/LandConfig.h"
#include "data/SceneConfig.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// Holds a club's record and takes two upgrades from question to result. Enlarging runs from
// landLevelUp() through a confirmation box and its notification to landLevelUpOK(), which sends
// the request, and ends in landLevelUpOver() with the reply. Better premises go straight from
// sceneLevelUp() to a request and then sceneLevelUpOver(). The reply handlers change the record
// only on success, and before they post, so that observers read the new values. getPartyBar()
// stands apart: it builds a separate record and leaves the held one alone.
constexpr int kClubSizeTask = 4;

void setText(engine::Dictionary* d, int value, const char* key) {
    // Numbers go into a request as text, so 12 travels as "12".
    d->setObject(engine::String::createWithFormat("%d", value), key);
}

bool isCovering(const std::string& type) {
    return type == BuildConfig::TYPE_DOOR || type == BuildConfig::TYPE_WALL || type == BuildConfig::TYPE_FLOOR;
}

}  // namespace

MapLogic* MapLogic::create() { return instance(); }

// Takes over the caller's reference: pass one that you own, such as a record fresh from new, and
// do not release it afterwards. Null drops the held record.
void MapLogic::setMyBar(Bar* bar) {
    if (bar == m_bar.get()) {
        // The caller handed over a second reference to the record already held.
        if (bar) bar->release();
        return;
    }
    // The handle takes its reference before the caller's is released; the other way round, a
    // record with no other owner would be destroyed first.
    m_bar = bar;
    if (bar) bar->release();  // the handle now holds the caller's reference
}

Bar* MapLogic::getPartyBar(const engine::Dictionary* reply) const {
    // Returned with the reference from new, so the caller has to release it or hand it on to an
    // owner. Without a "builds" list it holds only what readSize() took from the reply.
    auto* bar = new Bar();
    bar->readSize(reply, nullptr);
    auto* items = reply ? dynamic_cast<engine::Array*>(reply->objectForKey("builds")) : nullptr;
    if (!items) return bar;
    ConfigLogic* config = ConfigLogic::create();
    for (engine::Ref* object : *items) {
        auto* item = dynamic_cast<engine::Dictionary*>(object);
        if (!item) continue;
        const std::string& code = ReplyValues::text(item, "code");
        const BuildConfig* row = config->getBuildConfigByCode(code);
        if (!row) {
            engine::log(engine::LogLevel::Warn, "party room item without a furniture row left out: \"%s\"",
                        code.c_str());
            continue;
        }
        engine::RefPtr<Building> building = engine::adopt(new Building());
        building->code = code;
        building->config = *row;
        building->pack = ReplyValues::integer(item, "pack");
        building->x = Building::tileOf(item, "x");
        building->y = Building::tileOf(item, "y");
        building->dire = ReplyValues::integer(item, "dire");
        building->id = ReplyValues::integer(item, "id");
        // A door, wall or floor with pack 0 takes the one slot for its type, and a later one of
        // that type replaces it. With any other pack it joins the list like ordinary furniture.
        if (building->pack == 0 && isCovering(row->type)) {
            if (row->type == BuildConfig::TYPE_DOOR) bar->door = building;
            else if (row->type == BuildConfig::TYPE_WALL) bar->wall = building;
            else bar->floor = building;
        } else {
            bar->builds->addObject(building.get());
        }
    }
    return bar;
}

void MapLogic::landLevelUp(int columns, int rows) {
    auto* size = engine::Array::create();
    size->addObject(engine::Integer::create(columns));
    size->addObject(engine::Integer::create(rows));
    // The row for the wanted size gives the price. The box carries the size along with the
    // notification, so a confirmation comes back through MapCommand to landLevelUpOK(); nothing is
    // sent before that.
    if (const LandConfig* land = ConfigLogic::create()->getLandConfig(columns, rows)) {
        // The text takes rows before columns, while the lookup and the array have columns first.
        engine::RefPtr<engine::String> text(
            engine::String::createWithFormat(kEnlargeConfirmFormat, land->coins, rows, columns));
        Global::showMessageBox(
            CommonMessage::createWithMessage(text->getString(), ClubNotifications::kMapCommandLandlevelupOk, "", size));
    } else {
        Global::showMessageBox(CommonMessage::createWithMessage(kLandAtMaximumText, "", ""));
    }
}

void MapLogic::landLevelUpOK(int columns, int rows) {
    // Drops a second confirmation while a request is under way, so that one enlargement is not
    // asked for twice. landLevelUpOver() clears the flag.
    if (landLevelUpPending) return;
    auto* params = engine::Dictionary::create();
    setText(params, columns, "col");
    setText(params, rows, "row");
    Global::openWaitWin();
    landLevelUpPending = true;
    Transaction::send<ExtendTran>(params);
}

void MapLogic::landLevelUpOver(const engine::Dictionary* reply) {
    Global::closeWaitWin();
    // Cleared before the reply is judged, so that every way out below, failures included, lets the
    // player try again.
    landLevelUpPending = false;
    const int ret = ReplyValues::integer(reply, "ret");
    if (!ReplyValues::succeeded(reply)) {
        if (ret == kBeyondPremises) return Global::showMsgBox(kPremisesFullText);
        return Transaction::showUnknownCode(ret);
    }
    // A success without a size changes nothing and shows no message.
    if (!ReplyValues::has(reply, "p")) return;
    auto* size = dynamic_cast<engine::Dictionary*>(reply->objectForKey("p"));
    // A size that is no size, or one past the map, would leave the club without floor or off the map:
    // keep the one we have.
    const int columns = ReplyValues::integerWithin(size, "col", 1, Bar::kMaxTiles, 0);
    const int rows = ReplyValues::integerWithin(size, "row", 1, Bar::kMaxTiles, 0);
    // 0 lies below the allowed range and marks a refused value, so one bad side rejects the whole
    // size: 12 columns with a refused row count keep the old land.
    if (columns <= 0 || rows <= 0) return Global::showMsgBox(kBadSizeText);
    if (!m_bar) return;
    m_bar->col = columns;
    m_bar->row = rows;
    Global* hub = Global::instance();
    const int capacity = Bar::guestsOf(columns, rows);
    hub->ownPlayer.passenger = capacity;
    // At home the shown player is the own one as well, so both capacities have to change together.
    if (hub->isHome()) hub->shownPlayer.passenger = capacity;
    TaskProgress::report(kClubSizeTask, nullptr, 0);
    auto* center = engine::NotificationCenter::getInstance();
    center->postNotification(SharedNotifications::kPlayerResoureChange);
    center->postNotification(ClubNotifications::kExtensionHouseSuccess);
    Global::showMsgBoxWithMapAdd(rows, columns, "");
    // The flag limits the offer to share to the first enlargement; later ones show only the box
    // above.
    if (!hub->onceLandLevelUp) {
        engine::RefPtr<engine::String> text(
            engine::String::createWithFormat(kEnlargedShareFormat, hub->ownPlayer.nickname.c_str()));
        Global::showShareMsgBox(text->getString(), "");
        hub->onceLandLevelUp = true;
    }
}

void MapLogic::sceneLevelUp() {
    if (!m_bar) return;
    ConfigLogic* config = ConfigLogic::create();
    // The land must reach this row on both sides: if it says 10 by 10, a club of 12 by 9 is
    // refused. That test comes before the one for the top level, so a small club in the top
    // premises is told about its land.
    const SceneConfig* current = config->getSceneConfigByLevel(m_bar->sceneLevel);
    const SceneConfig* next = config->getSceneConfigByLevel(m_bar->sceneLevel + 1);
    // Without the present premises' row the land cannot be shown to fill them.
    if (!current || m_bar->col < current->col || m_bar->row < current->row)
        return engine::messageBox(kLandTooSmallText, kLandTooSmallTitle);
    if (!next) return Global::showMsgBox(kTopPremisesText);
    auto* params = engine::Dictionary::create();
    // The request names the present level, not the wanted one.
    setText(params, m_bar->sceneLevel, "level");
    Global::openWaitWin();
    Transaction::send<SceneTran>(params);
}

void MapLogic::sceneLevelUpOver(const engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (!ReplyValues::succeeded(reply)) {
        if (ret != kLevelTooLow) return Transaction::showUnknownCode(ret);
        // Without a record the level counts as 0, so the row of level 1 supplies the text. If
        // there is no next row, no message appears.
        const int level = m_bar ? m_bar->sceneLevel : 0;
        if (const SceneConfig* next = ConfigLogic::create()->getSceneConfigByLevel(level + 1)) {
            engine::RefPtr<engine::String> text(engine::String::createWithFormat(kLevelTooLowFormat, next->unlock));
            Global::showMsgBox(text->getString());
        }
        return;
    }
    // The new level is not read from the reply: the record steps up by one and stops at
    // kMaxSceneLevel.
    if (m_bar && m_bar->sceneLevel < Bar::kMaxSceneLevel) ++m_bar->sceneLevel;
    // Set before the post, so that observers of the notification already find it.
    Global::instance()->sceneLevelUpPending = true;
    engine::NotificationCenter::getInstance()->postNotification(ClubNotifications::kReplaceHouseSuccess);
}
