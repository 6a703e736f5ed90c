// Request "sceneLevelUp": moves the club to the next premises.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "level" (the current scene level). The handler reads "ret" (114: the player's level is too low).
class SceneTran : public Transaction {
public:
    explicit SceneTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
