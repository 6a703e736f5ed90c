// The sign-in logic's record.
#include "events/ActivityLogic.h"

ActivityLogic* ActivityLogic::create() { return instance(); }

void ActivityLogic::cacheActivityInfo(const engine::Dictionary*, const engine::Dictionary*) {
    // Waits for the month's sign-in records (the events' records), built from ConfigLogic's login-reward
    // rows.
}
