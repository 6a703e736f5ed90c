// One party of the party list; the live party list lays out none yet.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class PartyListItemWin : public BaseWin {
public:
    static PartyListItemWin* create();

    // Opens the party's tip.
    void on_btn_PartyItemBack(engine::Ref* sender, engine::ControlEvent event);
};

class PartyListItemWinLoader
    : public engine::ClassLoader<PartyListItemWinLoader, PartyListItemWin, engine::LayerLoader> {};
