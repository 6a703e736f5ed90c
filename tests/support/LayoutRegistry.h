// Checks a layout file against the members and handlers its window class binds (the layout registry test).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace testsupport {

// One member a window binds: its name and the kind of node it takes.
struct LayoutMember {
    std::string name;
    std::string kind;  // named in failures
    std::function<bool(engine::Node*)> isKind;
};

template <class T>
LayoutMember layoutMember(const std::string& name, const std::string& kind) {
    return {name, kind, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }};
}

// What a window class asks of its layout file.
struct LayoutExpectation {
    std::string file;  // as the window names it, found through the file utilities
    std::vector<LayoutMember> members;
    std::vector<std::string> menuHandlers;
    std::vector<std::string> controlHandlers;
    // Registers loaders for the custom classes inside the file and loads the sheets it shows. Leave the
    // window's own class unregistered: the root is read as its "base" kind, so the check, not the window,
    // hears the bindings.
    std::function<void(engine::NodeLoaderLibrary*)> prepare;
    // When false, a handler named in the file that is in neither list fails the check (a button that
    // would do nothing).
    bool allowOtherHandlers = false;
};

namespace detail {

// Hears every binding the file asks for and resolves nothing.
struct BindingRecorder : engine::MemberVariableAssigner, engine::SelectorResolver {
    std::vector<std::pair<std::string, engine::RefPtr<engine::Node>>> members;
    std::vector<std::string> menus, controls;
    bool onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) override {
        members.emplace_back(name, engine::RefPtr<engine::Node>(node));
        return true;
    }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char* name) override {
        menus.emplace_back(name);
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char* name) override {
        controls.emplace_back(name);
        return nullptr;
    }
};

inline bool contains(const std::vector<std::string>& list, const std::string& name) {
    for (const std::string& s : list)
        if (s == name) return true;
    return false;
}

}  // namespace detail

// Reads the file and checks that every expected member is bound to a node of its kind (each time the
// file binds it) and every expected handler is named with its type; the failure lists every problem.
inline testing::AssertionResult layoutMatches(const LayoutExpectation& e) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (e.prepare) e.prepare(library);
    detail::BindingRecorder recorder;
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library, &recorder, &recorder));
    engine::RefPtr<engine::Node> root(reader->readNodeGraphFromFile(e.file));
    if (!root) return testing::AssertionFailure() << e.file << ": " << reader->getLastError();
    if (dynamic_cast<engine::MemberVariableAssigner*>(root.get()) ||
        dynamic_cast<engine::SelectorResolver*>(root.get()))
        return testing::AssertionFailure() << e.file << ": the root was read as the window itself; leave its class "
                                           << "unregistered and give the root a \"base\" kind";

    std::string problems;
    for (const LayoutMember& m : e.members) {
        bool found = false;
        for (const auto& [name, node] : recorder.members) {
            if (name != m.name) continue;
            found = true;
            if (!m.isKind(node.get()))
                problems += "\n  member \"" + m.name + "\" is a " + node->getDescription() + ", not a " + m.kind;
        }
        if (!found) problems += "\n  member \"" + m.name + "\" (" + m.kind + ") is not in the file";
    }
    auto checkHandlers = [&](const std::vector<std::string>& expected, const std::vector<std::string>& inFile,
                             const std::vector<std::string>& otherType, const char* type) {
        for (const std::string& h : expected) {
            if (detail::contains(inFile, h)) continue;
            problems += "\n  " + std::string(type) + " handler \"" + h + "\" is not in the file";
            if (detail::contains(otherType, h)) problems += " (it is there as the other type)";
        }
        if (e.allowOtherHandlers) return;
        for (const std::string& h : inFile)
            if (!detail::contains(expected, h))
                problems +=
                    "\n  " + std::string(type) + " handler \"" + h + "\" in the file is not one the class resolves";
    };
    checkHandlers(e.menuHandlers, recorder.menus, recorder.controls, "menu");
    checkHandlers(e.controlHandlers, recorder.controls, recorder.menus, "control");
    if (!problems.empty()) return testing::AssertionFailure() << e.file << ":" << problems;
    return testing::AssertionSuccess();
}

}  // namespace testsupport
