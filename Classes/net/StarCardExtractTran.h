// Request "drawStarCard": draws one star card, free or paid.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "type" (1 free, 2 paid) and hands it back to the handler. The handler reads "ret" and "p"
// ("status", "cashDrawNum", "drawCard", "obj", "recoveryTime").
class StarCardExtractTran : public Transaction {
public:
    explicit StarCardExtractTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
