// One main or daily task of the quest book: its goal, the progress reached and whether it is done.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class Task : public engine::Ref {
public:
    Task() = default;

    // Whether a comes after b in the main-task table.
    static bool equalIndex(const Task* a, const Task* b) { return a->index > b->index; }

    std::string code;        // the task's key in its table and in the finished-task list
    int num = 0;             // progress reached
    int goal = 0;            // progress needed
    std::string name;        // title of the task's row
    std::string desc;        // description, may hold colour markup
    std::string rewarddesc;  // description of the extra reward
    std::string goalcode;    // what the goal refers to; empty matches any code
    int type = 0;            // goal kind
    engine::RefPtr<engine::Array> rewards{engine::Array::create()};  // Reward lines of the row, in order
    int xp = 0;                                                      // experience reward
    int coins = 0;                                                   // coin reward
    int daily = 0;                                                   // 1 daily task, 0 main task
    bool completed = false;  // set when the goal is reached; never cleared on the record
    int index = 0;           // position of the row in the main-task table
};
