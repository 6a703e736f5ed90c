// The newer warehouse window of decorate mode.
#include "shop/UIStorageLayer.h"

#include "club/UIFitmentRootLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/MemberBindings.h"

UIStorageLayer::UIStorageLayer() { Global::instance()->storageLayer = this; }

UIStorageLayer::~UIStorageLayer() { Global::clearEntry(Global::instance()->storageLayer, this); }

UIStorageLayer* UIStorageLayer::create() { return engine::createAutoreleased<UIStorageLayer>(); }

bool UIStorageLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool UIStorageLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIStorageLayer::useItem(int luxury) {
    if (UIFitmentRootLayer* bar = Global::instance()->fitmentRootLayer) bar->setTempCostlyDegree(luxury);
}

void UIStorageLayer::onCloseBtnClicked(engine::Ref*, engine::ControlEvent) {
    // May release this; nothing of it is touched after.
    removeFromParentAndCleanup(true);
}

engine::SEL_CCControlHandler UIStorageLayer::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"onCloseBtnClicked", cccontrol_selector(UIStorageLayer::onCloseBtnClicked)}});
}
