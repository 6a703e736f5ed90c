// Request "tankAgeLevelUpOver": reports that a capacity extension has ended.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "drinkID". Gives the handler {"code"} under "oldParm". The handler reads "p" (the drink's id
// after the extension).
class TankageOverTran : public Transaction {
public:
    TankageOverTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
