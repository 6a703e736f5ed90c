// One day of the three-day event, a row of the "event3" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"
#include "engine/core/Array.h"

namespace engine {
class Dictionary;
}

class Event3Config : public ConfigRecord {
public:
    Event3Config();

    // A new row holding one reference for the caller.
    static Event3Config* create(const ConfigRow& row);

    std::string day;                        // "day": the date as "%Y-%m-%d" writes it, the table's key
    int cash1 = 0;                          // "cash1"
    std::string reward1;                    // "reward1": first reward list text
    int cash2 = 0;                          // "cash2"
    std::string reward2;                    // "reward2": second reward list text
    int cash3 = 0;                          // "cash3"
    std::string reward3;                    // "reward3": third reward list text
    engine::RefPtr<engine::Array> rewards;  // the entries of reward1, then reward2, then reward3
};
