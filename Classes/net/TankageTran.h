// Request "tankAgeLevelUp": starts the capacity extension of a drink.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "drinkID", "code". Gives the handler {"code"} under "oldParm". The handler reads "ret" (151,
// 118, 111) and "p" (a drink row: its "id" and "upgradeTime").
class TankageTran : public Transaction {
public:
    TankageTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
