// A window's layout members as one table: member name, expected kind and the field it fills.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "engine/scene/Node.h"

// What the binding tables walked while it is open list: every member with its kind and every handler
// name. Nothing is recorded while none is open; the layout registry opens one to read a class's own
// tables (main thread only, one at a time).
class BindingCatalogue {
public:
    struct Member {
        std::string name;
        const std::type_info* kind;
        std::function<bool(engine::Node*)> isKind;
    };

    BindingCatalogue();
    ~BindingCatalogue();
    BindingCatalogue(const BindingCatalogue&) = delete;
    BindingCatalogue& operator=(const BindingCatalogue&) = delete;

    // The open catalogue, or null.
    static BindingCatalogue* current();

    std::vector<Member> members;
    std::vector<std::string> menuHandlers;
    std::vector<std::string> controlHandlers;

private:
    BindingCatalogue* m_outer;
};

class MemberBindings {
public:
    // The field holds a strong reference; a node of another kind leaves it null.
    template <class T>
    MemberBindings& add(const char* name, engine::RefPtr<T>& field) {
        m_entries.push_back({name, &typeid(T),
                             [&field](engine::Node* node) {
                                 T* typed = dynamic_cast<T*>(node);
                                 if (typed != field.get()) field = engine::RefPtr<T>(typed);
                                 return typed != nullptr || node == nullptr;
                             },
                             [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }});
        return *this;
    }

    // True for a name of the table (bound, or reported when of the wrong kind); false for any other
    // name, which the reader then ignores. The wrong kind shows the "Assert error" box naming the
    // binding's source file, function and line.
    bool bind(const char* name, engine::Node* node, const char* file, const char* function, int line) const;

private:
    struct Entry {
        const char* name;
        const std::type_info* kind;
        std::function<bool(engine::Node*)> assign;
        std::function<bool(engine::Node*)> isKind;
    };
    std::vector<Entry> m_entries;
};

// Binds through a table from inside a window's member-binding operation, naming that operation's place.
#define BIND_MEMBERS(table, name, node) (table).bind((name), (node), __FILE__, __func__, __LINE__)

// Shows the "Assert error" box with "%s function:%s line:%d".
void showAssertBox(const char* file, const char* function, int line);

// Handler resolution as a table: handler name to member operation; null for an unknown name.
template <class Sel>
Sel resolveHandler(std::string_view name, std::initializer_list<std::pair<const char*, Sel>> table) {
    if (BindingCatalogue* catalogue = BindingCatalogue::current()) {
        std::vector<std::string>& names =
            std::is_same_v<Sel, engine::SEL_MenuHandler> ? catalogue->menuHandlers : catalogue->controlHandlers;
        for (const auto& entry : table) names.emplace_back(entry.first);
    }
    for (const auto& [handlerName, sel] : table)
        if (name == handlerName) return sel;
    return nullptr;
}
