// Request "drinkLevelUp": raises the level of a drink.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "drinkID", "code". Gives the handler {"code"} under "oldParm". The handler reads "ret" (109,
// 110, 120) and "p" (the drink's id after the level-up).
class DrinkUpTran : public Transaction {
public:
    DrinkUpTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
