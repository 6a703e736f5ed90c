// Request "buyAttire": buys an outfit and puts it on.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "attire", "type". Gives the handler {"attire"}, under "oldParm". The handler reads "ret" (153).
class BuyAttireTran : public Transaction {
public:
    BuyAttireTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
