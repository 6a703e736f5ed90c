// The older add-friends window, the shared frame's content opened by the friends window's add cell.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

// Read from "frm_FriendsAdd.ccbi" (layout class "FriendsAddLayer"). Its tabs, filters and player grid
// wait for the recommended and nearby players' lists.
class AddFriendsWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "frm_FriendsAdd.ccbi";
    static constexpr const char* kClassName = "FriendsAddLayer";

    static AddFriendsWin* create();

    // Set by the add cell in task mode: the first recommended player is to carry the guide arrow.
    void setTask(bool task) { m_task = task; }
    bool isTask() const { return m_task; }

private:
    bool m_task = false;
};

class AddFriendsWinLoader : public engine::ClassLoader<AddFriendsWinLoader, AddFriendsWin, engine::LayerLoader> {};
