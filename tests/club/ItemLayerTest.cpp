// The item layer: the light show's phases, the coin shower's counts, the depth pass and where the staff
// figures stand with their looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/GameMap.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/RoleControllLayer.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "social/Neighbor.h"
#include "support/ClubFixture.h"

namespace {

// These tests run without a whole club: the fixture puts a bare 12 by 12 map on the hub and makes
// the layer on its own. Items are built from a Building with just the fields the layer needs, and
// staff are hired by filling the friend and employee tables. The tests then call the layer's steps
// directly and read back its patterns, depths and plans.
class ItemLayerTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        Global* hub = Global::instance();
        map = GameMap::create();
        hub->gameMap = map.get();
        hub->mapTileWidth = 64;
        hub->mapTileHeight = 32;
        hub->mapColumns = 12;
        hub->mapRows = 12;
        map->floorGrid.assign(12, std::vector<int>(12, 0));
        map->wallGrid.assign(12, std::vector<int>(12, 1));
        // Made last, so that the map and its sizes are already on the hub.
        layer = ItemObjectLayer::create();
    }
    // Nothing here adds the node to the layer, yet layer->items() lists it afterwards:
    // initialize() sees to that. Each item gets its own id, from 101 up.
    ItemObject* item(const char* code, const char* type, int x, int y, int dire, int w = 1, int h = 1) {
        auto* b = new Building();
        b->autorelease();
        b->id = ++m_ids;
        b->code = code;
        b->config.type = type;
        b->config.width = w;
        b->config.height = h;
        b->x = x;
        b->y = y;
        b->dire = dire;
        ItemObject* node = ItemObject::create();
        node->initialize(b);
        return node;
    }
    // A hire takes two entries: the friend under his id, with looks and name, and the post in the
    // employee table pointing to that id. Posts are 1 for the DJ, 2 for the bartender, 3 for the
    // waiter and 4 for the bodyguard.
    static void hireFriend(int post, int id, const char* attire, const char* nick) {
        auto* n = new Neighbor();
        n->autorelease();
        n->id = id;
        n->attire = attire;
        n->nickName = nick;
        PlayerLogic::create()->friendTable.setObject(n, id);
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create("1"), "type");
        entry->setObject(engine::String::createWithFormat("%d", id), "id");
        Global::instance()->employeeTable->setObject(entry, post);
    }
    engine::RefPtr<GameMap> map;
    engine::RefPtr<ItemObjectLayer> layer;
    int m_ids = 100;
};

}  // namespace

TEST_F(ItemLayerTest, TheLightShowStartsWithTheDiagonalWaveAndSweepsTwelveColumnsInFifteenTicks) {
    EXPECT_EQ(layer->getLightMode(), 3);
    int ticksIn[5] = {0, 0, 0, 0, 0};
    int order[8], phases = 0, last = -1;
    // Stops when the sixth phase begins, so at most six of the eight slots are written; the tick
    // limit ends the loop if the show gets stuck.
    for (int t = 0; t < 400 && phases < 6; ++t) {
        layer->tick(0);
        const int mode = layer->getLightMode();
        ++ticksIn[mode];
        // A phase is noted only when it changes; the -1 makes the first tick count as a change.
        if (mode != last) order[phases++] = last = mode;
    }
    ASSERT_GE(phases, 5);
    const int expected[] = {3, 4, 0, 1, 2, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], expected[i]) << i;
    // These phases are over when the loop stops at the sixth, so their counts are complete. The
    // sixth is phase 3 again and has one tick in it already, so the count of phase 3 is not
    // checked.
    EXPECT_EQ(ticksIn[1], 15);
    EXPECT_EQ(ticksIn[2], 15);
    EXPECT_EQ(ticksIn[4], 22);  // the wave back, diagonals 22 down to 1
}

