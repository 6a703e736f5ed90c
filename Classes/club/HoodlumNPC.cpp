// A hooligan wandering through the own club; tapping it starts the drive-away game.
#include "club/HoodlumNPC.h"

#include "club/GameMap.h"
#include "club/PartyDefendLayer.h"
#include "club/RoleNode.h"
#include "club/StarButton.h"
#include "data/ConfigLogic.h"
#include "data/ItemLogic.h"
#include "data/VipConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"

namespace {

// The staff post of the bodyguard, who chases the hooligans off.
constexpr int kBodyguardPost = 4;
// The secretary box whose OK opens the hire window.
constexpr int kHireBox = 3;

// An "id" of -1 marks the post as vacant; a missing table or entry also counts as no bodyguard.
bool bodyguardOnDuty() {
    const engine::Dictionary* staff = Global::instance()->employeeTable.get();
    const auto* post = staff ? dynamic_cast<const engine::Dictionary*>(staff->objectForKey(kBodyguardPost)) : nullptr;
    return post && ReplyValues::integer(post, "id") != -1;
}

}  // namespace

HoodlumNPC* HoodlumNPC::create(const std::string& layout, bool fixedStart) {
    auto* hoodlum = new HoodlumNPC();
    // A failed init comes before autorelease, so the object is deleted directly; once the pool
    // holds it, a delete would free it twice.
    if (!hoodlum->init(layout, fixedStart)) {
        delete hoodlum;
        return nullptr;
    }
    hoodlum->autorelease();
    return hoodlum;
}

// Draws at random and rejects blocked tiles, up to kMostTileDraws times. The tile is written only
// on success, so a caller's preset value survives a failure. The point's x is the column and its y
// the row.
bool HoodlumNPC::drawFreeTile(engine::Point& tile) {
    const GameMap* map = Global::instance()->gameMap;
    if (!map) return false;
    const int columns = map->getXExtent(), rows = map->getYExtent();
    if (columns <= 0 || rows <= 0) return false;
    for (int draw = 0; draw < kMostTileDraws; ++draw) {
        // The extents were checked to be above zero, so the remainder is defined and falls in 0 to
        // rows - 1: with 20 rows, a draw of 47 gives row 7.
        const int row = static_cast<int>(engine::Random::next() % static_cast<std::uint32_t>(rows));
        const int column = static_cast<int>(engine::Random::next() % static_cast<std::uint32_t>(columns));
        // Only kFloorFurniture blocks; a tile with any other floor value can be drawn.
        if (map->floorValue(column, row) != GameMap::kFloorFurniture) {
            tile = engine::Point(static_cast<float>(column), static_cast<float>(row));
            return true;
        }
    }
    return false;
}

// Fails only when the node or the layout cannot be set up. A missing body or button picture is
// just logged: the hooligan then walks but has no button to tap.
bool HoodlumNPC::init(const std::string& layout, bool fixedStart) {
    if (!engine::Node::init()) return false;
    RoleNode* walker = RoleNode::createWithName(layout);
    if (!walker) return false;
    // Set before the first walk starts, since moveEnd is what books the following one.
    walker->setDelegate(this);
    walker->setOwner(this);
    walker->setTag(kWalkerTag);

    engine::Point start(0, 1);
    if (!fixedStart && !drawFreeTile(start)) {
        // It still comes (the callers count it), on the guide's tile, and stands there.
        start = engine::Point(0, 1);
        m_wandering = false;
        engine::log(engine::LogLevel::Warn, "hooligan: no free tile to start on; it stands");
    }
    walker->setPosition(RoleNode::reviseItemPosition(start));
    addChild(walker);
    // Comes after the walker is tagged and added, because getWalker finds it among the children by
    // that tag; earlier, no walk would begin. It does nothing if the start draw failed and cleared
    // m_wandering.
    moveToNextPoint();
    schedule(schedule_selector(HoodlumNPC::updateZorder));

    engine::Node* body = walker->getRoot() ? walker->getRoot()->getChildByTag(kBodyTag) : nullptr;
    // The frames have to be in the cache before the button picture is looked up by its frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
    StarButton* button = StarButton::create(engine::Scale9Sprite::createWithSpriteFrameName("sbuttonb.png"));
    if (body && button) {
        button->setPreferredSize(
            engine::Size(RetinaTools::RetinaScaleForScale(60, 0.5f), RetinaTools::RetinaScaleForScale(120, 0.5f)));
        const engine::Size size = body->getContentSize();
        // The middle of the body, lowered by 40 scaled units: on a body of 100 by 200 with hScale
        // 1 the button sits at (50, 60).
        button->setPosition(engine::Point(size.width / 2, size.height / 2 - 40 * Global::hScale));
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(HoodlumNPC::onClickHoolum),
                                                    engine::kControlEventTouchUpInside);
        button->setTag(kButtonTag);
        body->addChild(button);
    } else {
        engine::log(engine::LogLevel::Error, "hooligan: \"%s\" has no body or the button picture is missing",
                    layout.c_str());
    }
    return true;
}

