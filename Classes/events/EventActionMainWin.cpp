// The older events window, inside the shared frame.
#include "events/EventActionMainWin.h"

#include "shell/hub/RootWin.h"

EventActionMainWin::EventActionMainWin() {
    RootWin::selectHelpPage(11);
}

void EventActionMainWin::onExit() {
    RootWin::leaveHelpPage();
    TemplateWin::onExit();
}

EventActionMainWin* EventActionMainWin::create() { return engine::createAutoreleased<EventActionMainWin>(); }

