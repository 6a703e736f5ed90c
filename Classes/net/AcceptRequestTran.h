// Request "acceptRequset": answers a letter addressed to the player.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"
#include "social/NeighborRequest.h"

// Sends the letter's "id", "sender", "receiver", "type", "msg", "items", "giftReturn", "del". Gives the
// handler the letter, under "oldParm". The handler reads "ret" (143, 144) and "p" (the new friend).
class AcceptRequestTran : public Transaction {
public:
    AcceptRequestTran(engine::Dictionary* params, NeighborRequest* letter);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<NeighborRequest> m_letter;
};
