// The quest book: daily and main tasks under two tabs, with the free refresh.
#include "guide/TaskRootWin.h"

#include "data/PingLogic.h"
#include "engine/core/NotificationCenter.h"

TaskRootWin::TaskRootWin() {
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(TaskRootWin::openMenuButton),
                                                           "open_menu_button", nullptr);
}

TaskRootWin::~TaskRootWin() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

TaskRootWin* TaskRootWin::create() { return engine::createAutoreleased<TaskRootWin>(); }

void TaskRootWin::onEnter() {
    engine::Layer::onEnter();
    PingLogic* heartbeat = PingLogic::create();
    if (!heartbeat->isRunning()) heartbeat->startUpdate();
}

void TaskRootWin::openMenuButton(engine::Ref*) {
    // Waits for the window's level-locked part (its tabs and refresh button, locked below level 11).
}
