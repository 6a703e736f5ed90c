// The older party avatar on a party map: its walk (steps, facing, sequences, depth) with the director stepped, seats through the seated copy, bubbles and the tap.
#include <gtest/gtest.h>

#include <string>

#include "club/Bar.h"
#include "club/Building.h"
#include "data/ConfigLogic.h"
#include "engine/scene/Director.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPersonMenuCell.h"
#include "party_legacy/PartyRoleNode.h"
#include "shell/hub/Global.h"
#include "support/PlayerSession.h"

namespace {

class PartyRoleNodeTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        Global::instance()->ownPlayer.id = 10001;
        bar = engine::adopt(new Bar());
        bar->row = 12;
        bar->col = 10;
        bar->sceneLevel = 1;
        place(1, "ch05", 6, 6, 0);
        place(2, "ch05", 8, 6, 1);
        map = PartyMapLayer::createWith(bar.get());
        director()->getRunningScene()->addChild(map);
    }
    void place(int id, const char* code, int x, int y, int dire) {
        engine::RefPtr<Building> b = engine::adopt(new Building());
        b->id = id;
        b->code = code;
        b->x = x;
        b->y = y;
        b->dire = dire;
        if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code)) b->config = *row;
        bar->builds->addObject(b.get());
    }
    PartyRoleNode* avatar(int uid, const engine::Point& tile) {
        PartyRoleNode* role = PartyRoleNode::createWith("v005");
        role->setTag(uid);
        map->getPartyItemLayer()->addChild(role);
        role->setRoleNodePoint(tile);
        return role;
    }
    static void play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) director()->step(0.05f);
    }
    engine::RefPtr<Bar> bar;
    PartyMapLayer* map = nullptr;
};

}  // namespace

// Each step takes 0.8 s; sideways steps in x face right (mirrored), down in y faces left; the walk ends standing.
TEST_F(PartyRoleNodeTest, WalksItsPathStepByStepAndEndsStanding) {
    PartyRoleNode* role = avatar(20001, engine::Point(2, 2));
    EXPECT_EQ(role->getRoleNodePoint(), engine::Point(2, 2));
    EXPECT_EQ(role->getZOrder(), (2 + 2) * 100 + 2);
    EXPECT_EQ(role->getCurrActionType(), PartyRoleNode::kStanding);

    role->moveToPoint(engine::Point(5, 2));
    EXPECT_EQ(role->getCurrActionType(), PartyRoleNode::kToPoint);
    EXPECT_EQ(role->getSteps().size(), 2u) << "the first of three steps is under way";
    EXPECT_EQ(role->getAnimationName(), "zdx");
    EXPECT_EQ(role->getRoleDirection(), 1);
    EXPECT_EQ(role->getZOrder(), (3 + 2) * 100 + 2);
    play(0.85f);
    EXPECT_EQ(role->getSteps().size(), 1u);
    EXPECT_EQ(role->getRoleNodePoint(), engine::Point(4, 2)) << "the tile the second step reaches";
    EXPECT_EQ(role->getZOrder(), (4 + 2) * 100 + 2);
    play(1.6f);
    EXPECT_EQ(role->getRoleNodePoint(), engine::Point(5, 2));
    EXPECT_EQ(role->getPosition(), PartyRoleNode::reviseItemPosition(engine::Point(5, 2)));
    EXPECT_EQ(role->getCurrActionType(), PartyRoleNode::kStanding);
    EXPECT_EQ(role->getAnimationName(), "zlx");

    role->moveToPoint(engine::Point(5, 1));  // back along y
    EXPECT_EQ(role->getAnimationName(), "zds");
    EXPECT_EQ(role->getRoleDirection(), 1);
    play(0.85f);
    role->moveToPoint(engine::Point(5, 1));  // its own tile: no step, standing at once
    EXPECT_TRUE(role->getSteps().empty());
    EXPECT_EQ(role->getAnimationName(), "zlx");
    EXPECT_EQ(role->getCurrActionType(), PartyRoleNode::kStanding);

    // Going home walks to the door and leaves the map.
    engine::RefPtr<PartyRoleNode> held(role);
    role->goHomeAction();
    EXPECT_NE(role->getChildByTag(PartyRoleNode::kLeaveTag), nullptr);
    play(12);
    EXPECT_EQ(role->getParent(), nullptr);
}

