// The activity-point counters k1 to k15 and the chest states t1 to t5 of the "getActive" reply.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Active : public engine::Ref {
public:
    Active() = default;

    // An autoreleased record from the reply's "p": each field from the key of its name, 0 when missing.
    static Active* create(const engine::Dictionary* p);

    // Activity values; -1 marks an activity done today.
    int k1 = 0, k2 = 0, k3 = 0, k4 = 0, k5 = 0, k6 = 0, k7 = 0, k8 = 0;
    int k9 = 0, k10 = 0, k11 = 0, k12 = 0, k13 = 0, k14 = 0, k15 = 0;
    // Chest states; 1 = taken.
    int t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
};
