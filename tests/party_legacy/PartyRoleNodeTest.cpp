// The older party avatar on a party map: its walk (steps, facing, sequences, depth) with the director stepped, seats through the seated copy, a drink in hand, the dance invitation, bubbles and the tap.
#include <gtest/gtest.h>

#include <string>

#include "club/Bar.h"
#include "club/Building.h"
#include "data/ConfigLogic.h"
#include "drinks/DrinkSprite.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartyPersonMenuCell.h"
#include "party/PartyVoiceChatFrame.h"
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
    play(10.9f);
    EXPECT_NE(role->getChildByTag(PartyRoleNode::kChatTag), nullptr) << "the second bubble has its own 1 s + 10 s";
    play(0.2f);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kChatTag), nullptr);
}

// One step each way: the sequence and facing of each of the four directions.
TEST_F(PartyRoleNodeTest, EachOfTheFourStepsHasItsSequenceAndFacing) {
    struct Case {
        engine::Point to;
        const char* sequence;
        int direction;
    };
    const Case cases[] = {
        {{4, 3}, "zdx", 1},  // x up
        {{2, 3}, "zds", 0},  // x down
        {{3, 4}, "zdx", 0},  // y up: walking down the screen
        {{3, 2}, "zds", 1},  // y down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        PartyRoleNode* role = avatar(20001, engine::Point(3, 3));
        role->setRoleDirection(c.direction == 0 ? 1 : 0);
        role->moveToPoint(c.to);
        EXPECT_EQ(role->getAnimationName(), c.sequence);
        EXPECT_EQ(role->getRoleDirection(), c.direction);
        EXPECT_FLOAT_EQ(role->getChildByTag(PartyRoleNode::kFigureTag)->getScaleX(), c.direction == 0 ? 1.0f : -1.0f);
        role->removeFromParent();
    }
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

// A drink in hand goes with the avatar onto its seated copy and back, keeping the time it has been held;
// a seat given by index takes no drink along.
TEST_F(PartyRoleNodeTest, ADrinkInHandMovesWithTheSeatAndBack) {
    PartyItemObject* plain = map->getPartyItemLayer()->getItemById(1);
    ASSERT_NE(plain, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sceneui.plist");  // the bubble's frame
    PartyRoleNode* role = avatar(20001, engine::Point(5, 5));
    role->setDrinkAction(300001);
    auto* drink = dynamic_cast<DrinkSprite*>(role->getChildByTag(PartyRoleNode::kDrinkTag));
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->getFrameName(), "pd_champagne.png");
    play(2);
    role->setSitdownAction(plain);
    ASSERT_NE(role->getSeatedCopy(), nullptr);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kDrinkTag), nullptr);
    auto* seated = dynamic_cast<DrinkSprite*>(role->getSeatedCopy()->getChildByTag(PartyRoleNode::kDrinkTag));
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(seated->getFrameName(), "pd_champagne.png");
    EXPECT_NEAR(seated->getElapsed(), 2, 0.06);
    play(1);
    role->setStandupAction();
    auto* back = dynamic_cast<DrinkSprite*>(role->getChildByTag(PartyRoleNode::kDrinkTag));
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->getElapsed(), 3, 0.06);
    play(2.2f);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kDrinkTag), nullptr) << "gone after its five seconds";

    role->setDrinkAction(999999);  // no such party drink
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kDrinkTag), nullptr);
    role->setDrinkAction(300001);
    role->setSitdownActionToActConfig(plain, 7);  // no such seat
    EXPECT_EQ(role->getCurrActionType(), PartyRoleNode::kStanding);
    role->setSitdownActionToActConfig(plain, 0);
    ASSERT_NE(role->getSeatedCopy(), nullptr);
    EXPECT_NE(role->getChildByTag(PartyRoleNode::kDrinkTag), nullptr) << "the drink stays with the avatar";
    EXPECT_EQ(role->getSeatedCopy()->getChildByTag(PartyRoleNode::kDrinkTag), nullptr);
}

