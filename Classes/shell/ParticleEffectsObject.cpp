// A particle effect that stays.
#include "shell/ParticleEffectsObject.h"

#include "engine/LayoutReader.h"
#include "engine/NodeLoaderLibrary.h"
#include "shell/ParticleEffectsCCBILayer.h"

namespace {
// Loads an effect layout under the node and starts its "texiao1" timeline. No delegate is set, so
// the end of the timeline triggers nothing here and the node remains until others remove it.
engine::Node* readLayout(const std::string& file, const char* className, engine::NodeLoader* loader,
                         engine::Node* parent) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(className, loader);
    engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader(library));
    // Balances the reference from new, leaving the RefPtr as the reader's owner.
    reader->release();
    engine::Node* root = reader->readNodeGraphFromFile(file, parent);
    if (root && parent) parent->addChild(root);
    return root;
}
}  // namespace

ParticleEffectsObject* ParticleEffectsObject::create() { return engine::createAutoreleased<ParticleEffectsObject>(); }

void ParticleEffectsObject::loadCCBI(const std::string& file) {
    engine::Node* root =
        readLayout(file, ParticleEffectsCCBILayer::kClassName, ParticleEffectsCCBILayerLoader::loader(), this);
    if (!root) return;
    auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
    // A root without an animation manager stays on display, but no timeline is started.
    if (!manager) return;
    manager->runAnimationsForSequenceNamed("texiao1");
    // Keeps the manager alive along with the effect.
    m_animationManager = engine::RefPtr<engine::AnimationManager>(manager);
}
