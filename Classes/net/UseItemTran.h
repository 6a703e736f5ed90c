// Request "useItem": uses an owned item.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code". Gives the handler {"code"}, under "oldParm". The handler reads "ret" (161, 140, 159, 147,
// 111, 152) and "p" (what the item yields).
class UseItemTran : public Transaction {
public:
    UseItemTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
