// What every staff figure of the club shares: its look, name label, reward countdown and reward button.
#include "club/StaffNPC.h"

#include <vector>

#include "club/ClubCrowd.h"
#include "club/ClubFloor.h"
#include "club/RoleAnimations.h"
#include "club/StarButton.h"
#include "data/Player.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Control.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"
#include "shell/hub/RetinaTools.h"
#include "social/Neighbor.h"
#include "social/SocialLogic.h"

namespace {

constexpr const char* kFont = "Helvetica";
// The outline drawn behind the name: 1 point of black.
constexpr float kOutline = 1;

// Looks at all direct children before going deeper, so a direct child with the tag wins over a
// nested one in an earlier branch. The start node's own tag is not tested.
engine::Node* findTag(engine::Node* node, int tag) {
    if (!node) return nullptr;
    if (engine::Node* direct = node->getChildByTag(tag)) return direct;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* deep = findTag(child, tag)) return deep;
    return nullptr;
}

}  // namespace

StaffNPC::~StaffNPC() {
    // Only a figure that did register is taken off, since initFigure can fail before that step.
    // Without this the centre would go on calling a destroyed figure.
    if (m_observing) engine::NotificationCenter::getInstance()->removeObserver(this, m_row.notification);
    // The manager is shared by reference and may outlive the figure, so it must not keep a pointer
    // to it. A delegate set by someone else meanwhile is left alone.
    if (m_manager && m_manager->getDelegate() == this) m_manager->setDelegate(nullptr);
}

// The order matters: the layout has to be in place before the name label, because the label's
// position is taken from the body's height or the head marker.
bool StaffNPC::initFigure(const std::string& layout, const char* sequence) {
    if (!engine::Node::init()) return false;
    m_layout = layout;
    if (m_row.notification) {
        engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(StaffNPC::rewardTimeOver),
                                                               m_row.notification, nullptr);
        m_observing = true;
    }
    engine::AnimationManager* manager = nullptr;
    engine::Node* root = Global::openNode((layout + ".ccbi").c_str(), this, RoleLoader::loader(), &manager);
    if (root) {
        m_root = root;
        root->setTag(kRootTag);
        m_manager = manager;
        if (m_manager) {
            m_manager->setDelegate(this);
            m_manager->runAnimationsForSequenceNamed(sequence);
        }
        addChild(root);
        // Its particles move with the figure.
        for (engine::Node* child : root->getChildren())
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
                particles->setPositionType(engine::ParticlePositionType::Grouped);
    } else {
        engine::log(engine::LogLevel::Error, "staff figure: look \"%s\" not read", layout.c_str());
    }
    m_nameLabel = engine::LabelTTF::create("", kFont, kNameFontSize * Global::wScale);
    if (!m_nameLabel) return false;
    m_nameLabel->setTag(kNameTag);
    // A body 200 high with a share of 0.5 puts the name at y = 100. Without a body the height is 0
    // and the name sits at the figure's origin; with a share of 0 and no head the label keeps its
    // default position.
    if (m_row.labelShare > 0) {
        m_nameLabel->setPosition(engine::Point(0, bodyHeight() * m_row.labelShare));
    } else if (engine::Node* head = getHead()) {
        m_nameLabel->setPosition(head->getPosition());
    }
    addChild(m_nameLabel);
    return true;
}

engine::Node* StaffNPC::getHead() const { return findTag(m_root, kHeadTag); }

engine::Point StaffNPC::headPoint() const {
    // Falling back on the name label gives the countdown and the reward button a place even when
    // the layout has no head marker or was not read.
    if (engine::Node* head = getHead()) return head->getPosition();
    return m_nameLabel ? m_nameLabel->getPosition() : engine::Point();
}

float StaffNPC::bodyHeight() const {
    if (!m_root || m_root->getChildren().empty()) return 0;
    return m_root->getChildren().front()->getContentSize().height;
}

void StaffNPC::setNeighbor(Neighbor* neighbor) { m_neighbor = neighbor; }

