// The guide's data start.
#include "guide/GuideDataLogic.h"

namespace {
GuideDataLogic* g_instance = nullptr;
}  // namespace

GuideDataLogic* GuideDataLogic::create() {
    if (!g_instance) g_instance = new GuideDataLogic();
    return g_instance;
}

void GuideDataLogic::startGuideData() {
    // Waits for PlayerLogic::loadNeighborsOk with an empty dictionary and the guide's club data.
}
