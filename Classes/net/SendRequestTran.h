// Request "sendRequset": sends a letter: a friend request, a gift or a request for items.
#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/Transaction.h"
#include "social/NeighborRequest.h"

// Sends the letter's "id", "sender", "receiver", "type", "msg", "items", "giftReturn", "del". Gives the
// handler the letter, under "oldParm". The handler reads "ret" (122, 142).
class SendRequestTran : public Transaction {
public:
    SendRequestTran(engine::Dictionary* params, NeighborRequest* letter);

    engine::Ref* parseResponse(engine::Dictionary* reply) override;
    HttpRequset* returnHttpRequset() override;
    void callBack(engine::Ref* data) override;

private:
    engine::RefPtr<engine::Dictionary> m_params;
    engine::RefPtr<NeighborRequest> m_letter;
};
