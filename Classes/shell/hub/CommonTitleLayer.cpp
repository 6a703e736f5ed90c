// The title bar over the older shop.
#include "shell/hub/CommonTitleLayer.h"

#include <cstdio>

#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/MemberBindings.h"

// Shows the own player's balances in a bar that holds back touches from what lies behind it. The
// layout reader binds labels and buttons by name; onEnter then fills the labels, so the figures
// are those at entering and do not follow later changes.
CommonTitleLayer* CommonTitleLayer::create() { return engine::createAutoreleased<CommonTitleLayer>(); }

bool CommonTitleLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CommonTitleLayer::onEnter() {
    engine::Layer::onEnter();
    const PlayerRes& res = GlobalPlayers::get()->ownPlayer.res;
    char text[64];
    // A label the layout did not bind is null and is skipped.
    if (m_coins) m_coins->setString(std::to_string(res.coins));
    if (m_cash) m_cash->setString(std::to_string(res.cash));
    // With 250 party points the label reads "积分数:250"; the buffer easily holds the prefix and any
    // int.
    std::snprintf(text, sizeof text, "积分数:%d", res.partyPoint);
    if (m_points) m_points->setString(text);
}

void CommonTitleLayer::registerWithTouchDispatcher() {
    // Swallowing works together with ccTouchBegan returning true: handlers after this one never
    // see the touch.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool CommonTitleLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

bool CommonTitleLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Names are bound only when the bar itself is the target.
    if (target != this) return false;
    return BIND_MEMBERS(
        MemberBindings().add("lab_Coins", m_coins).add("lab_Cash", m_cash).add("lab_Integral", m_points), memberName,
        node);
}

engine::SEL_CCControlHandler CommonTitleLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_Back", cccontrol_selector(CommonTitleLayer::on_btn_Back)},
                       {"on_btn_Close", cccontrol_selector(CommonTitleLayer::on_btn_Close)},
                       {"on_btn_Recharge", cccontrol_selector(CommonTitleLayer::on_btn_Recharge)}});
}

// Removal may drop the last reference to the bar, so nothing should use its members afterwards.
void CommonTitleLayer::on_btn_Back(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void CommonTitleLayer::on_btn_Close(engine::Ref*, engine::ControlEvent) { removeFromParentAndCleanup(true); }

void CommonTitleLayer::on_btn_Recharge(engine::Ref*, engine::ControlEvent) {}
