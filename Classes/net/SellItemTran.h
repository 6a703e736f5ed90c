// Request "sellItem": sells owned items.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code", "num". Gives the handler "code", "num", under "oldParm". The handler reads only the echo.
class SellItemTran : public Transaction {
public:
    SellItemTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
