// Request "getPlayer": asks for one player's complete record.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "id". The handler reads "ret" and "p" (the player's sections).
class LoadPlayerTran : public Transaction {
public:
    explicit LoadPlayerTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
