// Loader library: the engine's kinds plus whatever a reader's caller registers.
#include "engine/NodeLoaderLibrary.h"

#include <vector>

#include "engine/NodeLoader.h"

namespace engine {
namespace {

// Keeps loaders by layout class name, and a program-wide list of factories that fills each new
// default library. The list is a function static built on first use, so registerDefaultLoader
// works even from static initialisers in other sources. Default libraries get Node and Layer first
// and the listed factories after, so a factory under either name replaces the built-in loader. A
// factory registered later does not reach libraries already made.
std::vector<std::pair<std::string, NodeLoaderLibrary::LoaderFactory>>& defaults() {
    static std::vector<std::pair<std::string, NodeLoaderLibrary::LoaderFactory>> d;
    return d;
}

NodeLoader* makeNodeLoader() { return NodeNodeLoader::loader(); }
NodeLoader* makeLayerLoader() { return LayerLoader::loader(); }

}  // namespace

NodeLoaderLibrary::~NodeLoaderLibrary() {
    for (auto& [name, loader] : m_loaders) loader->release();
}

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* l = new NodeLoaderLibrary();
    l->autorelease();
    return l;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* library = create();
    library->registerNodeLoader("Node", makeNodeLoader());
    library->registerNodeLoader("Layer", makeLayerLoader());
    for (auto& [name, factory] : defaults()) library->registerNodeLoader(name, factory());
    return library;
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    if (!loader) return;
    // Retained before the old loader is released, so registering the same object again cannot
    // destroy it.
    loader->retain();
    auto it = m_loaders.find(className);
    if (it != m_loaders.end()) {
        it->second->release();
        it->second = loader;
    } else {
        m_loaders.emplace(className, loader);
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = m_loaders.find(className);
    if (it == m_loaders.end()) return;
    it->second->release();
    m_loaders.erase(it);
}

// The returned loader is not retained for the caller; null means the name is unknown.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = m_loaders.find(className);
    return it == m_loaders.end() ? nullptr : it->second;
}

void NodeLoaderLibrary::registerDefaultLoader(const std::string& className, LoaderFactory factory) {
    for (auto& entry : defaults()) {
        if (entry.first == className) {
            // Replacing in place keeps one factory per name, the latest one.
            entry.second = factory;
            return;
        }
    }
    defaults().emplace_back(className, factory);
}

}  // namespace engine
