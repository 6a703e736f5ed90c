// Reads a layout file into a node tree, binding the owner's members and handlers by name.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Ref.h"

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
    // getLastError() telling why (missing file, malformed text, unknown class, no root, a missing
    // picture or frame).
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    Node* readNodeGraphFromString(const std::string& text, Ref* owner = nullptr);
    // The animation manager of the last read; also stored as the root's user object.
    AnimationManager* getAnimationManager() const { return m_animationManager.get(); }
    const std::string& getLastError() const { return m_lastError; }
    Ref* getOwner() const { return m_owner; }
    const std::string& getFileName() const { return m_fileName; }

    // For loaders, while a node is read.
    // Makes the read fail: the node being read is dropped and the read returns null with this message
    // (prefixed with the file and the node) as the last error. The first report of a read wins.
    void reportError(const std::string& message);
    bool hasReportedError() const { return m_hasReport; }
    // Logs (as a warning) that a known property of the node being read has a malformed value and is
    // ignored; the read goes on.
    void reportBadValue(const std::string& name, const char* expected);
    // A property of the node being read, whatever the order they are applied in; null when absent.
    const nlohmann::ordered_json* findProp(const std::string& name) const;

    // Files parsed so far; each is read, parsed and prepared once while its size and change time stay.
    static std::size_t parsedFileCount();
    static void forgetParsedFiles();

    // A parsed document with each node entry's texts taken out and checked once, so a layout read again
    // (every cell of a list) only makes its nodes.
    struct PreparedNode;
    struct PreparedTrack;
    struct PreparedSequence;
    struct PreparedLayout;

private:
    Node* readDocument(const PreparedLayout& layout, Ref* owner);
    Node* readNode(const PreparedNode& entry, Node* parent, Node* root);
    bool applyProps(const nlohmann::ordered_json& props, Node* node, Node* parent, NodeLoader* loader);
    void bindMember(const PreparedNode& entry, Node* node, Node* root);
    void bindHandlers(const PreparedNode& entry, Node* node, NodeLoader* loader, Node* root);
    void readTimelines(const PreparedLayout& layout, Node* root);
    Node* fail(const std::string& message);
    // Of the node being read ("" outside one).
    const std::string& nodeName() const;
    // The reported message, with the node named; null when nothing was reported.
    Node* failIfReported();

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
    // The node being read, for loaders' reports.
    const PreparedNode* m_node = nullptr;
    std::string m_reported;
    bool m_hasReport = false;
};

}  // namespace engine
