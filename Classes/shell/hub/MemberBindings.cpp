// Member binding by table, with the one "Assert error" report for a node of the wrong kind.
#include "shell/hub/MemberBindings.h"

#include <cstdio>
#include <cstring>

#include "engine/io/MessageBox.h"

namespace {
// Finds a layout name in a window's member table and fills the matching field, reporting a node of
// the wrong kind. g_open heads a chain of open catalogues, each remembering the one before it
// through m_outer.
BindingCatalogue* g_open = nullptr;
}  // namespace

BindingCatalogue::BindingCatalogue() : m_outer(g_open) { g_open = this; }

// Catalogues must be destroyed in reverse order of creation, or g_open is left on the wrong one.
BindingCatalogue::~BindingCatalogue() { g_open = m_outer; }

BindingCatalogue* BindingCatalogue::current() { return g_open; }

void showAssertBox(const char* file, const char* function, int line) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", file, function, line);
    engine::messageBox(text, "Assert error");
}

bool MemberBindings::bind(const char* name, engine::Node* node, const char* file, const char* function,
                          int line) const {
    // Recorded before the lookup, so a name that matches nothing still lists the whole table.
    if (BindingCatalogue* catalogue = BindingCatalogue::current())
        for (const Entry& e : m_entries) catalogue->members.push_back({e.name, e.kind, e.isKind});
    for (const Entry& e : m_entries) {
        if (std::strcmp(e.name, name) != 0) continue;
        if (!e.assign(node)) showAssertBox(file, function, line);
        return true;
    }
    return false;
}
