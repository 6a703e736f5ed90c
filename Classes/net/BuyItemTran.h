// Request "buyItem": buys an item.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code", "num", "buyType". Gives the handler "code", "num", "buyType", "use" and "employeeDict",
// under "oldParm". The handler reads nothing but the shared fields.
class BuyItemTran : public Transaction {
public:
    BuyItemTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
