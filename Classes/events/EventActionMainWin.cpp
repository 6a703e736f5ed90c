// The older events window, inside the shared frame.
#include "events/EventActionMainWin.h"

EventActionMainWin::EventActionMainWin() {
    // Help page 11 of the shared frame: waits for Help and RootWin.
}

EventActionMainWin* EventActionMainWin::create() { return engine::createAutoreleased<EventActionMainWin>(); }

