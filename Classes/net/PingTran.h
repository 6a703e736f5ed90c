// Request "ping": the heartbeat's poll of what the server pushes to a client.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "tbcc" (treasure-bowl taps since the last ping), then "ping" ("ping"). PingLogic::pingOver reads
// "ret" and "p" ("b", "c", "s", "sec", "days", "tbcc", "pay", "vipDrink", "event", "dz", "p"); "ret" 99
// (not logged in) goes to PlayerLogic::pingError instead.
class PingTran : public Transaction {
public:
    explicit PingTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
