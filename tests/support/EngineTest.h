// Test fixture: a fresh director (scenes, timers, actions, queues) and notification centre for each test, stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"

class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::NotificationCenter::getInstance()->reset();
        engine::Random::clearScript();
    }
    void TearDown() override {
        engine::Director::reset();
        engine::NotificationCenter::getInstance()->reset();
        engine::Random::clearScript();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // Steps n frames of dt seconds.
    static void step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) director()->step(dt);
    }
};
