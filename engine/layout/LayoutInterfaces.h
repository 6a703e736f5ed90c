// What the layout reader asks of a layout's owner: member binding, handler resolution, loaded notice.
#pragma once

#include <string>

#include "engine/core/Selectors.h"

namespace engine {

class Node;
class NodeLoader;

// Binds a named member of the layout to a node. Returns false for a name the owner does not know.
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    virtual bool onAssignCCBMemberVariable(Ref* target, const char* memberName, Node* node) = 0;
};

// Resolves handler names to member operations; null for a name the owner does not know.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName) = 0;
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(Ref* target, const char* selectorName) = 0;
};

// Told when a node and its whole subtree have been read.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine
