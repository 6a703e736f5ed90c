// Root layer of the one-shot animation layouts.
#include "shell/widgets/AnimationNodeCCBILayer.h"

AnimationNodeCCBILayer* AnimationNodeCCBILayer::create() {
    return engine::createAutoreleased<AnimationNodeCCBILayer>();
}