// A dance invitation gets a seated guest up (freeing the seat) or stops a walk, then faces its dance.
TEST_F(PartyRoleNodeTest, ADanceInvitationStandsUpOrStopsAndDances) {
    PartyItemObject* plain = map->getPartyItemLayer()->getItemById(1);
    PartyRoleNode* seated = avatar(20001, engine::Point(5, 5));
    seated->setSitdownAction(plain);
    ASSERT_NE(seated->getSeatedCopy(), nullptr);
    seated->actionInviteDance(1);
    EXPECT_EQ(seated->getSeatedCopy(), nullptr);
    EXPECT_TRUE(seated->isVisible());
    EXPECT_EQ(seated->getCurrActionType(), PartyRoleNode::kStanding);
    EXPECT_EQ(seated->getAnimationName(), "tw2s");
    EXPECT_EQ(seated->getRoleDirection(), 1);
    PartyRoleNode* next = avatar(20002, engine::Point(4, 4));
    next->setSitdownAction(plain);
    EXPECT_NE(next->getSeatedCopy(), nullptr) << "the invitation freed the seat";

    PartyRoleNode* walker = avatar(20003, engine::Point(2, 2));
    walker->moveToPoint(engine::Point(2, 6));
    ASSERT_FALSE(walker->getSteps().empty());
    walker->actionInviteDance(0);
    EXPECT_TRUE(walker->getSteps().empty());
    EXPECT_EQ(walker->getAnimationName(), "tw2x");
    EXPECT_EQ(walker->getRoleDirection(), 0);
    const engine::Point stopped = walker->getPosition();
    play(2);
    EXPECT_EQ(walker->getPosition(), stopped) << "the walk stopped";
}

// The voice bubble stands over the avatar and its seated copy, and goes after its 1 s and 10 s.
TEST_F(PartyRoleNodeTest, AVoiceBubbleShowsOnTheAvatarAndItsCopy) {
    PartyRoleNode* role = avatar(20001, engine::Point(5, 5));
    role->addMessage("晚上好", 0);
    role->setSitdownAction(map->getPartyItemLayer()->getItemById(1));
    ASSERT_NE(role->getSeatedCopy(), nullptr);
    role->addVoice("阿杰", 3.0f);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kChatTag), nullptr) << "the voice bubble clears the chat";
    EXPECT_NE(dynamic_cast<PartyVoiceChatFrame*>(role->getChildByTag(PartyRoleNode::kVoiceTag)), nullptr);
    EXPECT_NE(dynamic_cast<PartyVoiceChatFrame*>(role->getSeatedCopy()->getChildByTag(PartyRoleNode::kVoiceTag)),
              nullptr);
    play(11.2f);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kVoiceTag), nullptr);

    // A voice still playing when its 10 s are up is hidden, not removed.
    role->addVoice("阿杰", 3.0f);
    auto* frame = dynamic_cast<PartyVoiceChatFrame*>(role->getChildByTag(PartyRoleNode::kVoiceTag));
    ASSERT_NE(frame, nullptr);
    frame->setVoice("阿杰", 30.0f, true);
    frame->on_btn_VoiceButton();
    ASSERT_TRUE(frame->isPlaying());
    play(11.2f);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kVoiceTag), frame);
    EXPECT_FALSE(frame->isVisible());

    // A new bubble over a voice still playing: the new one alone holds the tag and goes after its 10 s,
    // the old one plays on hidden until its end brings the music back.
    role->addVoice("小美", 3.0f);
    auto* next = dynamic_cast<PartyVoiceChatFrame*>(role->getChildByTag(PartyRoleNode::kVoiceTag));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, frame);
    EXPECT_EQ(childrenOf<PartyVoiceChatFrame>(role).size(), 2u);
    EXPECT_TRUE(frame->isPlaying());
    play(11.2f);
    EXPECT_EQ(role->getChildByTag(PartyRoleNode::kVoiceTag), nullptr) << "the new bubble's 10 s";
    ASSERT_EQ(childrenOf<PartyVoiceChatFrame>(role).size(), 1u);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    play(10.0f);
    EXPECT_TRUE(childrenOf<PartyVoiceChatFrame>(role).empty()) << "the old voice ended";
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
}
