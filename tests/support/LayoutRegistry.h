// The layout registry: every shipped layout file with the class that reads it, and the check of a file
// against the members and handlers that class's own binding tables list.
#pragma once

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"
#include "shell/hub/MemberBindings.h"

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
    engine::RefPtr<engine::LayoutReader> reader =
        engine::adopt(new engine::LayoutReader(library, &recorder, &recorder));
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

// One shipped layout and the class that reads it.
struct RegisteredLayout {
    std::string file;
    std::string rootClass;  // the class name written in the file, under which the code registers the loader
    std::string className;  // the class that reads it, for failures
    std::function<engine::NodeLoader*()> loader;
    std::function<bool(engine::Node*)> isClass;
    std::vector<std::string> timelines;  // the timelines the class plays
    // A further check of a window read from the file, or null.
    std::function<bool(engine::Node*)> readsWhole;
    // A layout shared by classes that resolve different handlers: the file's other handlers are allowed.
    bool allowOtherHandlers = false;
    // For a class whose one table serves several layouts, each carrying part of it: the member and
    // handler names of the table this file carries. Empty: the whole table.
    std::vector<std::string> carries;
    // Opened as the content of the shared frame ("frm_CommonTitle.ccbi", `RootWin`), under its title bar.
    bool framed = false;
};

template <class W, class L>
RegisteredLayout registered(std::string file, std::string rootClass, const char* className,
                            std::vector<std::string> timelines = {}) {
    RegisteredLayout layout;
    layout.file = std::move(file);
    layout.rootClass = std::move(rootClass);
    layout.className = className;
    layout.loader = [] { return static_cast<engine::NodeLoader*>(L::loader()); };
    layout.isClass = [](engine::Node* n) { return dynamic_cast<W*>(n) != nullptr; };
    layout.timelines = std::move(timelines);
    return layout;
}

// Every layout file under Resources/ccbi with the class that reads it (tests/support/ShippedLayouts.cpp).
// A new layout, or a new class reading one, gets its entry there.
const std::vector<RegisteredLayout>& shippedLayouts();

inline std::string kindName(const std::type_info& kind) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : kind.name();
}

// What a window's own binding tables list: its member table and its two handler tables, read by asking
// the window to bind and resolve a name none of them holds while a catalogue is open.
inline LayoutExpectation expectationOf(const RegisteredLayout& layout, engine::Node* window) {
    LayoutExpectation e;
    e.file = layout.file;
    e.allowOtherHandlers = layout.allowOtherHandlers;
    BindingCatalogue catalogue;
    if (auto* assigner = dynamic_cast<engine::MemberVariableAssigner*>(window))
        assigner->onAssignCCBMemberVariable(window, "", nullptr);
    if (auto* resolver = dynamic_cast<engine::SelectorResolver*>(window)) {
        resolver->onResolveCCBCCMenuItemSelector(window, "");
        resolver->onResolveCCBCCControlSelector(window, "");
    }
    for (const BindingCatalogue::Member& m : catalogue.members) {
        bool seen = false;
        for (const LayoutMember& known : e.members) seen |= known.name == m.name;
        if (!seen) e.members.push_back({m.name, kindName(*m.kind), m.isKind});
    }
    auto unique = [](const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const std::string& n : names)
            if (!detail::contains(out, n)) out.push_back(n);
        return out;
    };
    e.menuHandlers = unique(catalogue.menuHandlers);
    e.controlHandlers = unique(catalogue.controlHandlers);
    if (layout.carries.empty()) return e;
    // Only the part of the table the file carries; a carried name the table lacks can never be found.
    auto carried = [&layout](const std::string& name) { return detail::contains(layout.carries, name); };
    std::vector<LayoutMember> members;
    for (const LayoutMember& m : e.members)
        if (carried(m.name)) members.push_back(m);
    auto keep = [&carried](std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const std::string& n : names)
            if (carried(n)) out.push_back(n);
        names = out;
    };
    keep(e.menuHandlers);
    keep(e.controlHandlers);
    for (const std::string& name : layout.carries) {
        bool inTable = detail::contains(e.menuHandlers, name) || detail::contains(e.controlHandlers, name);
        for (const LayoutMember& m : members) inTable |= m.name == name;
        if (!inTable)
            members.push_back({name, "name the class's tables do not hold", [](engine::Node*) { return false; }});
    }
    e.members = members;
    return e;
}

}  // namespace testsupport
