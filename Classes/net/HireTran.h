// Request "hire": hires a friend or an assistant into a staff post.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "friendID", "job", "level", "card". Gives the handler the same four, under "oldParm". The handler
// reads "ret" (140, 149, 117, 124, 125) and "p" ("ht", "tt").
class HireTran : public Transaction {
public:
    HireTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
