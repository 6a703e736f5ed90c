// Newer window base.
#include "shell/hub/TemplateWin.h"

// Initialises through the base's touch set-up and claims each touch that reaches it.
TemplateWin* TemplateWin::create() { return engine::createAutoreleased<TemplateWin>(); }

bool TemplateWin::init() { return initWithTouches(); }

bool TemplateWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }
