// A layer that claims every single touch offered to it and counts them: the screen below a window under test.
#pragma once

#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

namespace testsupport {

class TouchCatcher : public engine::Layer {
public:
    // A new autoreleased catcher taking touches one by one at the priority (lower goes first).
    static TouchCatcher* create(int priority = engine::kLayerTouchPriority) {
        auto* catcher = engine::createAutoreleased<TouchCatcher>();
        catcher->setTouchMode(engine::TouchMode::OneByOne);
        catcher->setTouchPriority(priority);
        catcher->setTouchEnabled(true);
        return catcher;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }

    int began = 0;
};

}  // namespace testsupport
