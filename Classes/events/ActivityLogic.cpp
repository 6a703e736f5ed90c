// The sign-in logic's record.
#include "events/ActivityLogic.h"

namespace {
ActivityLogic* g_instance = nullptr;
}  // namespace

ActivityLogic* ActivityLogic::create() {
    if (!g_instance) g_instance = new ActivityLogic();
    return g_instance;
}

void ActivityLogic::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void ActivityLogic::cacheActivityInfo(const engine::Dictionary*, const engine::Dictionary*) {
    // Waits for the month's sign-in records (the events' records), built from ConfigLogic's login-reward
    // rows.
}