TEST_F(ItemLayerTest, ALitColumnBandAndDiagonalsReachTheDanceFloors) {
    ItemObject* wc = item("wc01", "dance", 3, 3, 0, 2, 2);
    ItemObject* other = item("da01", "dance", 8, 8, 0, 2, 2);
    // Emptied so that anything found after the tick must have been set by it.
    other->lastAnimation.clear();
    layer->tick(0);  // phase 3: diagonal 0 lit
    EXPECT_EQ(layer->getGridPattern()[0][0], 1);
    EXPECT_EQ(layer->getGridPattern()[1][0], 0);
    // Diagonal 0 is only the corner tile. The floor covers tiles 3 and 4 both ways, so its four
    // cells are all dark.
    EXPECT_EQ(wc->lastAnimation, "0000");
    EXPECT_TRUE(other->lastAnimation.empty());  // dance items of other codes are left alone
    layer->setMoveTypeWithX();
    const std::vector<int>& band = layer->getColumnPattern();
    ASSERT_EQ(band.size(), 12u);
    EXPECT_EQ(band[0], 1);
    EXPECT_EQ(band[1], 0);
}

TEST_F(ItemLayerTest, CoinShowerCounts) {
    // One coin for every full 10000, held between 1 and 30: 25000 gives 2, 9999 would give 0 and
    // is raised to 1, and 4000000 would give 400 and is cut to 30. A negative amount also gives 1.
    struct Case {
        int amount, coins;
    };
    for (const Case& c :
         {Case{9999, 1}, Case{10000, 1}, Case{25000, 2}, Case{300000, 30}, Case{4000000, 30}, Case{-5, 1}}) {
        EXPECT_EQ(ItemObjectLayer::coinCountFor(c.amount), c.coins) << c.amount;
    }
    layer->startCreatMoneySprite(25000);
    EXPECT_EQ(layer->getCoinsLeft(), 2);
    // One update more than there are coins: the third must leave the count at 0 and not go below
    // it.
    for (int i = 0; i < 3; ++i) layer->updateByCreateMoneySprite(0.01f);
    EXPECT_EQ(layer->getCoinsLeft(), 0);
}

TEST_F(ItemLayerTest, TheDepthPassPutsLowerNodesInFrontAndDanceFloorsUnderAll) {
    ItemObject* chair = item("ch01", "chair", 2, 2, 0);
    ItemObject* wide = item("ba01", "bar", 6, 4, 0, 3, 2);
    ItemObject* wc = item("wc01", "dance", 8, 8, 0, 2, 2);
    engine::Node* marker = engine::Node::create();
    // The fraction shows that the depth is cut, not rounded: 250.7 counts as 250.
    marker->setPosition(10, 250.7f);
    layer->addChild(marker);
    layer->step(0);
    // Half a tile's height times the root of two, about 22.6. It is added to y once for the chair
    // and twice for the bar of 3 by 2, so the bar's second size counts and not its first. A lower
    // y gives a higher depth, which puts the node in front.
    const double front = 32 * 1.4142135 * 0.5;
    EXPECT_EQ(chair->getZOrder(), 1000000 - static_cast<int>(chair->skin()->getPosition().y + front));
    EXPECT_EQ(wide->getZOrder(), 1000000 - static_cast<int>(wide->skin()->getPosition().y + front * 2));
    EXPECT_EQ(wc->getZOrder(), 0);
    EXPECT_EQ(marker->getZOrder(), 1000000 - 250);
    layer->changeZorder(nullptr, 5);
    layer->changeZorder(engine::Node::create(), 5);  // no parent: nothing
}

