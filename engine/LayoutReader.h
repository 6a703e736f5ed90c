// Reads a layout file into a node tree, binding the owner's members and handlers by name.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Ref.h"

namespace engine {

class AnimationManager;
class MemberVariableAssigner;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class NodeLoaderListener;
class SelectorResolver;

class LayoutReader : public Ref {
public:
    // The library is retained. The assigner and resolver are asked after a target that cannot answer.
    explicit LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                          SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    ~LayoutReader() override;

    // Reads a file found through the file utilities. Returns the autoreleased root, or null with
    // getLastError() telling why (missing file, malformed text, unknown class, no root).
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    Node* readNodeGraphFromString(const std::string& text, Ref* owner = nullptr);
    // The animation manager of the last read; also stored as the root's user object.
    AnimationManager* getAnimationManager() const { return m_animationManager.get(); }
    const std::string& getLastError() const { return m_lastError; }
    Ref* getOwner() const { return m_owner; }
    const std::string& getFileName() const { return m_fileName; }

private:
    Node* readNode(const nlohmann::json& entry, Node* parent, Node* root);
    void bindMember(const nlohmann::json& entry, Node* node, Node* root);
    void bindHandlers(const nlohmann::json& entry, Node* node, NodeLoader* loader, Node* root);
    void readTimelines(const nlohmann::json& doc, Node* root);
    Node* fail(const std::string& message);

    NodeLoaderLibrary* m_library;
    MemberVariableAssigner* m_assigner;
    SelectorResolver* m_resolver;
    NodeLoaderListener* m_listener;
    Ref* m_owner = nullptr;
    std::string m_fileName;
    std::string m_lastError;
    RefPtr<AnimationManager> m_animationManager;
    struct IdMap;
    IdMap* m_ids = nullptr;
};

}  // namespace engine
