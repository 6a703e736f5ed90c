// Particle holder layer.
#include "shell/widgets/ParticleEffectsCCBILayer.h"

// Creates the autoreleased layer, which lives on only if retained or parented.
ParticleEffectsCCBILayer* ParticleEffectsCCBILayer::create() {
    return engine::createAutoreleased<ParticleEffectsCCBILayer>();
}
