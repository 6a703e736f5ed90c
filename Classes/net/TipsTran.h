// Request "tips": the heartbeat's poll for text tips.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "ids" (every tip id shown since start, each after a comma). PingLogic::updateTipsOver reads "ret"
// and "p" (tips with "id" and "msg").
class TipsTran : public Transaction {
public:
    explicit TipsTran(engine::Ref* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Ref> m_params;
};
