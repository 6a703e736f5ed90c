// Request "updateSignText": saves the profile texts.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "signText", "city", "province", "phone". Gives the handler the same four, under "oldParm". The
// handler reads "ret" (97).
class SetSignTextTran : public Transaction {
public:
    SetSignTextTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
