// Request "playGame": reports a finished hooligan game.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "jifen", "win", "uc". The handler reads "p" ("xp", "coins", "win", "uc").
class PlayGameTran : public Transaction {
public:
    explicit PlayGameTran(engine::Dictionary* params);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
};
