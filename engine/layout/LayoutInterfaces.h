// What the layout reader asks of a layout's owner: member binding, handler resolution, loaded notice.
#pragma once

#include <string>

#include "engine/core/Selectors.h"

namespace engine {

class Node;
class NodeLoader;

// Each operation declines by default, so an owner writes only the bindings its layout has.

// Binds a named member of the layout to a node. Returns false for a name the owner does not know.
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    virtual bool onAssignCCBMemberVariable(Ref*, const char*, Node*) { return false; }
};

// Resolves handler names to member operations; null for a name the owner does not know.
class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char*) { return nullptr; }
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(Ref*, const char*) { return nullptr; }
};

// Told when a node and its whole subtree have been read.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(Node*, NodeLoader*) {}
};

}  // namespace engine
