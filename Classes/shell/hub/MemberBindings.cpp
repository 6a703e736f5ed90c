// Member binding by table, with the one "Assert error" report for a node of the wrong kind.
#include "shell/hub/MemberBindings.h"

#include <cstdio>
#include <cstring>

#include "engine/io/MessageBox.h"

void showAssertBox(const char* file, const char* function, int line) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s function:%s line:%d", file, function, line);
    engine::messageBox(text, "Assert error");
}

bool MemberBindings::bind(const char* name, engine::Node* node, const char* file, const char* function,
                          int line) const {
    for (const Entry& e : m_entries) {
        if (std::strcmp(e.name, name) != 0) continue;
        if (!e.assign(node)) showAssertBox(file, function, line);
        return true;
    }
    return false;
}
