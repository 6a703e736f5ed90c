// A furniture item of a party room: picture, staff figure, seats, drink button and the treasure bowl.
#include "party/PartyItemObject.h"

#include <cstdio>

#include "club/BartenderNPC.h"
#include "club/DancerNPC.h"
#include "club/DjRole.h"
#include "club/LightShow.h"
#include "club/PickUpItem.h"
#include "club/RoleAnimations.h"
#include "data/ActConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/ItemConfig.h"
#include "drinks/DrinkButton.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/ReplyValues.h"
#include "party/PartyLogic.h"
#include "party/PartyMainWin.h"
#include "party/PartyNotifications.h"
#include "party/PartySceneLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// A seat is only a string, so this test is the sole record of occupancy. A uid of 0 or -1 written
// into a seat would leave it reading as free.
bool freeSeat(const std::string& seat) { return seat == "0" || seat == "-1"; }

// The index is the same one used in m_seats, because init() makes one seat per entry of acts. Null
// comes back for a missing building or list, an index past the end, or an entry of another type.
// The result still belongs to the building's config, so callers must not free it.
const ActConfig* seatAt(const Building* build, std::size_t index) {
    if (!build || !build->config.acts || index >= build->config.acts->count()) return nullptr;
    return dynamic_cast<const ActConfig*>(build->config.acts->objectAtIndex(index));
}

// Call this once, after the position is set: it negates the x it finds, so a figure at x 43 goes
// to -43. A second call would put x back but leave the picture flipped. Only facing 0 mirrors.
void mirrorForLeftFacing(engine::Node* figure, int facing) {
    if (facing != 0) return;
    figure->setPositionX(-figure->getPositionX());
    figure->setScaleX(-1);
}

}  // namespace

PartyItemObject::PartyItemObject() : m_bowlEffects(engine::Array::create()) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("wineicon.plist");
    frames->addSpriteFramesWithFile("Common_Mini_Image.plist");
}

// The bowl registers this object by raw pointer, so its observers have to go before the memory
// does. The manager can outlive the item too, but its delegate is cleared only while it is still
// this item, which leaves one set by somebody else in place.
PartyItemObject::~PartyItemObject() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (m_manager && m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
}

