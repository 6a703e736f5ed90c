// The "sceneLevelUp" reply's hand-over to the map logic.
#include "club/SceneTran.h"

#include "club/MapLogic.h"

void SceneTran::handle(engine::Dictionary* reply) { MapLogic::create()->sceneLevelUpOver(reply); }
