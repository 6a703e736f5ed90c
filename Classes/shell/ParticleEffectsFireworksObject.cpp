// A firework that goes once its timeline has played.
#include "shell/ParticleEffectsFireworksObject.h"

#include "engine/LayoutReader.h"
#include "engine/NodeLoaderLibrary.h"
#include "shell/ParticleEffectsCCBILayer.h"

namespace {
// Reads a layout with one class loader registered, the given owner, and adds the root to the parent.
engine::Node* readLayout(const std::string& file, const char* className, engine::NodeLoader* loader,
                         engine::Node* parent) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader(className, loader);
    engine::RefPtr<engine::LayoutReader> reader(new engine::LayoutReader(library));
    // The RefPtr took its own reference, so the one from new is returned here; otherwise the
    // reader would leak.
    reader->release();
    engine::Node* root = reader->readNodeGraphFromFile(file, parent);
    // A layout that could not be read gives null, which is passed on for the caller to test.
    if (root && parent) parent->addChild(root);
    return root;
}
}  // namespace

ParticleEffectsFireworksObject* ParticleEffectsFireworksObject::create() {
    return engine::createAutoreleased<ParticleEffectsFireworksObject>();
}

ParticleEffectsFireworksObject::~ParticleEffectsFireworksObject() {
    // The manager may live longer than the firework, so it must not keep a pointer to it.
    if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void ParticleEffectsFireworksObject::loadCCBI(const std::string& file) {
    engine::Node* root =
        readLayout(file, ParticleEffectsCCBILayer::kClassName, ParticleEffectsCCBILayerLoader::loader(), this);
    // After a failed load no completion can arrive, so the firework stays until its parent removes
    // it.
    if (!root) return;
    auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
    if (!manager) return;
    // The delegate has to be known before the timeline starts, as its completion is what removes
    // the firework.
    manager->setDelegate(this);
    manager->runAnimationsForSequenceNamed("texiao1");
    // Held so that the destructor can still reach the manager and detach from it.
    m_animationManager = engine::RefPtr<engine::AnimationManager>(manager);
}

void ParticleEffectsFireworksObject::completedAnimationSequenceNamed(const char*) {
    // The name is not checked: the first timeline to end removes the firework.
    removeFromParentAndCleanup(true);  // may release this
}
