// The first-recharge offer: its picture and the button that opens the amount picker.
#include "shop/UIFirstRechargeRootLayer.h"

#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/MemberBindings.h"
#include "shop/UIFirstRechargeSelectLayer.h"

// Shows the offer as a window that swallows the touches reaching it, and leads on to the amount
// picker. init turns touch on so that the layer is registered with the dispatcher, and
// ccTouchBegan claims each touch so that nothing behind the offer reacts.
UIFirstRechargeRootLayer* UIFirstRechargeRootLayer::create() {
    return engine::createAutoreleased<UIFirstRechargeRootLayer>();
}

bool UIFirstRechargeRootLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void UIFirstRechargeRootLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool UIFirstRechargeRootLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIFirstRechargeRootLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    // Takes an open picker away too, as that is a child of the offer. This may release the object,
    // so it must stay the last statement.
    removeFromParentAndCleanup(true);
}

void UIFirstRechargeRootLayer::onClicked(engine::Ref*, engine::ControlEvent) {
    // The parent has to be this offer: the picker closes the offer by removing its own parent.
    GlobalWindows::openSubUI(kPickerFile, kPickerClass, UIFirstRechargeSelectLayerLoader::loader(), this);
}

engine::SEL_CCControlHandler UIFirstRechargeRootLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UIFirstRechargeRootLayer::onCloseBtnClicked)},
                       {"onClicked", cccontrol_selector(UIFirstRechargeRootLayer::onClicked)}});
}
