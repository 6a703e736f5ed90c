// Request "saveJWD": the heartbeat's position report.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "longitude", "latitude" (each "%f"). The reply is dropped.
class SaveJwdTran : public Transaction {
public:
    explicit SaveJwdTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
