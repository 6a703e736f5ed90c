// Request "getItems": asks for the owned items.
#pragma once

#include "net/Request.h"

// Sends "uid". PlayerLogic::loadItemsOk reads "p" (entries with "code", "num", "id", "objIDofPlayer").
class LoadItemsTran : public Request {
public:
    explicit LoadItemsTran(engine::Dictionary* params) : Request("getItems", params) {}
    void handle(engine::Dictionary* reply) override;
};
