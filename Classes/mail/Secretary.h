// The club secretary as the last secretary reply described her: level, experience and running work.
#pragma once

#include <cstdint>
#include <string>

#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class Secretary : public engine::Ref {
public:
    Secretary() = default;

    int level = 0;
    int maxLevel = 0;             // highest level of the level table
    int exp = 0;                  // "exp"; -1 from the server reads as 0
    int nextExp = 0;              // "exp" of the next level's row; 0 at the highest level
    std::string working;          // code of the running work; empty or "0" when idle
    std::int64_t workingEnd = 0;  // server seconds at which the running work ends; -1 reads as 0
    // Stored configuration rows (not owned): the level's, the next level's (null at the highest level)
    // and the running work's (null when idle).
    SecretaryConfig* levelRow = nullptr;
    SecretaryConfig* nextLevelRow = nullptr;
    SecWorkConfig* runningWork = nullptr;
    engine::RefPtr<engine::Array> workRows;  // the rows of works "1" to "4", in this order
};
