// One main or daily task, a row of the "task" or "dailytask" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class TaskConfig : public ConfigRecord {
public:
    TaskConfig() = default;

    // A new row holding one reference for the caller; index is the row's position in "task", 0 for
    // a daily task.
    static TaskConfig* create(const ConfigRow& row, int index);

    std::string code;        // "code": the task tables' key
    int type = 0;            // "type"
    int unlock = 0;          // "unlock"
    std::string parent;      // "parent"
    std::string name;        // "name": task name
    std::string desc;        // "desc": task description
    std::string reward;      // "reward"
    std::string rewarddesc;  // "rewarddesc": reward description
    std::string goaltype;    // "goaltype"
    std::string goalcode;    // "goalcode"
    int gpay = 0;            // "gpay"
    int goalnum = 0;         // "goalnum"
    int xp = 0;              // "xp"
    int coins = 0;           // "coins"
    int index = 0;           // position in the "task" array from 0; 0 for every daily task
};
