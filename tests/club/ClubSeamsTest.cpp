// The club's wired routes: a tapped star reaches the player logic, the crowd controller takes the star
// guests and shows their entrance, and a hooligan tap checks stamina, guard and the day's limit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "club/GameMap.h"
#include "club/GameScene.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObjectLayer.h"
#include "club/MapCommand.h"
#include "club/MapRootLayer.h"
#include "club/NewRoleNode.h"
#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "club/RoleValue.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/scene/LabelTTF.h"
#include "shell/widgets/EffectCCBLayer.h"
#include "support/ClubScene.h"
#include "support/PlayerSession.h"

namespace {

class ClubSeamsTest : public PlayerSessionTest {
protected:
    static engine::Dictionary* star(const char* big) {
        auto* params = engine::Dictionary::create();
        for (auto [key, value] : {std::pair{"code", "Ex_NPC_3"}, {"id", "12"}, {"level", "1"}, {"big", big}})
            params->setObject(engine::String::create(value), key);
        return params;
    }

    // Every label text under the node, in tree order.
    static void textsUnder(const engine::Node* node, std::vector<std::string>& texts) {
        if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node)) texts.push_back(label->getString());
        for (engine::Node* child : node->getChildren()) textsUnder(child, texts);
    }
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        textsUnder(engine::Director::getInstance()->getRunningScene(), texts);
        return texts;
    }
    static bool shows(const std::string& text) {
        for (const std::string& shown : shownTexts())
            if (shown == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(ClubSeamsTest, TappedStarPostReachesThePlayerLogic) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    MapCommand::create();
    auto* center = engine::NotificationCenter::getInstance();
    Global::instance()->ownPlayer.res.hp = 50;
    ASSERT_TRUE(exchange([center] { center->postNotification("MapCommand_PLAYER_STAR", star("0")); }));
    ASSERT_EQ(server.requestsNamed("clickStar").size(), 1u);
    EXPECT_EQ(server.requestsNamed("clickStar")[0].params(),
              nlohmann::ordered_json::parse(R"({"code":"Ex_NPC_3","id":"12","level":"1","big":"0"})"));

    // A post without a dictionary names no star; a short stamina stops the tap before it is sent.
    center->postNotification("MapCommand_PLAYER_STAR", engine::String::create("Ex_NPC_3"));
    center->postNotification("MapCommand_PLAYER_STAR");
    Global::instance()->ownPlayer.res.hp = 0;
    center->postNotification("MapCommand_PLAYER_STAR", star("0"));
    director()->step(0);
    EXPECT_EQ(server.requestsNamed("clickStar").size(), 1u);
}

TEST_F(ClubSeamsTest, AGuestsTappedStarReachesThePlayerLogicAndItsRewardsStartFromTheGuest) {
    ASSERT_TRUE(loginAndLoadOwnClub());
    MapCommand::create();
    Global::instance()->ownPlayer.res.hp = 50;
    ItemObjectLayer* items = ItemObjectLayer::create();
    director()->getRunningScene()->addChild(items);
    Global::instance()->itemObjectLayer = items;
    engine::RefPtr<RoleControllLayer> crowd(RoleControllLayer::create());

    // A star guest comes in as a figure at the entrance, registered, its visit begun.
    crowd->createSuper(engine::String::create("Ex_NPC_3"), 2);
    ASSERT_EQ(RoleValue::myValue()->getRoleAray()->count(), 1u);
    auto* guest = dynamic_cast<NewRoleNode*>(RoleValue::myValue()->getRoleAray()->objectAtIndex(0));
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getParent(), items);
    EXPECT_EQ(guest->getPosition(), GameMap::positionOfTile(NewRoleNode::kEntranceTile));
    EXPECT_EQ(guest->getNPCCode(), "Ex_NPC_3");
    EXPECT_EQ(guest->getLevel(), 2);
    EXPECT_EQ(guest->getSerialNumber(), 1);
    EXPECT_EQ(guest->getRoleType(), RoleTypeSpecial);

    guest->setServedCount(1);
    guest->addStar(engine::Point(0, 90));
    ASSERT_TRUE(exchange([guest] { guest->openStar(guest->getChildByTag(NewRoleNode::kStarButtonTag)); }));
    ASSERT_EQ(server.requestsNamed("clickStar").size(), 1u);
    EXPECT_EQ(server.requestsNamed("clickStar")[0].params(),
              nlohmann::ordered_json::parse(R"({"code":"Ex_NPC_3","level":"2","id":"1","big":"0"})"));

    // The rewards of that serial number start from the guest; of one that has left, from the centre.
    guest->setPosition(engine::Point(300, 200));
    crowd->removeAllChildrenWithCleanup(true);  // the pick-ups of the reply above
    auto reward = [](const char* id) {
        auto* r = engine::Dictionary::create();
        auto* res = new PlayerRes();
        res->xp = 5;
        r->setObject(res, "res");
        res->release();
        r->setObject(engine::String::create(id), "id");
        return r;
    };
    const struct {
        const char* id;
        engine::Point from;
    } cases[] = {{"1", {300, 200}}, {"77", crowd->convertToNodeSpace(engine::Point(512, 384))}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Random::scriptNext({10, 5});  // no spread
        crowd->openStar(reward(c.id));
        std::vector<PickUpItem*> flying = childrenOf<PickUpItem>(crowd.get());
        ASSERT_FALSE(flying.empty());
        EXPECT_EQ(flying.back()->getPosition(), engine::Point(c.from.x, c.from.y - 20));
        crowd->removeAllChildrenWithCleanup(true);
    }
    RoleValue::myValue()->deleteAllRole();
    Global::instance()->itemObjectLayer = nullptr;
}