// An item that fails init() has not entered the autorelease pool yet, so it is deleted directly.
// On success the caller gets an autoreleased item and must add it to a parent or retain it to keep
// it.
PartyItemObject* PartyItemObject::create(Building* build) {
    auto* item = new PartyItemObject();
    if (!item->init(build)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool PartyItemObject::init(Building* build) {
    if (!engine::Node::init() || !build) return false;
    m_build = build;
    // The id is copied here, so a later setItemBuild() changes the building but not the id sent
    // with a sit.
    m_furnitureId = build->id;
    const BuildConfig& row = build->config;
    engine::AnimationManager* manager = nullptr;
    const std::string layout = row.skincode + ".ccbi";
    // The picture has to be attached before the staff figures, which look it up by tag and are
    // skipped without it. A missing picture is only logged: init() still succeeds, and the seats
    // and the bowl are set up as usual.
    if (engine::Node* picture = Global::openNode(layout.c_str(), this, RoleLoader::loader(), &manager)) {
        m_manager = manager;
        if (m_manager) m_manager->runAnimationsForSequenceNamed(build->dire == 1 ? "right1" : "left1");
        addChild(picture, 0, kPictureTag);
    } else {
        engine::log(engine::LogLevel::Warn, "party room: furniture picture %s missing", layout.c_str());
    }
    // A code shorter than two characters is simply taken whole. The bowl's code begins with "zs",
    // matches none of the three staff kinds, and is therefore compared in full below.
    const std::string kind = row.code.substr(0, 2);
    if (kind == "wt") addDance(build->dire);
    else if (kind == "bt") addBarer(build->dire);
    else if (kind == "dj") addDj(build->dire);
    if (row.code == kBowlCode) addBowl();
    // The slot-machine and song-desk buttons lead to the older party hub, which the live room never has.
    if (row.acts) m_seats.assign(row.acts->count(), "0");
    return true;
}

// Needs the picture, and the tag check keeps a second call from adding a second bartender.
void PartyItemObject::addBarer(int facing) {
    engine::Node* picture = getPicture();
    if (!picture || picture->getChildByTag(kBartenderTag)) return;
    BartenderNPC* bartender = BartenderNPC::create("jiubao");
    if (!bartender) return;
    bartender->setPosition(engine::Point(RetinaTools::RetinaScale(43), RetinaTools::RetinaScale(43)));
    mirrorForLeftFacing(bartender, facing);
    picture->addChild(bartender, 0, kBartenderTag);
    // The bartender goes in at depth 0, so the picture's child with tag 3, where there is one, is
    // raised to depth 3 to be drawn in front of the figure.
    if (engine::Node* front = picture->getChildByTag(3)) picture->reorderChild(front, 3);
}

void PartyItemObject::addDj(int facing) {
    engine::Node* picture = getPicture();
    if (!picture || picture->getChildByTag(kDjTag)) return;
    DjRole* dj = DjRole::create("dj");
    if (!dj) return;
    dj->setPosition(engine::Point(RetinaTools::RetinaScale(16), RetinaTools::RetinaScale(53)));
    mirrorForLeftFacing(dj, facing);
    picture->addChild(dj, 0, kDjTag);
    if (engine::Node* front = picture->getChildByTag(3)) picture->reorderChild(front, 3);
}

// The facing is ignored: the dancer stands at x 0 and is not mirrored. One of the "lw" looks is
// drawn at random, so the same piece can show another dancer the next time it is built.
void PartyItemObject::addDance(int) {
    engine::Node* picture = getPicture();
    if (!picture || picture->getChildByTag(kDancerTag)) return;
    char look[8];
    std::snprintf(look, sizeof look, "lw%d", Global::random(1, 3));
    DancerNPC* dancer = DancerNPC::create(look);
    if (!dancer) return;
    dancer->setPosition(engine::Point(0, RetinaTools::RetinaScale(50)));
    picture->addChild(dancer, 0, kDancerTag);
}

// ---- seats ----

const ActConfig* PartyItemObject::checkChairCount(int uid) {
    // The scan takes the lowest free index: with seats "17", "0", "0", uid 42 gets index 1. It
    // does not look for a seat the uid already holds, so an earlier one must be freed first with
    // removeChairCount().
    for (std::size_t i = 0; i < m_seats.size(); ++i) {
        if (!freeSeat(m_seats[i])) continue;
        // The seat is marked at once, without waiting for an answer, and stays marked even when
        // there is no room layer to send the sit through.
        m_seats[i] = std::to_string(uid);
        if (PartySceneLayer* room = PartySceneLayer::getLayer()) room->sendSit(m_furnitureId, static_cast<int>(i));
        return seatAt(m_build.get(), i);
    }
    return nullptr;
}

// Unlike checkChairCount() this sends nothing and does not ask whether the seat is free: the
// newest uid replaces the old one. With two seats, 0 and 1 are accepted, while -1 and 2 return
// null and change nothing.
const ActConfig* PartyItemObject::loadIndexChairCount(int uid, int seat) {
    if (seat < 0 || static_cast<std::size_t>(seat) >= m_seats.size()) return nullptr;
    m_seats[static_cast<std::size_t>(seat)] = std::to_string(uid);
    return seatAt(m_build.get(), static_cast<std::size_t>(seat));
}

// Seats are emptied in place and not erased, so the indexes of the other guests stay valid. An
// unseated uid changes nothing, and no message is sent from here.
void PartyItemObject::removeChairCount(int uid) {
    const std::string held = std::to_string(uid);
    for (std::string& seat : m_seats)
        if (seat == held) seat.assign(1, '0');  // not = "0": GCC 12 warns falsely on it (-Wrestrict)
}

// ---- drink button ----

void PartyItemObject::addDrinkButton(const std::string& code, int level) {
    // The button hangs on the bartender, so addBarer() must have succeeded first; on other
    // furniture the call does nothing.
    engine::Node* picture = getPicture();
    engine::Node* bartender = picture ? picture->getChildByTag(kBartenderTag) : nullptr;
    if (!bartender) return;
    const DrinkCf* row = ConfigLogic::create()->getDrinkCf(code, level);
    engine::Node* node =
        Global::openSubUI("hint_PartyWineButton.ccbi", "HintPartyButtonLayer", DrinkButtonLoader::loader(), nullptr);
    auto* button = dynamic_cast<DrinkButton*>(node);
    if (!button) return;
    button->setLevel(level);
    // Without a config row for this code and level, the code itself serves as the icon name.
    button->setDrinkName(row ? row->icon : code, code);
    button->setPosition(engine::Point(0, RetinaTools::RetinaScale(200)));
    bartender->addChild(button, 0, kDrinkButtonTag);
    m_drinkButton = true;
}

void PartyItemObject::removeDrinkButton() {
    engine::Node* picture = getPicture();
    if (engine::Node* bartender = picture ? picture->getChildByTag(kBartenderTag) : nullptr)
        bartender->removeChildByTag(kDrinkButtonTag, true);
}

// The button is looked up by tag on each call, so a cool-down arriving after its removal is
// ignored.
void PartyItemObject::startDrinkCoolDown(int seconds) {
    engine::Node* picture = getPicture();
    engine::Node* bartender = picture ? picture->getChildByTag(kBartenderTag) : nullptr;
    if (auto* button = bartender ? dynamic_cast<DrinkButton*>(bartender->getChildByTag(kDrinkButtonTag)) : nullptr)
        button->startCoolDown(static_cast<float>(seconds));
}

// ---- treasure bowl ----

namespace {

// Fetched anew each time and not stored, because the room may be gone when a notification arrives;
// callers must check for null.
PartyMainWin* roomHud() {
    PartySceneLayer* room = PartySceneLayer::getLayer();
    return room ? room->getPartyMainWin() : nullptr;
}

}  // namespace

void PartyItemObject::addBowl() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(PartyItemObject::clickPartyBowlCallback),
                        PartyNotifications::kPartyItemobjectClickDrop, nullptr);
    center->addObserver(this, callfuncO_selector(PartyItemObject::upDataBowlCallBack),
                        PartyNotifications::kPartyBowlCallback, nullptr);
    center->addObserver(this, callfuncO_selector(PartyItemObject::closeBowlBtn), PartyNotifications::kClosePartyBowl,
                        nullptr);
    engine::ControlButton* button = engine::ControlButton::create(engine::Scale9Sprite::create("empty.png"));
    // Both sides use the width scale, which keeps the 114 to 128 proportion on every screen.
    button->setPreferredSize(engine::Size(114 * Global::wScale, 128 * Global::wScale));
    button->setPosition(engine::Point(-10 * Global::wScale, 70 * Global::hScale));
    button->setZoomOnTouchDown(false);
    // The click counts on touch down, so the finger need not be lifted over the bowl.
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(PartyItemObject::BowlClick),
                                                engine::kControlEventTouchDown);
    addChild(button, 0, kBowlButtonTag);
    // Sets the button's first state, and has to follow addChild() because the button is found by
    // its tag.
    upDataBowlCallBack();
}

