// Request "getItems": asks for the owned items.
#pragma once

#include "net/Request.h"

// Sends "uid". PlayerLogic::loadItemsOk reads "p" (entries with "code", "num", "id", "objIDofPlayer").
class LoadItemsTran : public RequestTo<LoadItemsTran> {
public:
    explicit LoadItemsTran(engine::Dictionary* params) : RequestTo("getItems", params) {}
};
