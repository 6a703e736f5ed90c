// A window's layout members as one table: member name, expected kind and the field it fills.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"

class MemberBindings {
public:
    // The field holds a strong reference; a node of another kind leaves it null.
    template <class T>
    MemberBindings& add(const char* name, engine::RefPtr<T>& field) {
        m_entries.push_back({name, [&field](engine::Node* node) {
                                 T* typed = dynamic_cast<T*>(node);
                                 if (typed != field.get()) field = engine::RefPtr<T>(typed);
                                 return typed != nullptr || node == nullptr;
                             }});
        return *this;
    }

    // True for a name of the table (bound, or reported when of the wrong kind); false for any other
    // name, which the reader then ignores. The wrong kind shows the "Assert error" box naming the
    // binding's source file, function and line.
    bool bind(const char* name, engine::Node* node, const char* file, const char* function, int line) const;

private:
    struct Entry {
        const char* name;
        std::function<bool(engine::Node*)> assign;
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
    for (const auto& [handlerName, sel] : table)
        if (name == handlerName) return sel;
    return nullptr;
}
