// Newer window base.
#include "shell/hub/TemplateWin.h"

#include "engine/scene/Director.h"
#include "engine/input/TouchDispatcher.h"

TemplateWin* TemplateWin::create() { return engine::createAutoreleased<TemplateWin>(); }

bool TemplateWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TemplateWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void TemplateWin::registerAsModal(int priority) { registerTargeted(priority, true); }

void TemplateWin::registerTargeted(int priority, bool swallows) {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, priority, swallows);
}
