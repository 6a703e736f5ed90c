// Particle holder layer.
#include "shell/widgets/ParticleEffectsCCBILayer.h"

ParticleEffectsCCBILayer* ParticleEffectsCCBILayer::create() {
    return engine::createAutoreleased<ParticleEffectsCCBILayer>();
}

engine::SEL_MenuHandler ParticleEffectsCCBILayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

engine::SEL_CCControlHandler ParticleEffectsCCBILayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

