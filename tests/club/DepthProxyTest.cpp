// The depth-sorting records: what each factory takes from its source and the order the shared sort gives
// a table of overlapping footprints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/Building.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/TmpNode.h"
#include "engine/scene/Node.h"
#include "party/PartyItemObject.h"
#include "party/PartyRole.h"
#include "support/HubTest.h"

namespace {

// A figure of the crowd as the records see it: a node with its tile operation.
struct Walker : engine::Node {
    engine::Point at;
    engine::Point getWaiterPoint() const { return at; }
};

class DepthProxyTest : public HubTest {
protected:
    static ItemObject* item(int x, int y, int cols, int rows) {
        ItemObject* it = ItemObject::create();
        it->tile = engine::Point(static_cast<float>(x), static_cast<float>(y));
        it->footprintCols = cols;
        it->footprintRows = rows;
        return it;
    }
    // A party guest standing on that tile.
    static TmpNode* walker(int x, int y) {
        Player guest;
        guest.id = 30000 + x * 100 + y;
        guest.nickname = "guest";
        PartyRole* role = PartyRole::create(guest);
        role->setRolePoint(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        return TmpNode::createWithPartyRole(role);
    }
};

}  // namespace

TEST_F(DepthProxyTest, FactoriesTakeTileFootprintKindAndNode) {
    ItemObject* chair = item(4, 6, 2, 3);
    TmpNode* p = TmpNode::createWithItem(chair);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, TmpNode::kFurniture);
    EXPECT_EQ(p->tile, engine::Point(4, 6));
    EXPECT_EQ(p->footprint, engine::Size(2, 3));
    EXPECT_EQ(p->getMNode(), chair);

    auto* figure = new Walker();
    figure->autorelease();
    figure->at = engine::Point(3, 8);
    for (TmpNode* patrol : {TmpNode::createWithWaiter(figure), TmpNode::createWithHoolum(figure)}) {
        EXPECT_EQ(patrol->kind, TmpNode::kPatrol);
        EXPECT_EQ(patrol->tile, engine::Point(3, 8));
        EXPECT_EQ(patrol->footprint, engine::Size(1, 1));
        EXPECT_EQ(patrol->getMNode(), figure);
    }
    TmpNode* guest = walker(3, 8);
    EXPECT_EQ(guest->kind, TmpNode::kWalker);
    EXPECT_NE(dynamic_cast<PartyRole*>(guest->getMNode()), nullptr);
    // A 1 by 1 footprint: the key is the figure's own tile's.
    EXPECT_EQ(guest->depthKey(10, 10), Global::getValue(3, 8, 10, 10));
    EXPECT_EQ(TmpNode::createWithItem(nullptr), nullptr);
    // The hooligan's own class reads through the same tile operation.
    EXPECT_EQ(TmpNode::createWithHoolum(static_cast<HoodlumNPC*>(nullptr)), nullptr);
}

TEST_F(DepthProxyTest, APartyItemIsAWalkerWhoseFootprintFollowsItsFacing) {
    struct Case {
        int dire;
        engine::Size footprint;
    } cases[] = {{1, {2, 3}}, {0, {3, 2}}, {2, {3, 2}}};
    for (const Case& c : cases) {
        auto* record = new Building();
        record->autorelease();
        record->x = 5;
        record->y = 7;
        record->dire = c.dire;
        record->config.width = 2;
        record->config.height = 3;
        PartyItemObject* sofa = PartyItemObject::create(record);
        TmpNode* p = TmpNode::createWithPartyItem(sofa);
        EXPECT_EQ(p->kind, TmpNode::kWalker) << c.dire;
        EXPECT_EQ(p->tile, engine::Point(5, 7)) << c.dire;
        EXPECT_EQ(p->footprint, c.footprint) << c.dire;
    }
}

