// The sign-in logic's record.
#include "events/ActivityLogic.h"

ActivityLogic* ActivityLogic::create() { return instance(); }

void ActivityLogic::cacheActivityInfo(const engine::Dictionary*, const engine::Dictionary*) {
    // Waits for ConfigLogic's login-reward rows and the sign-in records of the month.
}