// The items come in child order (depth, then arrival) after every kind of change, guests among them or not.
TEST_F(ItemLayerTest, TheItemsFollowAddsRemovalsAndDepthMoves) {
    // Asks the layer again after each change, so an order kept from before would show up as a
    // wrong list.
    auto codes = [this] {
        std::vector<std::string> out;
        for (ItemObject* i : layer->items()) out.push_back(i->code);
        return out;
    };
    ItemObject* chair = item("ch01", "chair", 2, 2, 0);
    ItemObject* bar = item("ba01", "bar", 6, 4, 0);
    chair->setZOrder(10);
    bar->setZOrder(20);
    engine::Node* guest = engine::Node::create();
    // The guest's depth lies between the two items, but it is no ItemObject and must not appear in
    // the list.
    layer->addChild(guest, 15);
    EXPECT_EQ(codes(), (std::vector<std::string>{"ch01", "ba01"}));
    guest->setZOrder(30);  // guests move in depth all the time; the items keep their order
    EXPECT_EQ(codes(), (std::vector<std::string>{"ch01", "ba01"}));
    // From 10 to 25 the chair passes the bar at 20, so the two change places.
    chair->setZOrder(25);
    EXPECT_EQ(codes(), (std::vector<std::string>{"ba01", "ch01"}));
    ItemObject* sofa = item("so01", "chair", 3, 3, 0);
    // The sofa arrived last but has the lowest depth, so it comes first: arrival decides only
    // between equal depths.
    sofa->setZOrder(5);
    EXPECT_EQ(codes(), (std::vector<std::string>{"so01", "ba01", "ch01"}));
    bar->removeFromParentAndCleanup(true);
    EXPECT_EQ(codes(), (std::vector<std::string>{"so01", "ch01"}));
    layer->removeChild(guest);
    layer->removeAllChildrenWithCleanup(true);
    EXPECT_TRUE(codes().empty());
}

TEST_F(ItemLayerTest, StaffFiguresStandOnTheirItemsWithTheirLooks) {
    item("bt01", "bar", 3, 3, 0, 3, 1);
    item("bt02", "bar", 7, 3, 1, 3, 1);
    item("dj01", "sound", 2, 9, 1, 1, 2);
    hireFriend(2, 501, "-2", "调酒师小王");
    hireFriend(3, 502, "-1", "服务员");
    hireFriend(4, 503, "guard_suit", "保安");
    hireFriend(1, 504, "dj_cool", "DJ阿杰");
    const std::vector<StaffFigure> plan = layer->planWorkers();
    // Three default figures for two bars and a desk, then the waiter and the bodyguard, then the
    // hired bartender and DJ. The order is the layer's own: the DJ was hired last, but the
    // bartender was hired first and still comes after the waiter.
    ASSERT_EQ(plan.size(), 7u);
    // Defaults first: both bars and the desk; a bar facing 0 mirrors its bartender.
    EXPECT_EQ(plan[0].look, "jiubao");
    EXPECT_EQ(plan[0].position, engine::Point(-23, 43));
    EXPECT_EQ(plan[0].scaleX, -1);
    EXPECT_EQ(plan[0].z, 0);
    // The second bar faces 1, so its bartender stands at the mirrored x, 23 instead of -23.
    EXPECT_EQ(plan[1].position, engine::Point(23, 43));
    EXPECT_EQ(plan[2].look, "dj");
    EXPECT_EQ(plan[2].position, engine::Point(16, 53));
    EXPECT_EQ(plan[2].z, 2);
    // The waiter and the bodyguard stand on the layer; "-1" gives the post's default look.
    EXPECT_EQ(plan[3].tag, ItemObjectLayer::kWaiterTag);
    EXPECT_EQ(plan[3].look, "fws");
    EXPECT_EQ(plan[3].label, "服务员");
    EXPECT_EQ(plan[4].tag, ItemObjectLayer::kBodyguardTag);
    // A look that is not one of the negative codes is used as it is.
    EXPECT_EQ(plan[4].look, "guard_suit");
    EXPECT_EQ(plan[4].position, GameMap::positionOfTile(engine::Point(1, 0)));  // at the door
    // The hired bartender ("-2": default look) only on the first bar, then the DJ.
    EXPECT_EQ(plan[5].post, 2);
    EXPECT_EQ(plan[5].item->code, "bt01");
    EXPECT_EQ(plan[5].look, "jiubao");
    EXPECT_EQ(plan[5].label, "调酒师小王");
    EXPECT_TRUE(plan[5].hired);
    EXPECT_EQ(plan[5].scaleX, -1);
    EXPECT_EQ(plan[6].look, "dj_cool");
    ASSERT_NE(plan[6].neighbor, nullptr);
    EXPECT_EQ(plan[6].neighbor->id, 504);

    // The first argument chooses the beginning of the name, 1 for "n" and 0 for "v"; the second is
    // the number at its end.
    EXPECT_EQ(ItemObjectLayer::starLook(1, 3), "nsuperstar3");
    EXPECT_EQ(ItemObjectLayer::starLook(0, 2), "vsuperstar2");
    const std::string dancer = ItemObjectLayer::friendLook("-2", 5);
    // Each of the three dancer looks is accepted, as the test does not fix which one comes.
    EXPECT_TRUE(dancer == "lw1" || dancer == "lw2" || dancer == "lw3") << dancer;
    // Taking the bartender off puts the default back on every bar.
    EXPECT_EQ(layer->planDefaultsFor(2).size(), 2u);
    // The bodyguard's post has no default figure, so dismissing him leaves nobody in his place.
    EXPECT_EQ(layer->planDefaultsFor(4).size(), 0u);
}

