// Request "sceneLevelUp": moves the club to the next premises.
#pragma once

#include "net/Request.h"

// Sends "level" (the current scene level). MapLogic::sceneLevelUpOver reads "ret" (114: the player's level
// is too low).
class SceneTran : public Request {
public:
    explicit SceneTran(engine::Dictionary* params) : Request("sceneLevelUp", params) {}
    void handle(engine::Dictionary* reply) override;
};