TEST_F(DepthProxyTest, SortOrdersByFarCornerThenFurnitureByOverlap) {
    // On a 10 by 10 map. "long" covers x 5, y 0..3: its far corner (5, 0) keys it before "small" at
    // (4, 2), which stands beside its back half and so goes before it. The walker on the same tile as
    // "small" and the party-room item of the same shape keep their key order: they do not join the pass.
    struct Row {
        const char* name;
        int x, y, cols, rows;
        bool furniture;
    } table[] = {
        {"long", 5, 3, 1, 4, true},  {"small", 4, 2, 1, 1, true}, {"walker", 4, 2, 1, 1, false},
        {"back", 0, 0, 1, 1, true},  {"front", 9, 9, 2, 2, true}, {"wide", 3, 7, 3, 1, true},
        {"under", 2, 6, 1, 1, true},
    };
    std::vector<TmpNode*> proxies;
    std::vector<std::string> names;
    for (const Row& r : table) {
        proxies.push_back(r.furniture ? TmpNode::createWithItem(item(r.x, r.y, r.cols, r.rows)) : walker(r.x, r.y));
        names.emplace_back(r.name);
    }
    auto nameOf = [&](const TmpNode* p) {
        for (std::size_t i = 0; i < proxies.size(); ++i)
            if (proxies[i] == p) return names[i];
        return std::string("?");
    };
    std::vector<std::string> order;
    for (TmpNode* p : TmpNode::sortForDepth(proxies, 10, 10)) order.push_back(nameOf(p));
    // Keys (diagonal, then x): back, long, small, walker, wide (1, 7), under (2, 6), front. "under" shares
    // x with "wide" and stands at a smaller y, so it too goes before it.
    const std::vector<std::string> expected = {"back", "small", "long", "walker", "under", "wide", "front"};
    EXPECT_EQ(order, expected);
}

TEST_F(DepthProxyTest, FurnitureMovesBeforeTheFirstPieceItLiesBehind) {
    // "tall" (x 6, y 2..5) keys before "beside" at (5, 4): diag 8 against 9; "beside" shares y with it and
    // has the smaller x, so it is drawn first. "rug", at the back corner, comes first of all.
    std::vector<TmpNode*> proxies = {TmpNode::createWithItem(item(6, 5, 1, 4)),
                                     TmpNode::createWithItem(item(5, 4, 1, 1)),
                                     TmpNode::createWithItem(item(1, 1, 2, 2))};
    const std::vector<TmpNode*> order = TmpNode::sortForDepth(proxies, 12, 12);
    EXPECT_EQ(order, (std::vector<TmpNode*>{proxies[2], proxies[1], proxies[0]}));
    EXPECT_TRUE(TmpNode::liesBehind(*proxies[1], *proxies[0]));
    EXPECT_FALSE(TmpNode::liesBehind(*proxies[0], *proxies[1]));
    // Overlapping tiles (a misplaced piece) put neither behind the other.
    TmpNode* onTop = TmpNode::createWithItem(item(6, 4, 1, 1));
    EXPECT_FALSE(TmpNode::liesBehind(*onTop, *proxies[0]));
    EXPECT_FALSE(TmpNode::liesBehind(*proxies[0], *onTop));
}

TEST_F(DepthProxyTest, TheItemLayersSortGivesZFromAThousand) {
    ItemObjectLayer* layer = ItemObjectLayer::create();
    Global::instance()->mapRows = 10;
    Global::instance()->mapColumns = 10;
    ItemObject* longOne = item(5, 3, 1, 4);
    ItemObject* small = item(4, 2, 1, 1);
    ItemObject* back = item(0, 0, 1, 1);
    layer->addChild(longOne);
    layer->addChild(small);
    layer->addChild(back);
    layer->reorderItemVec();
    EXPECT_EQ(back->getZOrder(), 1000);
    EXPECT_EQ(small->getZOrder(), 1001);
    EXPECT_EQ(longOne->getZOrder(), 1002);
}
