// Staff post numbers, names, task keys and the reading of post records.
#include "staff/StaffPost.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/EmployeeConfig.h"
#include "engine/core/Dictionary.h"
#include "net/ReplyValues.h"
#include "shell/hub/GlobalPlayers.h"

// Translates between post numbers, task keys and staff records without keeping state of its own.
// Records are read from the hub's employeeTable at each call, so a result mirrors the table at
// that moment and may be null, which isEmpty accepts.
const char* StaffPost::nameOf(int job) {
    static constexpr const char* kNames[] = {"DJ", "调制师", "服务员", "保安", "领舞"};
    return isPost(job) ? kNames[job - kFirst] : "";
}

std::string StaffPost::taskKey(int job) {
    char key[16];
    std::snprintf(key, sizeof key, "emp0%d", job);
    return key;
}

int StaffPost::ofTaskKey(const std::string& key) {
    // Tested first because kAll lies outside the loop's range of posts.
    if (key == "empall") return kAll;
    for (int job = kFirst; job <= kLast; ++job)
        if (key == taskKey(job)) return job;
    return -1;
}

engine::Dictionary* StaffPost::recordOf(int job) {
    engine::Dictionary* table = GlobalPlayers::get()->employeeTable.get();
    return table ? dynamic_cast<engine::Dictionary*>(table->objectForKey(job)) : nullptr;
}

bool StaffPost::isEmpty(const engine::Dictionary* record) {
    // A record without an id names nobody either.
    const std::string& id = ReplyValues::text(record, "id");
    return !record || id == "-1" || id.empty();
}

bool StaffPost::isStar(const engine::Dictionary* record) { return ReplyValues::text(record, "type") == "2"; }

int StaffPost::friendLuxury(int id, int level) {
    const EmployeeConfig* row = ConfigLogic::create()->getEmployeeConfig(level);
    const int d = row ? row->degree : 0;
    if (id == -4) return 2 * d;
    // Integer division drops the half: a degree of 5 gives 10 + 2 = 12 here, 10 for -4 and 5 for
    // anyone else.
    if (id == -3) return 2 * d + d / 2;
    return d;
}

const char* StaffPost::assistantCard(int id) {
    switch (id) {
        case -2: return "item13";
        case -3: return "item14";
        case -4: return "item36";
        default: return nullptr;
    }
}
