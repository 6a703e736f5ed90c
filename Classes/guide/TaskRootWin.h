// The quest book: daily and main tasks under two tabs, the free refresh; opened from the main screen's quest button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class TaskRootWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    TaskRootWin();
    ~TaskRootWin() override;
    static TaskRootWin* create();

    // Starts the heartbeat when it is not running.
    void onEnter() override;
    // "open_menu_button": re-checks the part locked below level 11 against the own player's level.
    void openMenuButton(engine::Ref* object);
};

class TaskRootWinLoader : public engine::ClassLoader<TaskRootWinLoader, TaskRootWin, engine::LayerLoader> {};
