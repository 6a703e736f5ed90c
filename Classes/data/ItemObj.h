// One owned item: server id, owner, item code, count and a copy of the item's configuration row.
#pragma once

#include <string>

#include "data/ItemConfig.h"
#include "engine/core/Ref.h"

class ItemObj : public engine::Ref {
public:
    ItemObj() = default;

    // An autoreleased record of the code with count 0 and a copy of the code's "item" row (an empty
    // row when the table lacks the code).
    static ItemObj* createForCode(const std::string& code, int ownerId);

    // Adds a change to the count, which never goes below 0.
    void addNum(int delta);

    int id = -1;        // "id": the server's id of the item row
    int ownerId = -1;   // "objIDofPlayer": the owner's player id
    std::string code;   // "code": the key of the owned-item table
    int num = 0;        // "num": never below 0
    ItemConfig config;  // copy of the "item" row of code
};
