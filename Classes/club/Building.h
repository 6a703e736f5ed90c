// One furniture item of a club: stored or placed, with its server id, tile, facing and flags.
#pragma once

#include <string>

#include "data/BuildConfig.h"
#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Building : public engine::Ref {
public:
    // Marks an item that the server does not know yet.
    static constexpr int kUnsavedId = -10000;

    Building() = default;

    // A tile column or row of a reply record: on the club map (or -1, nowhere); one off it is refused
    // with a log line and reads 0, as a missing one does, while the record's other fields still apply.
    static int tileOf(const engine::Dictionary* record, const char* key);

    // New dictionaries of texts, owned by the caller (one reference, not autoreleased), every number
    // written with "%d". The "addBuilds" entry: "x", "y", "tmpID", "code", "dire", "pack", "del",
    // "partyNum".
    engine::Dictionary* toAddJson() const;
    // The "saveBuilds" entry: "id", "x", "y", "dire", "pack", "oldPack", "del", "code", "partyNum".
    engine::Dictionary* toSaveJson() const;

    int id = 0;            // server id; 0 in a new record
    int tmpID = 0;         // client id of an unsaved item, the key of its "addBuilds" reply entry
    int pack = 0;          // 1 in the storage depot, 0 in the club
    int oldPack = 0;       // pack as the server last confirmed it
    int del = 0;           // 1: sold on the next save
    int x = 0;             // anchor tile column
    int y = 0;             // anchor tile row
    int dire = 0;          // facing, 0 or 1
    int partyNum = -1;     // written into both request forms
    int broken = 0;        // 1 when a visitor damaged the item
    int destroyerId = -1;  // the player who damaged it; -1 when none
    std::string code;      // item code, the key of its configuration row
    BuildConfig config;    // a copy of the code's configuration row; empty when none was found
    int repairable = 0;    // 1 when the viewing player may repair it
};
