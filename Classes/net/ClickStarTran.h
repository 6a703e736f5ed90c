// Request "clickStar": taps a star guest walking through the club.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"

// Sends "code", "id", "level", "big". Gives the handler a copy of the four, under "oldParm". The handler
// reads "ret" (116), "hot", "hotOld", "hb", "r" and "p" ("superCode", "superLevel", "item").
class ClickStarTran : public Transaction {
public:
    ClickStarTran(engine::Dictionary* params, engine::Dictionary* echo);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<engine::Dictionary> m_echo;
};
