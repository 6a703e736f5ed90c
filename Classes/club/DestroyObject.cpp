// The marker of a damaged furniture item: smoke and, for the owner, a repair button.
#include "club/DestroyObject.h"

DestroyObject* DestroyObject::create() { return engine::createAutoreleased<DestroyObject>(); }

void DestroyObject::makeAnimation() {
    // Waits for Global::openSubUI, which reads the smoke layout with ParticleEffectsCCBILayerLoader
    // registered under "ParticleEffectsCCBILayer".
}
