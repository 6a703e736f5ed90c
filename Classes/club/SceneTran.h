// Request "sceneLevelUp": moves the club to the next premises.
#pragma once

#include "net/Request.h"

// Sends "level" (the current scene level). MapLogic::sceneLevelUpOver reads "ret" (114: the player's level
// is too low).
class SceneTran : public RequestTo<SceneTran> {
public:
    explicit SceneTran(engine::Dictionary* params) : RequestTo("sceneLevelUp", params) {}
};
