// One friend cell of the friends window; the live friends window lays out none yet.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class CellFriendListItemWin : public BaseWin {
public:
    static CellFriendListItemWin* create();

    // A tap on the cell opens the friend's tip.
    void on_btn_FriendCell(engine::Ref* sender, engine::ControlEvent event);
};

class CellFriendListItemWinLoader
    : public engine::ClassLoader<CellFriendListItemWinLoader, CellFriendListItemWin, engine::LayerLoader> {};