// The status is read from PartyLogic and the notification's object is ignored, so a direct call
// works as well as a posted one. The HUD is told every status, not just the open one.
void PartyItemObject::upDataBowlCallBack(engine::Ref*) {
    const int status = PartyLogic::create()->bowlStatus();
    if (auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(kBowlButtonTag)))
        button->setEnabled(status == PartyLogic::kBowlOpen);
    if (PartyMainWin* hud = roomHud()) {
        hud->upDataBowlStatus(status);
        hud->setBowlInfoLayerVisible(true);
    }
}

// Only the button changes here; the next status update enables it again if the bowl is open.
void PartyItemObject::closeBowlBtn(engine::Ref*) {
    if (auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(kBowlButtonTag))) button->setEnabled(false);
}

void PartyItemObject::removeTreasureBowlEffect() {
    // Walking backwards keeps the removal correct: taking out index 2 of 4 moves index 3 down to
    // 2, and that one has already been visited.
    for (std::size_t i = m_bowlEffects->count(); i-- > 0;) {
        auto* effect = static_cast<engine::Node*>(m_bowlEffects->objectAtIndex(i));
        auto* particles = dynamic_cast<engine::ParticleSystem*>(effect->getChildByTag(5));
        // An effect without a particle child counts as finished and is removed.
        if (particles && particles->getParticleCount() > 0) continue;
        effect->removeFromParentAndCleanup(true);
        m_bowlEffects->removeObjectAtIndex(i);
    }
}

