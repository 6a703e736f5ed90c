// Touch registration of the drink windows, dialogs and tips: each is modal at priority 1, swallowing.
#include <gtest/gtest.h>

#include <functional>

#include "drinks/TipDrinkExtendWin.h"
#include "drinks/TipDrinkLevelUpWin.h"
#include "drinks/TipDrinkPurchaseWin.h"
#include "drinks/TipDrinkWin.h"
#include "drinks/UIAddDrinkLayer.h"
#include "drinks/UIDrinksLayer.h"
#include "drinks/UIExtendDrinkLayer.h"
#include "drinks/UILevelUpDrinkLayer.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"
#include "support/TouchRegistration.h"

namespace {

// Puts eight drink layers through one shared registration check, driven by a table that pairs a
// name with a factory. Each layer is created alone and tested straight from create, without being
// opened through a hub or placed in a scene by the test.
class DrinkTouchRegistrationTest : public EngineTest {};

TEST_F(DrinkTouchRegistrationTest, EachWindowRegistersAtOneSwallowing) {
    struct Row {
        const char* window;
        // The common return type lets lambdas that return different window classes share one
        // table, each pointer converting to the base layer.
        std::function<engine::Layer*()> create;
    };
    const Row rows[] = {
        {"UIDrinksLayer", [] { return UIDrinksLayer::create(); }},
        {"UIAddDrinkLayer", [] { return UIAddDrinkLayer::create(); }},
        {"UIExtendDrinkLayer", [] { return UIExtendDrinkLayer::create(); }},
        {"UILevelUpDrinkLayer", [] { return UILevelUpDrinkLayer::create(); }},
        {"TipDrinkWin", [] { return TipDrinkWin::create(); }},
        {"TipDrinkPurchaseWin", [] { return TipDrinkPurchaseWin::create(); }},
        {"TipDrinkExtendWin", [] { return TipDrinkExtendWin::create(); }},
        {"TipDrinkLevelUpWin", [] { return TipDrinkLevelUpWin::create(); }},
    };
    for (const Row& row : rows) {
        // Names the window in a failure message, since all rows fail at the same line.
        SCOPED_TRACE(row.window);
        // Holds the layer for the length of its check and drops it before the next row.
        engine::RefPtr<engine::Layer> layer(row.create());
        testsupport::expectRegistration(layer.get(), 1, true);
    }
}

}  // namespace
