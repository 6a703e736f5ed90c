// The settings page of the options window: switches and the logout button.
#include "social/UISettingsLayer.h"

#include "data/SettingLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "net/RequestSession.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/Navigator.h"
#include "shell/util/EngineUtility.h"
#include "social/SocialNotifications.h"

namespace {
// The tags tie the page together: onEnter collects the sprites with tags 1 to 5, initSwitch draws
// each by its tag, and ccTouchBegan hands the touched sprite's tag to setSwitchState. The numbers
// must match the layout's, and a new stored switch needs a case in both functions as well as a
// longer loop in onEnter.
constexpr int kEffects = 1, kSecretary = 2, kSlider = 3, kDrinks = 4, kFriendLogin = 5;
// Looked up among the slider sprite's own children, so it does not clash with kEffects, which is
// also 1 but is looked up in the switch layer.
constexpr int kKnobTag = 1;
}  // namespace

void setSwitch(engine::Sprite* sprite, bool on) {
    GlobalDrawing::changeSpriteWithPlist(on ? "sz_015.png" : "sz_016.png", sprite);
}

void initSwitch(engine::Sprite* sprite) {
    if (!sprite) return;
    SettingLogic* settings = SettingLogic::create();
    switch (sprite->getTag()) {
        case kEffects: setSwitch(sprite, settings->getEnvEffectState()); break;
        case kSecretary: setSwitch(sprite, settings->getSECHint()); break;
        case kDrinks: setSwitch(sprite, settings->getDrinkHint()); break;
        case kFriendLogin: setSwitch(sprite, settings->getFriendHint()); break;
        default: break;  // the slider keeps its layout look
    }
}

void setSwitchState(engine::Sprite* sprite, const engine::Point& touch, int tag) {
    if (!sprite) return;
    SettingLogic* settings = SettingLogic::create();
    switch (tag) {
        case kEffects:
            // The picture is drawn from the state read back after storing, so it shows what the
            // settings hold. With effects on, false is stored, false is read back and sz_016.png
            // is shown; the other three stored switches work the same way.
            settings->setEnvEffectState(!settings->getEnvEffectState());
            setSwitch(sprite, settings->getEnvEffectState());
            break;
        case kSecretary:
            settings->setSECHint(!settings->getSECHint());
            setSwitch(sprite, settings->getSECHint());
            break;
        case kDrinks:
            settings->setDrinkHint(!settings->getDrinkHint());
            setSwitch(sprite, settings->getDrinkHint());
            break;
        case kFriendLogin:
            settings->setFriendHint(!settings->getFriendHint());
            setSwitch(sprite, settings->getFriendHint());
            break;
        case kSlider:
            // The knob is placed in the slider sprite's own coordinates, so the touch is converted
            // first: with an unscaled, unrotated slider whose left edge is at 200, a touch at 260
            // puts the knob at x 60. Only the knob moves; nothing is stored.
            if (engine::Node* knob = sprite->getChildByTag(kKnobTag))
                knob->setPositionX(sprite->convertToNodeSpace(touch).x);
            break;
        default: break;
    }
}

UISettingsLayer::UISettingsLayer() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UISettingsLayer::serviceLogout),
                                                           SocialNotifications::kServiceLogout, nullptr);
}

UISettingsLayer::~UISettingsLayer() {
    EngineUtility::removeCacheForPlist("ckbutton");
    EngineUtility::removeCacheForPlist("shezhi");
    EngineUtility::removeCacheForPng("ck_001");
    // Matches the addObserver in the constructor; left registered, a later logout notice would be
    // sent to a destroyed page.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

UISettingsLayer* UISettingsLayer::create() { return engine::createAutoreleased<UISettingsLayer>(); }

bool UISettingsLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UISettingsLayer::onEnter() {
    engine::Layer::onEnter();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shezhi.plist");
    // A new list on each entry keeps a second onEnter from adding the same sprites twice. Without
    // a switch layer it stays empty.
    m_switches = engine::RefPtr<engine::Array>(engine::Array::createWithCapacity(5));
    for (int tag = 1; tag <= 5 && m_switchLayer; ++tag) {
        auto* sprite = dynamic_cast<engine::Sprite*>(m_switchLayer->getChildByTag(tag));
        // A missing tag is skipped, so an index does not tell the tag: without tag 2, index 1
        // holds tag 3. That is why ccTouchBegan asks the sprite for its tag.
        if (!sprite) continue;
        initSwitch(sprite);
        m_switches->addObject(sprite);
    }
    // The hub's channel id, read where the hub keeps it, so that a page shown before the hub asks nothing.
    const int channel = RequestSession::current().channelId;
    if (m_cancelBtn && (channel == 2 || channel == 3)) {
        m_cancelBtn->setEnabled(false);
        m_cancelBtn->setVisible(false);
    }
}

void UISettingsLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

bool UISettingsLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_switches) return true;
    const engine::Point at = touch->getLocation();
    for (unsigned int i = 0; i < m_switches->count(); ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(m_switches->objectAtIndex(i));
        if (!sprite || !GlobalDrawing::touchInNode(sprite, at)) continue;
        setSwitchState(sprite, at, sprite->getTag());
        // Where switches overlap, the lowest tag wins, as the list is in tag order; going on would
        // act on a second one with the same touch.
        break;
    }
    return true;
}

void UISettingsLayer::onLogoutBtnClicked(engine::Ref*, engine::ControlEvent) {
    GlobalWindows::endSession();
    // The replaced scene takes this page with it.
    Navigator::get().toLoginLoading();
}

void UISettingsLayer::serviceLogout(engine::Ref* object) {
    const auto* outcome = dynamic_cast<const engine::String*>(object);
    // A null object, or one that is not an engine::String, counts as a failed logout, the same as
    // any text other than "1".
    const bool done = outcome && outcome->getString() == "1";
    engine::log(engine::LogLevel::Info, "%s", done ? "退出成功" : "退出失败");
}

engine::SEL_CCControlHandler UISettingsLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onLogoutBtnClicked", cccontrol_selector(UISettingsLayer::onLogoutBtnClicked)}});
}

bool UISettingsLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("m_pCancelBtn", m_cancelBtn).add("switchLayer", m_switchLayer), memberName,
                        node);
}
