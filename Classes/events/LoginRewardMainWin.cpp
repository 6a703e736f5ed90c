// The daily sign-in window of the month, inside the shared frame.
#include "events/LoginRewardMainWin.h"

LoginRewardMainWin* LoginRewardMainWin::create() { return engine::createAutoreleased<LoginRewardMainWin>(); }
