// Waits for real I/O from worker threads: steps the director and yields ~1 ms until a predicate holds.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Director.h"

// Steps frames of 1/60 s (which delivers HTTP replies and main-thread work) until pred() holds or
// realSeconds of real time passed; returns pred(). The bound is a safety net, not a timing check.
inline bool pumpUntil(std::function<bool()> pred, double realSeconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    for (;;) {
        if (pred()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        engine::Director::getInstance()->step(1 / 60.f);
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
