// Reading a letter between players from a reply.
#include "social/NeighborRequest.h"

#include "data/Player.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalPlayers.h"
#include "social/Neighbor.h"

// Converts letters between players to and from dictionaries of texts. A letter starts either from
// a reply through create or as a new friend request through friendRequestTo, and toDict turns it
// into request parameters. The constructor supplies an empty items array, so a letter made locally
// serializes without further setup.
NeighborRequest::NeighborRequest() : items(engine::Array::create()) {}

NeighborRequest* NeighborRequest::friendRequestTo(const Neighbor* player) {
    if (!player) return nullptr;
    auto* letter = new NeighborRequest();
    // Autoreleased, unlike the result of create: a caller that keeps this letter must retain it.
    letter->autorelease();
    letter->type = 0;
    letter->sender = Player::idOfText(GlobalPlayers::get()->ownUserId);
    letter->receiver = player->id;
    letter->origin = player->origin;
    return letter;
}

NeighborRequest* NeighborRequest::create(const engine::Dictionary* dict) {
    auto* r = new NeighborRequest();
    r->id = ReplyValues::integer(dict, "id");
    r->sender = ReplyValues::integer(dict, "sender");
    r->senderName = ReplyValues::text(dict, "senderName");
    r->senderHead = ReplyValues::text(dict, "senderHead");
    r->receiver = ReplyValues::integer(dict, "receiver");
    r->type = ReplyValues::integer(dict, "type");
    r->msg = ReplyValues::text(dict, "msg");
    r->createTime = ReplyValues::seconds(dict, "createTime");
    r->itemsText = ReplyValues::text(dict, "items");
    // An empty text becomes an empty JSON list, so the parser below is given valid input.
    if (r->itemsText.empty()) r->itemsText = "[]";
    r->items = engine::Array::create();
    engine::RefPtr<engine::String> text(engine::String::create(r->itemsText));
    const engine::Array* listed = JsonDictCodec::deserializeAsStrForArray(text.get());
    // Only the first entry is kept: a list of three items leaves one in items, while itemsText
    // still holds all three.
    if (listed && listed->count() > 0) r->items->addObject(listed->objectAtIndex(0));
    r->giftReturn = ReplyValues::integer(dict, "giftReturn");
    return r;
}

// Sender name, head picture, creation time and origin are not written. Items come from the array
// and not from itemsText, so a letter read with several items goes out with just the first.
engine::Dictionary* NeighborRequest::toDict() const {
    auto* params = new engine::Dictionary();
    auto put = [params](const std::string& value, const char* key) {
        params->setObject(engine::String::create(value), key);
    };
    put(std::to_string(id), "id");
    put(std::to_string(sender), "sender");
    put(std::to_string(receiver), "receiver");
    put(std::to_string(type), "type");
    put(msg, "msg");
    // The items member is public and may have been set to null; the key is then still sent, as an
    // empty list.
    put(items ? JsonDictCodec::serializeDictionary(items.get()) : std::string("[]"), "items");
    put(std::to_string(giftReturn), "giftReturn");
    put(std::to_string(del), "del");
    return params;
}
