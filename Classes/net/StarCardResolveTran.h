// Request "starCardResolve": breaks a star card into rewards.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code" and hands it back to the handler. The handler reads "ret" and "p" (a reward dictionary).
class StarCardResolveTran : public Transaction {
public:
    explicit StarCardResolveTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