// Null when no child has the tag or that child is not a RoleNode, so the callers test the result.
RoleNode* HoodlumNPC::getWalker() const { return dynamic_cast<RoleNode*>(getChildByTag(kWalkerTag)); }

void HoodlumNPC::moveToNextPoint() {
    RoleNode* walker = getWalker();
    // Once m_wandering is false no later call starts a walk, since nothing here sets it back to
    // true.
    if (!walker || !m_wandering) return;
    engine::Point target;
    if (!drawFreeTile(target)) {
        // Nothing free to walk to now: it stands rather than draw again every frame.
        m_wandering = false;
        engine::log(engine::LogLevel::Warn, "hooligan: no free tile to walk to; it stops");
        return;
    }
    walker->moveAction(target);
}

// Closes the loop of the walk: moveToNextPoint sends the walker off, its arrival comes here, and
// after the rest walkAgain calls moveToNextPoint again. It is booked once per arrival, so walks do
// not pile up.
void HoodlumNPC::moveEnd(engine::Ref*) { scheduleOnce(schedule_selector(HoodlumNPC::walkAgain), kRestSeconds); }

void HoodlumNPC::walkAgain(float) { moveToNextPoint(); }

bool HoodlumNPC::mayChase() {
    Global* hub = Global::instance();
    // The guide skips the stamina and bodyguard checks but not the daily limit below.
    if (!hub->isInGuide()) {
        // A false check has already offered the stamina items.
        if (!ItemLogic::create()->checkHp(1, false)) {
            Global::showMsgBox(kNoStaminaText);
            return false;
        }
        if (!bodyguardOnDuty()) {
            Global::showMsgBoxBySecretary(kNoBodyguardText, kHireBox);
            return false;
        }
    }
    // The guide keeps the daily limit; a VIP level without its row allows no chase.
    const VipConfig* row = ConfigLogic::create()->getVipConfig(hub->ownPlayer.vip);
    // With a fightTime of 5, the count 4 still passes and 5 is refused. Without a row the limit is
    // 0, which even a count of 0 reaches.
    if (hub->ownPlayer.res.hitTimes >= (row ? row->fightTime : 0)) {
        Global::showMsgBox(kDailyLimitText);
        return false;
    }
    return true;
}

void HoodlumNPC::onClickHoolum(engine::Ref*, engine::ControlEvent) {
    // A refusal has already shown its box and leaves the hooligan walking on the map.
    if (!mayChase()) return;
    // Leaving the map may release this; nothing of it is touched after.
    engine::RefPtr<HoodlumNPC> protector(this);
    removeFromParentAndCleanup(true);
    PartyDefendLayer::open();
}

engine::Point HoodlumNPC::getWaiterPoint() const {
    const RoleNode* walker = getWalker();
    return walker ? RoleNode::getTiled(walker->getPosition()) : engine::Point();
}

void HoodlumNPC::setNameLabel(const std::string& text) {
    if (RoleNode* walker = getWalker())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(walker->getChildByTag(kNameLabelTag))) label->setString(text);
}

void HoodlumNPC::updateZorder(float) {}
