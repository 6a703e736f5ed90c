// Request "starCardQualityUp": raises a star card by one quality rank.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code", "type" (1 materials, 2 gold) and hands the code back to the handler. The handler reads
// "ret" (120) and "p" (item changes).
class StarCardQualityUpTran : public Transaction {
public:
    explicit StarCardQualityUpTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
