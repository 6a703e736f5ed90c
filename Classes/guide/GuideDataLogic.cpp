// The guide's data start.
#include "guide/GuideDataLogic.h"

#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"

GuideDataLogic* GuideDataLogic::create() { return instance(); }

void GuideDataLogic::startGuideData() {
    // No "p": only the assistants and the guide friend.
    engine::RefPtr<engine::Dictionary> none(engine::Dictionary::create());
    PlayerLogic::create()->loadNeighborsOk(none.get());
    // The demonstration club and the change to its scene wait for the guide scene (GuideScene).
}
