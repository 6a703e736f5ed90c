// The hire window: the club's five staff posts, inside the shared frame.
#include "staff/HireWin.h"

HireWin::HireWin() {
    // Help page 5 of the shared frame: waits for Help and RootWin.
}

HireWin* HireWin::create() { return engine::createAutoreleased<HireWin>(); }