void StaffNPC::showName(const std::string& text) {
    if (!m_nameLabel) return;
    m_nameLabel->setString(text);
    // The outline belongs to the text just set, so each change of the name has to go through here
    // and not straight to the label.
    Global::createNewStroke(this, kNameTag, kOutline, engine::Color3B(0, 0, 0));
}

void StaffNPC::mirrorTexts(float facing, bool withButton) {
    // The tag kNameTag + 1000 is the outline, 1101. A facing of -1 on a figure scaled by -1
    // multiplies to 1, so the text reads normally. Parts that do not exist yet are skipped and get
    // no scale later by themselves, so this has to be called again after they are made.
    for (int tag : {kNameTag, kNameTag + 1000, kTimeTag, kBannerTag})
        if (engine::Node* part = getChildByTag(tag)) part->setScaleX(facing);
    if (withButton)
        if (engine::Node* button = getChildByTag(m_row.rewardTag)) button->setScaleX(facing);
}

void StaffNPC::addRewardTime() {
    if (!Global::instance()->isHome()) return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Laid out a second time (a post filled again), the figure keeps its one banner and countdown.
    if (!getChildByTag(kTimeTag)) {
        engine::Sprite* banner = engine::Sprite::createWithSpriteFrameName(kBannerPicture);
        engine::LabelTTF* time = engine::LabelTTF::create("", kFont, kTimeFontSize * Global::wScale);
        if (!time) return;
        time->setColor(engine::Color3B(0, 255, 0));
        const engine::Point head = headPoint();
        time->setPosition(engine::Point(head.x, head.y + RetinaTools::RetinaScaleForScale(40, 0.5f)));
        time->setVisible(false);
        if (banner) {
            banner->setAnchorPoint(engine::Point(0.6f, 0.5f));
            banner->setPosition(time->getPosition());
            banner->setVisible(false);
            addChild(banner, 0, kBannerTag);
        } else {
            engine::log(engine::LogLevel::Error, "staff figure: picture \"%s\" missing", kBannerPicture);
        }
        addChild(time, 0, kTimeTag);
    }
    // Outside the test above, so a figure that already has its countdown gets its check scheduled
    // too.
    schedule(schedule_selector(StaffNPC::checkReward), kCheckInterval);
}

void StaffNPC::dropHomeParts() {
    // The check is stopped along with the parts it updates; addRewardTime is what starts it again.
    // The name label and its outline are not in the list below and stay.
    unschedule(schedule_selector(StaffNPC::checkReward));
    for (int tag : {kBannerTag, kTimeTag, m_row.rewardTag, kTapTag}) removeChildByTag(tag, true);
}

