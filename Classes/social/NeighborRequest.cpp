// Reading a letter between players from a reply.
#include "social/NeighborRequest.h"

#include "net/ReplyValues.h"

NeighborRequest::NeighborRequest() : items(engine::Array::create()) {}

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
    if (r->itemsText.empty()) r->itemsText = "[]";
    r->items = engine::Array::create();
    r->giftReturn = ReplyValues::integer(dict, "giftReturn");
    return r;
}
