// The guides' small help popup.
#include "guide/UIGuideHelpLayer.h"

#include "shell/hub/MemberBindings.h"

UIGuideHelpLayer* UIGuideHelpLayer::create() { return engine::createAutoreleased<UIGuideHelpLayer>(); }

bool UIGuideHelpLayer::init() { return engine::Layer::init(); }

void UIGuideHelpLayer::onEnter() {
    engine::Layer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
}

bool UIGuideHelpLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UIGuideHelpLayer::onOkClicked(engine::Ref*, engine::ControlEvent) {
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::SEL_CCControlHandler UIGuideHelpLayer::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    return resolveHandler<engine::SEL_CCControlHandler>(selectorName,
                                                        {{"onOkClicked", cccontrol_selector(UIGuideHelpLayer::onOkClicked)}});
}
