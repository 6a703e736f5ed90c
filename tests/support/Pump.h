// Waits for real I/O from worker threads: steps the director and yields ~1 ms until a predicate holds.
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/scene/Director.h"

// Steps frames of dt seconds (1/60 by default; which delivers HTTP replies and main-thread work) until
// pred() holds or realSeconds of real time passed; returns pred(). The bound is a safety net, not a
// timing check. A dt of 0 delivers without advancing any timer.
// The safety net widens on slow runs (sanitizers on a loaded machine): LUMIVANE_TEST_PATIENCE multiplies
// every bound (3 unless set).
inline double testPatience() {
    static const double patience = [] {
        const char* text = std::getenv("LUMIVANE_TEST_PATIENCE");
        const double value = text ? std::atof(text) : 0;
        return value > 0 ? value : 3.0;
    }();
    return patience;
}

inline bool pumpUntil(std::function<bool()> pred, double realSeconds = 10, float dt = 1 / 60.f) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds * testPatience());
    for (;;) {
        if (pred()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        engine::Director::getInstance()->step(dt);
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
