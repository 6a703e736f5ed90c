// The crowd's registry of bar places, chair seats and dance points rebuilt from the furniture, the claim
// tables, the guests present and the friend guests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/NewRoleNode.h"
#include "club/RoleValue.h"
#include "data/ActConfig.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "shell/util/EngineUtility.h"
#include "support/ClubFloor.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

namespace {

// Chairs with three, one and no seat slots; a bar; dance pieces above and at or below "wc".
const char* kBundle = R"({"build": [
  {"code": "ch_three", "type": "chair", "acts": [{"x": "1", "y": "0", "d": "0"}, {"x": "2", "y": "5", "d": "1"},
                                                 {"x": "-3", "y": "4", "d": "0"}]},
  {"code": "ch_one", "type": "chair", "acts": [{"x": "7", "y": "8", "d": "1"}]},
  {"code": "ch_none", "type": "chair"},
  {"code": "bt_a", "type": "bar"},
  {"code": "wc_floor", "type": "dance"},
  {"code": "wc", "type": "dance"},
  {"code": "va_low", "type": "dance"}
]})";

// Each test gets the small bundle above as its configuration and an open floor of two rows of
// eight tiles. The registry under test is reached through RoleValue::myValue(), while the
// furniture it reads stands as children of the floor's item layer.
class RoleValueTest : public HubTest {
protected:
    // The piece is built by hand and added straight to the item layer, without looking up its
    // code. That lets a test stand a piece on the map whose code has no configuration row. The
    // order of the calls is the child order that the loads follow.
    ItemObject* furniture(const std::string& code, const std::string& type, float x, float y, int dire = 0) {
        ItemObject* item = ItemObject::create();
        item->code = code;
        item->type = type;
        item->tile = engine::Point(x, y);
        item->dire = dire;
        floor->items()->addChild(item);
        return item;
    }
    // The casts here are unchecked: the record must be a Dictionary and the key must hold a
    // string.
    static std::string text(engine::Ref* record, const char* key) {
        return static_cast<engine::Dictionary*>(record)->valueForKey(key)->getString();
    }
    // A record keeps its tile under "p" as a nested dictionary, so it has to be turned back into a
    // Point before it can be compared.
    static engine::Point tile(engine::Ref* record) {
        return EngineUtility::objectToPoint(
            static_cast<engine::Dictionary*>(static_cast<engine::Dictionary*>(record)->objectForKey("p")));
    }
    static RoleValue* registry() { return RoleValue::myValue(); }

    void SetUp() override {
        HubTest::SetUp();
        config = std::make_unique<testsupport::LoadedConfig>(kBundle);
        // The bundle's fresh file utilities read the shipped figures again.
        engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        // The floor comes after the configuration and the search path, and TearDown releases it
        // before the configuration, in reverse order.
        floor = std::make_unique<testsupport::ClubFloor>(std::vector<std::string>{"........", "........"});
    }
    void TearDown() override {
        floor.reset();
        config.reset();
        HubTest::TearDown();
    }
    std::unique_ptr<testsupport::LoadedConfig> config;
    std::unique_ptr<testsupport::ClubFloor> floor;
};

}  // namespace

TEST_F(RoleValueTest, PlacesAreRebuiltFromTheFurnitureInChildOrder) {
    furniture("bt_a", "bar", 2, 3, 1);
    ItemObject* three = furniture("ch_three", "chair", 4, 4);
    furniture("ch_none", "chair", 6, 6);
    // "wc_floor" compares above "wc" because it is longer with the same beginning, so this is the
    // one dance piece here that yields points.
    furniture("wc_floor", "dance", 5, 2);
    furniture("wc", "dance", 1, 1);       // not above "wc": no points
    furniture("va_low", "dance", 1, 1);   // sorts before "wc"
    furniture("ch_gone", "chair", 0, 0);  // no configuration row: no seats
    furniture("bt_a", "bar", 7, 0, 0);

    registry()->loadBar();
    registry()->loadChair();
    registry()->loadDance();

    engine::Array* bars = registry()->getBarAray();
    // The two bars stand first and last among the furniture, with chairs and dance pieces between
    // them, and still come out in child order.
    ASSERT_EQ(bars->count(), 2u);
    EXPECT_EQ(tile(bars->objectAtIndex(0)), engine::Point(2, 3));
    EXPECT_EQ(text(bars->objectAtIndex(0), "d"), "1");
    EXPECT_EQ(text(bars->objectAtIndex(1), "d"), "0");
    // Bar records carry no "k" entry, unlike the seat and dance records checked below, which start
    // with "k" at "0".
    EXPECT_EQ(static_cast<engine::Dictionary*>(bars->objectAtIndex(0))->objectForKey("k"), nullptr);

    engine::Array* seats = registry()->getChairAray();
    // All three seats come from ch_three: ch_none has a row without slots and ch_gone has no row.
    ASSERT_EQ(seats->count(), 3u);
    for (unsigned int j = 0; j < 3; ++j) {
        auto* seat = static_cast<engine::Dictionary*>(seats->objectAtIndex(j));
        // The record's "d" is the index of the slot, 0, 1, 2, and not the slot's own d, which runs
        // 0, 1, 0 in the bundle.
        EXPECT_EQ(text(seat, "d"), std::to_string(j));
        EXPECT_EQ(text(seat, "k"), "0");
        EXPECT_EQ(tile(seat), engine::Point(4, 4));
        // The seats of one chair share its tile and point back to the same ItemObject, so a seat
        // leads to the piece it belongs to.
        EXPECT_EQ(seat->objectForKey("o"), three);
        EXPECT_NE(dynamic_cast<ActConfig*>(seat->objectForKey("a")), nullptr);
    }
    // Slots keep the order of the configuration, and a negative offset survives the parsing.
    EXPECT_EQ(static_cast<ActConfig*>(static_cast<engine::Dictionary*>(seats->objectAtIndex(2))->objectForKey("a"))->x,
              -3);

    engine::Array* points = registry()->getDanceAray();
    ASSERT_EQ(points->count(), 4u);
    // One piece at (5, 2) covers a block of two by two tiles: its own tile first, then (5, 1), (4,
    // 1) and (4, 2), towards lower x and y.
    const engine::Point expected[] = {{5, 2}, {5, 1}, {4, 1}, {4, 2}};
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(tile(points->objectAtIndex(i)), expected[i]);
        EXPECT_EQ(text(points->objectAtIndex(i), "k"), "0");
    }

    // A seat taken in place is free again after the next load; a bare club gives empty lists.
    static_cast<engine::Dictionary*>(seats->objectAtIndex(1))->setObject(engine::String::create("1"), "k");
    // The load builds the records anew from the furniture, so the "1" written into the old record
    // is lost. The list is fetched again afterwards instead of being read through the earlier
    // pointer.
    registry()->loadChair();
    EXPECT_EQ(text(registry()->getChairAray()->objectAtIndex(1), "k"), "0");
    floor->items()->removeAllChildrenWithCleanup(true);
    registry()->loadBar();
    registry()->loadChair();
    registry()->loadDance();
    EXPECT_TRUE(registry()->getBarAray()->empty());
    EXPECT_TRUE(registry()->getChairAray()->empty());
    EXPECT_TRUE(registry()->getDanceAray()->empty());
}

TEST_F(RoleValueTest, ASeatOrDancePointClaimedIsNotHandedOutTwice) {
    // The call claims what it returns. Its key is the second argument followed by the slot's x and
    // y, and slots are tried in configuration order: (1, 0), (2, 5), (-3, 4).
    engine::Dictionary* first = registry()->checkSitdown("ch_three", "chairA");
    EXPECT_EQ(first->valueForKey("key")->getString(), "chairA,1,0");
    ASSERT_NE(first->objectForKey("value"), nullptr);
    EXPECT_EQ(static_cast<ActConfig*>(first->objectForKey("value"))->y, 0);
    EXPECT_EQ(registry()->checkSitdown("ch_three", "chairA")->valueForKey("key")->getString(), "chairA,2,5");
    EXPECT_EQ(registry()->checkSitdown("ch_three", "chairA")->valueForKey("key")->getString(), "chairA,-3,4");
    // All taken: the last key tried and no slot. Another piece of the same code has its own seats.
    engine::Dictionary* full = registry()->checkSitdown("ch_three", "chairA");
    EXPECT_EQ(full->valueForKey("key")->getString(), "chairA,-3,4");
    EXPECT_EQ(full->objectForKey("value"), nullptr);
    EXPECT_NE(registry()->checkSitdown("ch_three", "chairB")->objectForKey("value"), nullptr);
    // No slots, or no row: the empty key.
    for (const char* code : {"ch_none", "nothing"}) {
        engine::Dictionary* none = registry()->checkSitdown(code, "x");
        EXPECT_EQ(none->valueForKey("key")->getString(), "");
        EXPECT_EQ(none->objectForKey("value"), nullptr);
    }
    // Taken back: the seat is handed out again.
    ActConfig* slot = static_cast<ActConfig*>(first->objectForKey("value"));
    // A slot is refused while its key is claimed, and a null slot is refused as well.
    EXPECT_FALSE(registry()->cofirmSitdown("chairA", slot));
    EXPECT_FALSE(registry()->cofirmSitdown("chairA", nullptr));
    // Releasing takes the whole key as checkSitdown returned it, not the piece and slot
    // separately.
    registry()->clearSitdown("chairA,1,0");
    // Confirming does not claim: the next checkSitdown still hands out the same seat.
    EXPECT_TRUE(registry()->cofirmSitdown("chairA", slot));
    EXPECT_EQ(registry()->checkSitdown("ch_three", "chairA")->valueForKey("key")->getString(), "chairA,1,0");

    EXPECT_TRUE(registry()->checkDancePoint({3, 4}));
    // The claim's key is the two coordinates written with six decimals, so (3, 4) and (4, 3) are
    // separate claims.
    EXPECT_EQ(registry()->getDanceClaims()->valueForKey("3.000000,4.000000")->getString(), "1");
    EXPECT_FALSE(registry()->checkDancePoint({3, 4}));
    EXPECT_TRUE(registry()->checkDancePoint({4, 3}));
    registry()->clearDancePoint({3, 4});
    EXPECT_TRUE(registry()->checkDancePoint({3, 4}));
    // By now four seats, three of chairA and one of chairB, and two dance points are claimed; one
    // call empties both tables.
    registry()->clearData();
    EXPECT_EQ(registry()->getDanceClaims()->count(), 0u);
    EXPECT_EQ(registry()->getSeatClaims()->count(), 0u);
    EXPECT_TRUE(registry()->checkDancePoint({3, 4}));
}

TEST_F(RoleValueTest, GuestsAndFriendNamesComeAndGoTogether) {
    NewRoleNode* a = NewRoleNode::createWithForType(RoleTypeAdmin);
    NewRoleNode* b = NewRoleNode::createWithForType(RoleTypeAdmin);
    ASSERT_TRUE(a && b);
    floor->items()->addChild(a);
    floor->items()->addChild(b);
    registry()->addRole(a);
    registry()->addRole(b);
    registry()->setAddRoleName("Lin");
    // A name is held once however often it is set, so three calls leave two names and a single
    // removal is enough for "Lin".
    registry()->setAddRoleName("Lin");
    registry()->setAddRoleName("Mei");
    EXPECT_EQ(registry()->getRoleNames()->count(), 2u);
    EXPECT_TRUE(registry()->checkRoleName("Lin"));
    registry()->removeAddRoleName("Lin");
    EXPECT_FALSE(registry()->checkRoleName("Lin"));
    registry()->removeAddRoleName("nobody");
    EXPECT_TRUE(registry()->checkRoleName("Mei"));

    registry()->deleteRole(a);
    EXPECT_EQ(registry()->getRoleAray()->count(), 1u);
    EXPECT_EQ(a->getParent(), floor->items());  // leaving the list is not leaving the map
    // The first guest is listed again so that both are in the list when deleteAllRole runs. Unlike
    // deleteRole, that call also takes the guests off the map and empties the names.
    registry()->addRole(a);
    registry()->deleteAllRole();
    EXPECT_TRUE(registry()->getRoleAray()->empty());
    EXPECT_EQ(registry()->getRoleNames()->count(), 0u);
    // Only the crowd controller, which the item layer makes at once, stays.
    EXPECT_EQ(floor->items()->getChildrenCount(), 1u);
    EXPECT_NE(floor->items()->getChildByTag(ItemObjectLayer::kRoleControllTag), nullptr);

    // Seat records are replaced in place only inside the list.
    furniture("ch_one", "chair", 1, 1);
    registry()->loadChair();
    engine::Dictionary* replacement = engine::Dictionary::create();
    registry()->setChairAray(replacement, 0);
    EXPECT_EQ(registry()->getChairAray()->objectAtIndex(0), replacement);
    // With one seat in the list, index 1 is just past the end and -1 lies before it; neither call
    // adds or replaces anything.
    registry()->setChairAray(engine::Dictionary::create(), 1);
    registry()->setChairAray(engine::Dictionary::create(), -1);
    EXPECT_EQ(registry()->getChairAray()->count(), 1u);
    // The list now holds just the empty replacement record, and the count comes out as 0.
    EXPECT_EQ(registry()->checkChairCountAray(3, 4), 0);
}
