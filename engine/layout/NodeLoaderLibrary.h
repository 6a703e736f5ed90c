// The loaders the layout reader may use, by the class name written in the layout file.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
public:
    ~NodeLoaderLibrary() override;
    // A fresh library holding a loader for every engine kind, under the class names the layout format
    // documents ("Node", "Layer", "Sprite", "LabelTTF", ...). The engine's loaders keep no state, so every
    // such library shares one set of them; what is registered or unregistered stays this library's own.
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    static NodeLoaderLibrary* create();

    // Registers (or replaces) the loader for a class name; the loader is retained.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;

private:
    // Own registrations; a null loader hides the shared one of that name.
    std::unordered_map<std::string, NodeLoader*> m_loaders;
    const NodeLoaderLibrary* m_shared = nullptr;
};

}  // namespace engine
