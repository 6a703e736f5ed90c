// Checks a window's own touch registration step: the priority it asks for and whether it swallows.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace testsupport {

// Runs the layer's registration on its own (no enter step), checks it and removes it again.
inline void expectRegistration(engine::Layer* layer, int priority, bool swallows) {
    ASSERT_NE(layer, nullptr);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->removeDelegate(layer);
    layer->registerWithTouchDispatcher();
    ASSERT_TRUE(touches->isRegistered(layer));
    EXPECT_EQ(touches->getPriority(layer), priority);
    EXPECT_EQ(touches->swallows(layer), swallows);
    touches->removeDelegate(layer);
}

}  // namespace testsupport
