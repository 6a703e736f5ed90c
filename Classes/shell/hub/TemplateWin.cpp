// Newer window base.
#include "shell/hub/TemplateWin.h"

TemplateWin* TemplateWin::create() { return engine::createAutoreleased<TemplateWin>(); }

bool TemplateWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TemplateWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }
