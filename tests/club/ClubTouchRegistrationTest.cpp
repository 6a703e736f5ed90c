// Touch registration of the club's windows, figures' buttons and map controls: each registers at the priority
// and with the swallowing the club's windows are built to, so the map below gets only what they let through.
#include <gtest/gtest.h>

#include <functional>

#include "club/FitmentBuyTip.h"
#include "club/FitmentStorageTip.h"
#include "club/ItemObject.h"
#include "club/MapControlLayer.h"
#include "club/MsgBoxMiniGame.h"
#include "club/PartyDefendLayer.h"
#include "club/StarButton.h"
#include "club/UIMovingHouseLayer.h"
#include "club/UIMusicLayer.h"
#include "club/UIMusicSellLayer.h"
#include "club/ViewMovingHouse.h"
#include "club/ViewQuickMainMenu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "support/ClubFixture.h"
#include "support/TouchRegistration.h"

namespace {

class ClubTouchRegistrationTest : public ClubFixture {};

struct Registration {
    const char* window;
    std::function<engine::Layer*()> create;
    int priority;
    bool swallows;
};

// Each window's own registration step, on a fresh instance: the priority it asks for and whether it swallows.
TEST_F(ClubTouchRegistrationTest, EachWindowRegistersAtItsPriorityAndSwallowing) {
    const Registration rows[] = {
        {"ItemObject", [] { return ItemObject::create(); }, 2, true},
        {"StarButton", [] { return StarButton::create(engine::Scale9Sprite::create()); }, 2, true},
        {"ViewMovingHouse", [] { return ViewMovingHouse::create(); }, 1, true},
        {"UIMovingHouseLayer", [] { return UIMovingHouseLayer::create(); }, 1, true},
        {"FitmentBuyTip", [] { return FitmentBuyTip::create(); }, 1, true},
        {"FitmentStorageTip", [] { return FitmentStorageTip::create(); }, 1, true},
        {"PartyDefendLayer", [] { return PartyDefendLayer::create(); }, 1, true},
        {"MsgBoxMiniGame", [] { return MsgBoxMiniGame::create(); }, 1, true},
        {"UIMusicLayer", [] { return UIMusicLayer::create(); }, 1, true},
        {"UIMusicSellLayer", [] { return UIMusicSellLayer::create(); }, 1, true},
        {"ViewQuickMainMenu", [] { return ViewQuickMainMenu::create(); }, 1, true},
        {"MapControlLayer", [] { return MapControlLayer::create(); }, 0, false},
    };
    for (const Registration& row : rows) {
        SCOPED_TRACE(row.window);
        engine::RefPtr<engine::Layer> layer(row.create());
        testsupport::expectRegistration(layer.get(), row.priority, row.swallows);
    }
}

}  // namespace
