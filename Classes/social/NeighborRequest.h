// A letter between players: friend request, gift or request for an item.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Neighbor;

class NeighborRequest : public engine::Ref {
public:
    NeighborRequest();

    // A new letter from a reply dictionary of texts; the caller owns its one reference.
    // itemsText keeps the "items" text ("[]" for the empty text); items holds the first entry of that
    // list only, when there is one.
    static NeighborRequest* create(const engine::Dictionary* dict);
    // A new dictionary (the caller owns it) of the letter's parameters, every value a text: "id",
    // "sender", "receiver", "type", "msg", "items" (the JSON text of items), "giftReturn", "del".
    engine::Dictionary* toDict() const;
    // A new friend request (type 0, autoreleased) from the own player to that player, carrying the
    // record's origin; null without a record.
    static NeighborRequest* friendRequestTo(const Neighbor* player);

    int id = -1;                          // "id": letter id
    int sender = -1;                      // "sender": sender's player id
    std::string senderName;               // "senderName"
    std::string senderHead;               // "senderHead": sender's head picture name
    int receiver = -1;                    // "receiver"
    int type = 0;                         // "type": 0 friend request, 1 gift, 2 request for an item
    std::string msg;                      // "msg"
    std::int64_t createTime = 0;          // "createTime": server seconds
    engine::RefPtr<engine::Array> items;  // at most one dictionary {"code", "type"}
    std::string itemsText;                // "items" as JSON text
    int giftReturn = 0;                   // "giftReturn": sent back unchanged
    int del = 0;                          // delete flag sent with the letter
    int origin = 0;                       // copied from the Neighbor the request was made for; not sent
};
