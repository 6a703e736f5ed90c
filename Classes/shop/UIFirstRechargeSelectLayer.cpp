// The first-recharge offer's amount picker.
#include "shop/UIFirstRechargeSelectLayer.h"

#include "data/PlayerLogic.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/MemberBindings.h"

UIFirstRechargeSelectLayer* UIFirstRechargeSelectLayer::create() {
    return engine::createAutoreleased<UIFirstRechargeSelectLayer>();
}

bool UIFirstRechargeSelectLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIFirstRechargeSelectLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UIFirstRechargeSelectLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIFirstRechargeSelectLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);
}

void UIFirstRechargeSelectLayer::recharge(int amount) {
    PlayerLogic::create()->newBill(amount);
    // The offer goes with the picker inside it, before the server answers.
    engine::RefPtr<UIFirstRechargeSelectLayer> keep(this);
    if (engine::Node* offer = getParent()) offer->removeFromParentAndCleanup(true);
}

void UIFirstRechargeSelectLayer::on10BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(10); }
void UIFirstRechargeSelectLayer::on50BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(30); }
void UIFirstRechargeSelectLayer::on100BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(50); }
void UIFirstRechargeSelectLayer::on500BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(100); }
void UIFirstRechargeSelectLayer::on1000BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(300); }
void UIFirstRechargeSelectLayer::on3000BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(500); }
void UIFirstRechargeSelectLayer::on5000BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(1000); }
void UIFirstRechargeSelectLayer::on8888BtnClicked(engine::Ref*, engine::ControlEvent) { recharge(3000); }

engine::SEL_CCControlHandler UIFirstRechargeSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* selectorName) {
    if (target != this) return nullptr;
    using L = UIFirstRechargeSelectLayer;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(L::onCloseBtnClicked)},
                       {"on10BtnClicked", cccontrol_selector(L::on10BtnClicked)},
                       {"on50BtnClicked", cccontrol_selector(L::on50BtnClicked)},
                       {"on100BtnClicked", cccontrol_selector(L::on100BtnClicked)},
                       {"on500BtnClicked", cccontrol_selector(L::on500BtnClicked)},
                       {"on1000BtnClicked", cccontrol_selector(L::on1000BtnClicked)},
                       {"on3000BtnClicked", cccontrol_selector(L::on3000BtnClicked)},
                       {"on5000BtnClicked", cccontrol_selector(L::on5000BtnClicked)},
                       {"on8888BtnClicked", cccontrol_selector(L::on8888BtnClicked)}});
}
