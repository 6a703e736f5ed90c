// Loader library: the engine's kinds plus whatever a reader's caller registers.
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/ControlLoaders.h"
#include "engine/layout/LabelLoaders.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/PictureLoaders.h"

namespace engine {

// Resolves a layout class name to a loader in two steps: the library's own map first, then an
// optional shared library behind it. Registering and unregistering touch only the own map, so a
// caller can replace or hide an engine loader without changing what other libraries see. Each
// non-null loader in the map carries one reference, taken on registration and given back on
// replacement, removal or destruction. The shared library is borrowed and is not released here.
NodeLoaderLibrary::~NodeLoaderLibrary() {
    for (auto& [name, loader] : m_loaders)
        if (loader) loader->release();
}

// The result is autoreleased, so a caller that needs it after the pool is next cleared must retain
// it.
NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* l = new NodeLoaderLibrary();
    l->autorelease();
    return l;
}

namespace {

// Every list cell reads its layout with a default library, so the engine's loaders are made once and
// kept for the whole run.
const NodeLoaderLibrary* engineLoaders() {
    // The static is initialised by the first call only. This library is not autoreleased, so its
    // creation reference keeps it and its loaders alive when the pool is cleared.
    static const NodeLoaderLibrary* const loaders = [] {
        auto* library = new NodeLoaderLibrary();
        library->registerNodeLoader("Node", NodeNodeLoader::loader());
        library->registerNodeLoader("Layer", LayerLoader::loader());
        library->registerNodeLoader("LayerColor", LayerColorLoader::loader());
        library->registerNodeLoader("LayerGradient", LayerGradientLoader::loader());
        library->registerNodeLoader("ScrollView", ScrollViewLoader::loader());
        library->registerNodeLoader("TableView", TableViewLoader::loader());
        library->registerNodeLoader("Sprite", SpriteLoader::loader());
        library->registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
        library->registerNodeLoader("ProgressTimer", ProgressTimerLoader::loader());
        library->registerNodeLoader("ParticleSystem", ParticleSystemLoader::loader());
        library->registerNodeLoader("DrawNode", DrawNodeLoader::loader());
        library->registerNodeLoader("LabelTTF", LabelTTFLoader::loader());
        library->registerNodeLoader("LabelAtlas", LabelAtlasLoader::loader());
        library->registerNodeLoader("LabelBMFont", LabelBMFontLoader::loader());
        library->registerNodeLoader("Menu", MenuLoader::loader());
        library->registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
        library->registerNodeLoader("MenuItemSprite", MenuItemSpriteLoader::loader());
        library->registerNodeLoader("MenuItemLabel", MenuItemLabelLoader::loader());
        library->registerNodeLoader("MenuItemToggle", MenuItemToggleLoader::loader());
        library->registerNodeLoader("ControlButton", ControlButtonLoader::loader());
        library->registerNodeLoader("EditBox", EditBoxLoader::loader());
        library->registerNodeLoader("TextFieldTTF", TextFieldTTFLoader::loader());
        return library;
    }();
    return loaders;
}

}  // namespace

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* library = create();
    // Only the pointer is set, so a new default library starts with an empty map and costs no
    // registrations.
    library->m_shared = engineLoaders();
    return library;
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) return;
    // Retained before the old loader is released, so registering the same loader again under its
    // name cannot drop its last reference in between.
    loader->retain();
    auto it = m_loaders.find(className);
    if (it != m_loaders.end()) {
        // The entry may be the null left by unregisterNodeLoader; registering then fills it and
        // the name resolves again.
        if (it->second) it->second->release();
        it->second = loader;
    } else {
        m_loaders.emplace(className, loader);
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    // Decides between erasing the entry and leaving a null one. After unregistering "Sprite" in a
    // default library, erasing alone would let the lookup fall through to the engine's loader, so
    // a null entry stays.
    const bool shared = m_shared && m_shared->getNodeLoader(className);
    auto it = m_loaders.find(className);
    if (it == m_loaders.end()) {
        if (shared) m_loaders.emplace(className, nullptr);
        return;
    }
    if (it->second) it->second->release();
    if (shared) it->second = nullptr;
    else m_loaders.erase(it);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = m_loaders.find(className);
    // A null entry is returned as it is, without asking the shared library; that is what makes a
    // hidden name stay hidden.
    if (it != m_loaders.end()) return it->second;
    return m_shared ? m_shared->getNodeLoader(className) : nullptr;
}

}  // namespace engine
