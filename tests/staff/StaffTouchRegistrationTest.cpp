// Touch registration of the hiring and star-card windows, cells and cards: the priority and swallowing that
// let the cards see a touch before their window and keep the club below untouched.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Layer.h"
#include "staff/CardLayer.h"
#include "staff/CardTips.h"
#include "staff/HireStarCell.h"
#include "staff/StarCardMain.h"
#include "staff/StarCardManager.h"
#include "staff/StarCardTips.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/StarCardView.h"
#include "staff/TurnCard.h"
#include "staff/TurnCardLayer.h"
#include "staff/UIEmployFriendsLayer.h"
#include "staff/UIEmployLayer.h"
#include "support/EngineTest.h"
#include "support/TouchRegistration.h"

namespace {

// Checks how each window, cell and card registers for touches, using bare layers without login or
// game data. The single test walks a table of factories and compares the priority and swallowing
// of each layer it creates.
class StaffTouchRegistrationTest : public EngineTest {};

TEST_F(StaffTouchRegistrationTest, EachWindowRegistersAtItsPriorityAndSwallowing) {
    // A row stores a factory and not a layer, so each layer is created in its own turn of the
    // loop.
    struct Row {
        const char* window;
        std::function<engine::Layer*()> create;
        int priority;
        bool swallows;
    };
    // TurnCard alone has priority 0, ahead of the others at 1. HireStarCell, CardLayer and
    // TurnCardLayer do not swallow, so a touch they see can still go on to other layers, such as
    // the list being scrolled.
    const Row rows[] = {
        {"UIEmployLayer", [] { return UIEmployLayer::create(); }, 1, true},
        {"UIEmployFriendsLayer", [] { return UIEmployFriendsLayer::create(); }, 1, true},
        {"HireStarCell", [] { return HireStarCell::create(); }, 1, false},
        {"StarCardView", [] { return StarCardView::create(); }, 1, true},
        {"StarCardTurnOverEffect", [] { return StarCardTurnOverEffect::create(); }, 1, true},
        {"TurnCard", [] { return TurnCard::create(); }, 0, true},
        {"StarCardTips", [] { return StarCardTips::create(); }, 1, true},
        {"CardTips", [] { return CardTips::create(); }, 1, true},
        {"StarCardMain", [] { return StarCardMain::create(); }, 1, true},
        {"CardLayer", [] { return CardLayer::create(); }, 1, false},
        {"StarCardManager", [] { return StarCardManager::create(); }, 1, true},
        {"TurnCardLayer", [] { return TurnCardLayer::create(); }, 1, false},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, since all rows share the same check.
        SCOPED_TRACE(row.window);
        // Holds a reference for as long as the layer is checked and releases it before the next
        // row.
        engine::RefPtr<engine::Layer> layer(row.create());
        testsupport::expectRegistration(layer.get(), row.priority, row.swallows);
    }
}

}  // namespace
