// The guide's data start.
#include "guide/GuideDataLogic.h"

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"

namespace {
GuideDataLogic* g_instance = nullptr;
}  // namespace

GuideDataLogic* GuideDataLogic::create() {
    if (!g_instance) g_instance = new GuideDataLogic();
    return g_instance;
}

void GuideDataLogic::startGuideData() {
    // No "p": only the assistants and the guide friend.
    engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
    PlayerLogic::create()->loadNeighborsOk(none.get());
    // The demonstration club and the change to its scene wait for the guide scene (GuideScene).
}