TEST_F(ItemLayerTest, WithoutBarsStagesOrDesksOnlyTheWaiterAndTheBodyguardAppear) {
    item("ch01", "chair", 2, 2, 0);
    // Three are hired but only two appear: a bartender needs a bar to stand on, while the other
    // two stand on the layer itself.
    hireFriend(2, 501, "-2", "a");
    hireFriend(3, 502, "-2", "b");
    hireFriend(4, 503, "-2", "c");
    const std::vector<StaffFigure> plan = layer->planWorkers();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].look, "fws");
    EXPECT_EQ(plan[1].look, "baoan");
}

TEST_F(ItemLayerTest, TakingStaffOffRemovesOnlyThatPost) {
    // Bare nodes are enough here, because the staff on the layer are found by their tags.
    engine::Node* waiter = engine::Node::create();
    engine::Node* guard = engine::Node::create();
    layer->addChild(waiter, 0, ItemObjectLayer::kWaiterTag);
    layer->addChild(guard, 0, ItemObjectLayer::kBodyguardTag);
    // The notification carries the post as text. The direct call below does the same for the
    // bartender's post and must leave the waiter alone.
    engine::NotificationCenter::getInstance()->postNotification("HIRE_OVER", engine::String::create("4"));
    EXPECT_EQ(layer->getChildByTag(ItemObjectLayer::kBodyguardTag), nullptr);
    EXPECT_NE(layer->getChildByTag(ItemObjectLayer::kWaiterTag), nullptr);
    layer->deleteWorker(engine::String::create("2"));
    EXPECT_NE(layer->getChildByTag(ItemObjectLayer::kWaiterTag), nullptr);
    ItemObject* bar = item("bt01", "bar", 3, 3, 0, 3, 1);
    // A figure at a bar hangs on the item's skin and not on the layer, so stopRole() has to go
    // through the items as well.
    bar->skin()->addChild(engine::Node::create(), 0, ItemObjectLayer::kFigureTag);
    layer->stopRole();
    EXPECT_EQ(layer->getChildByTag(ItemObjectLayer::kWaiterTag), nullptr);
    EXPECT_EQ(bar->skin()->getChildByTag(ItemObjectLayer::kFigureTag), nullptr);
    // Decoration mode brings nobody back.
    Global::instance()->clubMode = 2;
    layer->addRole();
    EXPECT_FALSE(layer->getRoleControll()->isSpawning());
    // Back in mode 1 the same call starts the guests coming again, so it was the mode alone that
    // held them back.
    Global::instance()->clubMode = 1;
    layer->addRole();
    EXPECT_TRUE(layer->getRoleControll()->isSpawning());
}
