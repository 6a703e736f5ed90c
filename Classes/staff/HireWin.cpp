// The hire window: the club's five staff posts, inside the shared frame.
#include "staff/HireWin.h"

#include "shell/hub/RootWin.h"

HireWin::HireWin() {
    RootWin::selectHelpPage(5);
}

void HireWin::onExit() {
    RootWin::leaveHelpPage();
    TemplateWin::onExit();
}

HireWin* HireWin::create() { return engine::createAutoreleased<HireWin>(); }

