// Request "setInfo": creates the role of a new account.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "head", "nickname", "gender". The handler reads "ret" (94, 96, 97), otherwise what a login reply
// holds.
class SetInfoTran : public Transaction {
public:
    explicit SetInfoTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
