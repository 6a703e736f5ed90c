// The guide's data start.
#include "guide/GuideDataLogic.h"

GuideDataLogic* GuideDataLogic::create() { return instance(); }

void GuideDataLogic::startGuideData() {
    // Waits for PlayerLogic::loadNeighborsOk with an empty dictionary and the guide's club data.
}
