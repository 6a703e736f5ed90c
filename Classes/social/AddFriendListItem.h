// The first cell of the older friends window's grid, which opens the add-friends window.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// Read from "cell_FriendListAdd.ccbi" (layout class "CellFriendListItemLayer", with this cell's loader);
// its tag is 1001.
class AddFriendListItem : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_FriendListAdd.ccbi";
    static constexpr const char* kClassName = "CellFriendListItemLayer";
    static constexpr int kTag = 1001;

    static AddFriendListItem* create();
    bool init() override;

    void isFromTask(bool fromTask) { m_fromTask = fromTask; }
    bool fromTask() const { return m_fromTask; }
    // A tap makes the add-friends window the shared frame's content, told of the task once.
    void on_btn_AddFriendCell(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    bool m_fromTask = false;
};

class AddFriendListItemLoader
    : public engine::ClassLoader<AddFriendListItemLoader, AddFriendListItem, engine::LayerLoader> {};
