// Every window's base.
#include "shell/hub/BaseWin.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

// Touch set-up shared by windows: initWithTouches enables touches once the layer initialises, and
// the register helpers add the window as a targeted delegate.
bool BaseWin::initWithTouches() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void BaseWin::registerAsModal(int priority) { registerTargeted(priority, true); }

void BaseWin::registerTargeted(int priority, bool swallows) {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, priority, swallows);
}
