// Root layer of the one-shot animation layouts.
#include "shell/widgets/AnimationNodeCCBILayer.h"

AnimationNodeCCBILayer* AnimationNodeCCBILayer::create() {
    return engine::createAutoreleased<AnimationNodeCCBILayer>();
}

engine::SEL_MenuHandler AnimationNodeCCBILayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler AnimationNodeCCBILayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

