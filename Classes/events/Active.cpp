// Reading the activity-point counters.
#include "events/Active.h"

#include "net/ReplyValues.h"

namespace {

// Builds an Active from a reply by walking one table that pairs each key with the member it fills,
// so a further counter needs a member in the class and a row here.
struct Field {
    const char* key;
    int Active::*member;
};

constexpr Field kFields[] = {
    {"k1", &Active::k1},   {"k2", &Active::k2},   {"k3", &Active::k3},   {"k4", &Active::k4},   {"k5", &Active::k5},
    {"k6", &Active::k6},   {"k7", &Active::k7},   {"k8", &Active::k8},   {"k9", &Active::k9},   {"k10", &Active::k10},
    {"k11", &Active::k11}, {"k12", &Active::k12}, {"k13", &Active::k13}, {"k14", &Active::k14}, {"k15", &Active::k15},
    {"t1", &Active::t1},   {"t2", &Active::t2},   {"t3", &Active::t3},   {"t4", &Active::t4},   {"t5", &Active::t5},
};

}  // namespace

Active* Active::create(const engine::Dictionary* p) {
    auto* a = new Active();
    a->autorelease();
    // f.member binds before ->*, so this writes the int the row points at.
    for (const Field& f : kFields) a->*f.member = ReplyValues::integer(p, f.key);
    return a;
}