// Runs every 0.1 s and picks one of three states: no due time leaves everything as it is, a due
// time ahead shows banner and countdown, and a due time reached swaps them for the button. With
// the reward due at 1000, server time 940 shows 60 seconds left, and at 1000 the button appears.
void StaffNPC::checkReward(float) {
    Global* hub = Global::instance();
    // The figure notices by itself that the player has left the own club, so nobody has to tell
    // it.
    if (!hub->isHome()) return dropHomeParts();
    const std::int64_t* due = hub->ownPlayer.rewardTimeOfPost(m_row.post);
    const std::int64_t ready = due ? *due : 0;
    if (ready <= 0) return;
    auto* time = dynamic_cast<engine::LabelTTF*>(getChildByTag(kTimeTag));
    engine::Node* banner = getChildByTag(kBannerTag);
    const std::int64_t left = ReplyValues::difference64(ready, hub->serverTime);
    if (left >= 1) {
        if (banner) banner->setVisible(true);
        if (time) {
            time->setVisible(true);
            // The formatter takes an int, so a longer wait is capped: 3000000000 seconds would be
            // shown as 2147483647 instead of wrapping to a negative number.
            time->setString(Global::timeFormat(left > INT32_MAX ? INT32_MAX : static_cast<int>(left)));
        }
        return;
    }
    if (banner) banner->setVisible(false);
    if (time) time->setString("");
    // Makes the button once for each due reward. The mark is set before the picture is loaded, so
    // a missing picture is logged once and not ten times a second.
    if (m_rewardShown == 1) return;
    m_rewardShown = 1;
    // The mark can be cleared while an earlier button is still there; that button then serves for
    // the new reward as well.
    if (getChildByTag(m_row.rewardTag)) return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    engine::Scale9Sprite* picture = engine::Scale9Sprite::createWithSpriteFrameName(m_row.rewardPicture);
    StarButton* button = picture ? StarButton::create(picture) : nullptr;
    if (!button) {
        engine::log(engine::LogLevel::Error, "staff figure: picture \"%s\" missing", m_row.rewardPicture);
        return;
    }
    button->setPreferredSize(picture->getOriginalSize());
    button->setTag(m_row.rewardTag);
    const engine::Point head = headPoint();
    button->setPosition(engine::Point(head.x, head.y + RetinaTools::RetinaScaleForScale(55, 0.5f)));
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(StaffNPC::openReward),
                                                engine::kControlEventTouchUpInside);
    // Scaled on creation, because mirrorTexts reaches only a button that exists when it is called.
    button->setScaleX(buttonFacing());
    addChild(button);
}

void StaffNPC::openReward(engine::Ref* button, engine::ControlEvent) {
    // The button stays in place, so the reward can still be taken once the mini-game is over.
    if (m_row.rewardWaitsForMiniGame && Global::instance()->isMiniGame()) return;
    if (engine::Node* banner = getChildByTag(kBannerTag)) banner->setVisible(true);
    // m_rewardShown stays 1 after the tap. The due time may still lie in the past until the reply
    // arrives, and the checks in between must not put up a second button.
    SocialLogic::create()->employeeTake(m_row.post);
    if (auto* node = dynamic_cast<engine::Node*>(button)) node->removeFromParentAndCleanup(true);
}

// Only lifts the mark; the next checkReward decides from the due time whether to count down or to
// show a button.
void StaffNPC::rewardTimeOver(engine::Ref*) { m_rewardShown = 0; }

void StaffNPC::addBtn() {
    if (!Global::instance()->isHome() || getChildByTag(kTapTag)) return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");
    engine::Scale9Sprite* picture = engine::Scale9Sprite::createWithSpriteFrameName(kTapPicture);
    StarButton* button = picture ? StarButton::create(picture) : nullptr;
    if (!button) return;
    const engine::Size size(RetinaTools::RetinaScale(40), RetinaTools::RetinaScale(120));
    button->setPreferredSize(size);
    // Fully transparent: the picture only gives the button its body, and the size set above
    // decides where a tap counts.
    button->setOpacity(0);
    // Raised by half its height, so with a centred anchor the area reaches from the figure's
    // origin upwards.
    button->setPosition(engine::Point(0, size.height / 2));
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(StaffNPC::openBtn),
                                                engine::kControlEventTouchUpInside);
    addChild(button, 0, kTapTag);
}

void StaffNPC::openBtn(engine::Ref*, engine::ControlEvent) {
    // Stars and empty posts have no friend behind them, so a tap on them opens nothing; the same
    // goes for a friend with an id below 1.
    if (!m_neighbor || m_neighbor->id < 1) return;
    if (m_row.tapWaitsForMiniGame && Global::instance()->isMiniGame()) return;
    ClubFloor* items = Global::instance()->clubFloor;
    ClubCrowd* crowd = items ? items->getRoleControll() : nullptr;
    // The parent is needed because the figure's position is given in the parent's space; the point
    // goes from there to world space and then into the crowd's.
    if (!crowd || !getParent()) return;
    // Where the figure stands, in the controller's space (for a figure on furniture its skin's place).
    const engine::Point at = crowd->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition()));
    crowd->addHdBtn(m_neighbor.get(), at, m_row.post);
}
