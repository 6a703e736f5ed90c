// One day of the seven-day login event, a row of the "event7" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"
#include "engine/core/Array.h"

namespace engine {
class Dictionary;
}

class Event7Config : public ConfigRecord {
public:
    Event7Config();

    // A new row holding one reference for the caller.
    static Event7Config* create(const ConfigRow& row);

    int day = 0;  // "day": day number 1 to 7, the table's key
    // Four lists, always: "reward1", "reward2", "reward3" and "reward" parsed, each possibly empty.
    engine::RefPtr<engine::Array> rewards;
    std::string taskdesc1;    // "taskdesc1": the day's first task
    std::string taskdesc2;    // "taskdesc2": the second task
    std::string taskdesc3;    // "taskdesc3": the third task
    std::string rewardDesc1;  // "rewardDesc1": the first task's reward
    std::string rewardDesc2;  // "rewardDesc2": the second task's reward
    std::string rewardDesc3;  // "rewardDesc3": the third task's reward
    std::string rewardDesc;   // "rewardDesc": the day's own reward
};