// The seated copy sits on the furniture's picture, mirrored on a turned piece; no free seat leaves it standing.
TEST_F(PartyRoleNodeTest, SitsThroughASeatedCopyAndStandsUp) {
    PartyItemLayer* items = map->getPartyItemLayer();
    PartyItemObject* plain = items->getItemById(1);
    PartyItemObject* turned = items->getItemById(2);
    ASSERT_TRUE(plain && turned);
    PartyRoleNode* first = avatar(20001, engine::Point(5, 5));
    first->setTitleLevel(1);
    first->setRoleName("夜猫子");
    first->setSitdownAction(plain);
    EXPECT_EQ(first->getCurrActionType(), PartyRoleNode::kSeated);
    PartyRoleNode* copy = first->getSeatedCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(copy->getParent(), plain->getPicture() ? plain->getPicture() : plain);
    EXPECT_EQ(copy->getTag(), 20001);
    EXPECT_EQ(copy->getAnimationName(), "zxx");
    EXPECT_EQ(copy->getRoleDirection(), 1) << "the seat faces 1";
    EXPECT_NE(copy->getChildByTag(PartyRoleNode::kTitleTag), nullptr);

    PartyRoleNode* second = avatar(20002, engine::Point(5, 4));
    second->setSitdownAction(plain);  // its one seat is taken
    EXPECT_EQ(second->getCurrActionType(), PartyRoleNode::kStanding);
    EXPECT_EQ(second->getSeatedCopy(), nullptr);
    EXPECT_TRUE(second->isVisible());
    second->setSitdownAction(turned);
    ASSERT_NE(second->getSeatedCopy(), nullptr);
    EXPECT_EQ(second->getSeatedCopy()->getRoleDirection(), 0) << "a turned piece mirrors the seat";

    first->setStandupAction();
    EXPECT_EQ(first->getSeatedCopy(), nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getCurrActionType(), PartyRoleNode::kStanding);
    PartyRoleNode* third = avatar(20003, engine::Point(4, 4));
    third->setSitdownAction(plain);
    EXPECT_NE(third->getSeatedCopy(), nullptr) << "standing up freed the seat";
}

// A bubble grows in 1 s and stays 10 s; a second one replaces the first and starts again.
TEST_F(PartyRoleNodeTest, AChatBubbleGrowsStaysAndIsReplaced) {
    PartyRoleNode* role = avatar(20001, engine::Point(2, 2));
    role->addMessage("晚上好", 0);
    ASSERT_NE(role->getChildByTag(PartyRoleNode::kChatTag), nullptr);
    play(1.05f);
    EXPECT_NEAR(role->getChildByTag(PartyRoleNode::kChatTag)->getScale(), 1, 1e-3);
    play(8);
    role->addMessage("再来一杯", 1);
    play(5);
    EXPECT_NE(role->getChildByTag(PartyRoleNode::kChatTag), nullptr) << "the second bubble has its own 10 s";
    play(6.2f);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kChatTag), nullptr);
}

// A tap on another guest opens the guest menu for that guest on the map; on the own avatar nothing.
TEST_F(PartyRoleNodeTest, ATapOpensTheMenuForOthersOnly) {
    PartyRoleNode* own = avatar(10001, engine::Point(2, 2));
    own->on_click();
    EXPECT_EQ(map->getChildByTag(PartyRoleNode::kMenuTag), nullptr);
    PartyRoleNode* other = avatar(20001, engine::Point(3, 3));
    other->on_click();
    auto* menu = dynamic_cast<PartyPersonMenuCell*>(map->getChildByTag(PartyRoleNode::kMenuTag));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerID(), 20001);
    EXPECT_EQ(menu->getPosition(), other->getPosition());
}
