// The loaders the layout reader may use, by the class name written in the layout file.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Ref.h"

namespace engine {

class NodeLoader;

class NodeLoaderLibrary : public Ref {
public:
    ~NodeLoaderLibrary() override;
    // A fresh library holding the engine's own kinds ("Node", "Layer", and every kind registered
    // through registerDefaultLoader).
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    static NodeLoaderLibrary* create();

    // Registers (or replaces) the loader for a class name; the loader is retained.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;

    // Engine modules add their kinds to every future default library ("Sprite", "LabelTTF", ...).
    using LoaderFactory = NodeLoader* (*)();
    static void registerDefaultLoader(const std::string& className, LoaderFactory factory);

private:
    std::unordered_map<std::string, NodeLoader*> m_loaders;
};

}  // namespace engine