TEST_F(ClubSeamsTest, CrowdControllerTakesTheStarGuestsAndShowsTheirEntrance) {
    PlayerLogic* logic = PlayerLogic::create();
    engine::RefPtr<RoleControllLayer> crowd(RoleControllLayer::create());
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(logic->getCreateSuperCustomer(), crowd.get());

    struct Case {
        const char* code;
        const char* effect;
    };
    const Case cases[] = {{"Ex_NPC_1", "star_1.ccbi"}, {"Ex_NPC_2", "star_2.ccbi"}, {"Ex_NPC_3", "star_3.ccbi"},
                          {"Ex_NPC_4", "star_4.ccbi"}, {"Ex_NPC_5", "star_5.ccbi"}, {"Ex_NPC_9", "star_1.ccbi"},
                          {"", "star_1.ccbi"}};
    for (const Case& c : cases) EXPECT_STREQ(RoleControllLayer::entranceEffectOf(c.code), c.effect) << c.code;

    // Without a club on screen the guest is counted and nothing is opened.
    Global* hub = Global::instance();
    crowd->createSuper(engine::String::create("Ex_NPC_2"), 1);
    EXPECT_EQ(hub->starGuestCount, 1);
    EXPECT_EQ(platform::sentMessages().back().name, "vibrate");

    // With the club scene shown the entrance effect goes on its map and leaves after its lifetime.
    testsupport::ClubScene record;
    engine::RefPtr<GameScene> club(testsupport::ClubScene::make());
    director()->replaceScene(club.get());
    director()->step(0);
    ASSERT_EQ(hub->gameScene, club.get());
    crowd->createSuper(engine::String::create("Ex_NPC_4"), 2);
    EXPECT_EQ(hub->starGuestCount, 2);
    // The effect goes on the club's map, which moves with it.
    engine::Node* map = club->getMapRoot();
    ASSERT_NE(map, nullptr);
    std::vector<EffectCCBLayer*> effects = childrenOf<EffectCCBLayer>(map);
    ASSERT_EQ(effects.size(), 1u);
    step(EffectCCBLayer::kLifetime + 0.1f);
    EXPECT_TRUE(childrenOf<EffectCCBLayer>(map).empty());

    // A controller that goes leaves the slot; one that no longer holds it leaves the new holder alone.
    engine::RefPtr<RoleControllLayer> second(RoleControllLayer::create());
    EXPECT_EQ(logic->getCreateSuperCustomer(), second.get());
    crowd = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(logic->getCreateSuperCustomer(), second.get());
    second = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(logic->getCreateSuperCustomer(), nullptr);
}

TEST_F(ClubSeamsTest, HooliganTapChecksStaminaGuardAndTheDaysLimitInOrder) {
    struct Case {
        const char* name;
        bool guide;
        int hp;
        bool guard;
        int vip;  // VIP 0 allows 3 chases a day, 1 allows 4; 99 has no row
        int hitTimes;
        bool chases;
        const char* box;  // "" when none
    };
    const Case cases[] = {
        {"no stamina", false, 0, true, 0, 0, false, "体力不足，无法驱赶流氓"},
        {"no bodyguard", false, 5, false, 0, 0, false, "没有保安无法驱赶流氓，是否雇佣保安？"},
        {"limit reached", false, 5, true, 0, 3, false, "今日打流氓次数已满，无法驱赶流氓"},
        {"below the limit", false, 5, true, 0, 2, true, ""},
        {"a higher VIP level allows more", false, 5, true, 1, 3, true, ""},
        {"a VIP level without its row allows none", false, 5, true, 99, 0, false, "今日打流氓次数已满，无法驱赶流氓"},
        {"the guide skips stamina and guard", true, 0, false, 0, 0, true, ""},
        {"the guide keeps the limit", true, 0, false, 0, 3, false, "今日打流氓次数已满，无法驱赶流氓"},
    };
    Global* hub = Global::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildrenWithCleanup(true);
        hub->inGuide = c.guide;
        hub->ownPlayer.res.hp = c.hp;
        hub->ownPlayer.vip = c.vip;
        hub->ownPlayer.res.hitTimes = c.hitTimes;
        auto* post = engine::Dictionary::create();
        post->setObject(engine::String::create(c.guard ? "10002" : "-1"), "id");
        hub->employeeTable = engine::Dictionary::create();
        hub->employeeTable->setObject(post, 4);
        EXPECT_EQ(HoodlumNPC::mayChase(), c.chases);
        for (const char* text :
             {"体力不足，无法驱赶流氓", "没有保安无法驱赶流氓，是否雇佣保安？", "今日打流氓次数已满，无法驱赶流氓"}) {
            EXPECT_EQ(shows(text), std::string(text) == c.box) << text;
        }
    }
    // Stamina short outside the guide: the item logic's stamina offer comes with the refusal.
    hub->inGuide = false;
    hub->ownPlayer.res.hp = 0;
    scene()->removeAllChildrenWithCleanup(true);
    HoodlumNPC::mayChase();
    EXPECT_TRUE(shows("体力不足！是否通过购买道具来补充体力？"));
}