void PartyItemObject::BowlClick(engine::Ref*, engine::ControlEvent) {
    if (Global::instance()->soundEffectsOn) engine::AudioEngine::getInstance()->playEffect("coins.mp3");
    // Old effects are cleared before the new one joins the list, since a fresh effect may have no
    // particles yet and would be taken for a finished one.
    removeTreasureBowlEffect();
    PartyLogic::create()->bowlClick();
    if (engine::Node* effect = Global::openSubUI("hint_Money.ccbi", "HintMoneyLayer", nullptr, this)) {
        effect->setPosition(engine::Point(-10 * Global::wScale, 70 * Global::hScale));
        m_bowlEffects->addObject(effect);
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(effect->getChildByTag(5)))
            particles->setPositionType(engine::ParticlePositionType::Grouped);
    }
    // Posted even when the effect could not be opened; the amount travels as text.
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kClickAddMoney,
                                                                engine::String::create("10"));
}

void PartyItemObject::clickPartyBowlCallback(engine::Ref* object) {
    if (PartyMainWin* hud = roomHud()) hud->upDataClickCount();
    const engine::Array* items = ReplyValues::arrayIn(dynamic_cast<engine::Dictionary*>(object), "items");
    // The collectables become children of the bowl's parent, because getPosition() is measured in
    // the parent's coordinates. The click count above is updated even if there is nothing to drop.
    engine::Node* layer = getParent();
    if (!items || !layer) return;
    for (engine::Ref* entry : *items) {
        const auto* text = dynamic_cast<const engine::String*>(entry);
        if (!text) continue;
        const std::string code = text->getString();
        const ItemConfig* row = ConfigLogic::create()->getItemConfig(code);
        PickUpItem* pickUp = PickUpItem::createWithItem((row ? row->icon : code) + ".png");
        if (!pickUp) continue;
        pickUp->setKind(PickUpItem::kStarExperience);
        pickUp->actionMoveTo(getPosition());
        // The same depth as PartyItemLayer::kPickUpZ, above the tap marker's 999999.
        layer->addChild(pickUp, 9999999);
    }
}

void PartyItemObject::completedAnimationSequenceNamed(const char*) {}

// ---- dance-floor lights ----

namespace {

// The name is recorded even without a manager, so getLastSequence() tells what was last asked for,
// not what is surely playing.
void runSequence(engine::AnimationManager* manager, std::string& last, const std::string& name) {
    last = name;
    if (manager) manager->runAnimationsForSequenceNamed(name);
}

}  // namespace

// The flag starts out true, so the first tick plays "efx1"; later ticks do nothing until
// setPlayEffect() sets it again.
void PartyItemObject::update(float) {
    if (!m_playEffect) return;
    m_playEffect = false;
    runSequence(m_manager.get(), m_lastSequence, "efx1");
}

// The building's x picks this tile's entry in the band, so pieces in one column get the same
// sequence. Without a building the last sequence stays as it was.
void PartyItemObject::updateAnimations(const std::vector<int>& columns) {
    if (m_build) runSequence(m_manager.get(), m_lastSequence, LightShow::bandSequence(columns, m_build->x));
}

void PartyItemObject::updateAnimationsWithY(const std::vector<std::vector<int>>& cells) {
    if (m_build) runSequence(m_manager.get(), m_lastSequence, LightShow::waveSequence(cells, m_build->x, m_build->y));
}
