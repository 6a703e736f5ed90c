// Hooligans in the own club and the drive-away game: wandering, the tap, the pops at their pace, hits,
// the judged score, the one result request and its box, and the ways a game ends without a result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "club/DefendMessage.h"
#include "club/DefendSprite.h"
#include "club/GameMap.h"
#include "club/HoodlumNPC.h"
#include "club/ItemObjectLayer.h"
#include "club/MsgBoxMiniGame.h"
#include "club/PartyDefendLayer.h"
#include "club/RoleControllLayer.h"
#include "club/RoleNode.h"
#include "data/ItemObj.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "platform/PlatformChannel.h"
#include "support/ClubFixture.h"
#include "support/TouchCatcher.h"

namespace {

// Level 0 allows three drive-offs, the 3 behind the "1 / 3" and the remaining chances checked
// below.
constexpr const char* kBundle = R"({
  "vip": [{"lv": "0", "fightTime": "3"}],
  "scene": [{"level": "1", "col": "10", "row": "10", "unlock": "1", "degree": "0", "coins": "0", "x": "0", "y": "0", "add": "0", "name": "a"}]
})";

// The game needs both the clock and the director's steps, so the fixture holds the clock and
// tick() moves the two together. Requests are answered by the scripted server, and the tests then
// wait with settle(). Figures, free places and boxes are read straight from the open layer.
class HooliganGameTest : public ClubFixture {
protected:
    void SetUp() override {
        ClubFixture::SetUp();
        ASSERT_TRUE(loadConfig(kBundle));
        // From here the clock moves only through advanceMillis(), so pops and the end of the game
        // fall on known ticks.
        engine::Clock::setFixedMillis(5'000'000);
        Global* hub = Global::instance();
        hub->ownPlayer.res.hp = 10;
        hub->ownPlayer.vip = 0;
        auto* guard = engine::Dictionary::create();
        guard->setObject(engine::String::create("10002"), "id");
        hub->employeeTable = engine::Dictionary::create();
        // The key is the post; 4 is the bodyguard's.
        hub->employeeTable->setObject(guard, 4);
    }
    void TearDown() override {
        // The scripted draws and the fixed clock are global, so they are undone here, or what is
        // left of them would reach the next test.
        engine::Random::clearScript();
        engine::Clock::useRealClock();
        ClubFixture::TearDown();
    }

    // One game tick: the clock and the director move 0.1 s together.
    void tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            engine::Clock::advanceMillis(100);
            step(0.1f);
        }
    }
    // Steps until the result request has been answered and handled.
    bool answered() {
        return deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    }
    // Null when no game is open, which the tests use to see that a game has closed. The layer is
    // found only as a direct child of the running scene.
    static PartyDefendLayer* game() {
        return findIn<PartyDefendLayer>(engine::Director::getInstance()->getRunningScene());
    }
    // Gives the first direct child of the type and does not search deeper. A null node gives null,
    // so game() also works with no running scene.
    template <class T>
    static T* findIn(engine::Node* node) {
        if (!node) return nullptr;
        for (engine::Node* child : node->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Figures carry the tags 1 to 7 in the content node, the hidden templates 101 to 107. The
    // result is null if the tag is missing or belongs to another kind of node.
    static DefendSprite* figure(PartyDefendLayer* layer, int place) {
        return dynamic_cast<DefendSprite*>(layer->getContent()->getChildByTag(place));
    }
    // Counts every result request since the test began, so tests with several cases take the count
    // before each one and wait for one more.
    std::size_t results() const { return server.requestsNamed("playGame").size(); }
    // The card goes into the own player's items, where the game's card button looks for it.
    static void ownCards(int count) {
        PlayerLogic* logic = PlayerLogic::create();
        ItemObj* card = ItemObj::createForCode("item26", kOwnId);
        card->addNum(count);
        logic->putItem(card);
    }
};

}  // namespace

TEST_F(HooliganGameTest, HooliganStartsOnAFreeTileWandersAndStopsWhenNoneIsLeft) {
    showClub();
    GameMap* map = Global::instance()->gameMap;
    ASSERT_NE(map, nullptr);
    // Row then column are drawn: (column 3, row 2) is blocked, (column 5, row 4) is free.
    map->floorGrid[3][2] = GameMap::kFloorFurniture;
    // The six draws are three pairs of row and column: (2, 3) is refused, (4, 5) becomes the start
    // tile and (6, 7) the goal of the first walk. The grid is indexed the other way round, column
    // first.
    engine::Random::scriptNext({2, 3, 4, 5, 6, 7});
    engine::RefPtr<HoodlumNPC> hooligan(HoodlumNPC::create("lm.ccbi", false));
    ASSERT_NE(hooligan, nullptr);
    Global::instance()->itemObjectLayer->addChild(hooligan.get());
    // The point is (column, row), so the drawn pair 4, 5 reads as (5, 4).
    EXPECT_EQ(hooligan->getWaiterPoint(), engine::Point(5, 4));
    // Its first walk was drawn too: row 6, column 7.
    ASSERT_NE(hooligan->getWalker(), nullptr);
    EXPECT_FALSE(hooligan->getWalker()->isIdle());
    ASSERT_NE(hooligan->getWalker()->getRoot()->getChildByTag(HoodlumNPC::kBodyTag), nullptr);
    EXPECT_NE(
        hooligan->getWalker()->getRoot()->getChildByTag(HoodlumNPC::kBodyTag)->getChildByTag(HoodlumNPC::kButtonTag),
        nullptr);

    // The guide's hooligan stands on (0, 1) whatever the draws.
    engine::RefPtr<HoodlumNPC> guide(HoodlumNPC::create("lm.ccbi", true));
    EXPECT_EQ(guide->getWaiterPoint(), engine::Point(0, 1));

    // A club all furniture: no endless draw; it comes on (0, 1) and stands.
    for (auto& column : map->floorGrid) std::fill(column.begin(), column.end(), GameMap::kFloorFurniture);
    engine::RefPtr<HoodlumNPC> stuck(HoodlumNPC::create("lm.ccbi", false));
    ASSERT_NE(stuck, nullptr);
    EXPECT_EQ(stuck->getWaiterPoint(), engine::Point(0, 1));
    EXPECT_FALSE(stuck->isWandering());
    // One that was walking stops at its next draw instead of trying every frame.
    hooligan->moveEnd(hooligan->getWalker());
    step(HoodlumNPC::kRestSeconds + 0.1f);
    EXPECT_FALSE(hooligan->isWandering());
}

TEST_F(HooliganGameTest, TapTakesTheHooliganOffTheMapAndOpensTheGameOverTheClub) {
    showClub();
    ItemObjectLayer* items = Global::instance()->itemObjectLayer;
    ASSERT_NE(items, nullptr);
    // The first hooligan of a new club gets the base tag itself.
    items->getRoleControll()->addHoodlum();
    auto* hooligan = dynamic_cast<HoodlumNPC*>(items->getChildByTag(RoleControllLayer::kHoodlumTagBase));
    ASSERT_NE(hooligan, nullptr);

    // Today's drive-offs used up: it stays and no game opens.
    Global::instance()->ownPlayer.res.hitTimes = 3;
    hooligan->onClickHoolum(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(items->getChildByTag(RoleControllLayer::kHoodlumTagBase), hooligan);
    EXPECT_EQ(game(), nullptr);

    Global::instance()->ownPlayer.res.hitTimes = 1;
    hooligan->onClickHoolum(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(items->getChildByTag(RoleControllLayer::kHoodlumTagBase), nullptr);
    PartyDefendLayer* layer = game();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(Global::instance()->isMiniGame());
    EXPECT_EQ(layer->getChanceLabel()->getString(), "2");
    EXPECT_EQ(layer->getScoreLabel()->getString(), "0");
    EXPECT_EQ(layer->getTimeLabel()->getString(), "00:00:30");
    EXPECT_TRUE(layer->getCardButton()->isEnabled());
    // The seven figures stand in for the places, whose templates are kept hidden under 101 to 107.
    for (int place = 1; place <= PartyDefendLayer::kPlaces; ++place) {
        ASSERT_NE(figure(layer, place), nullptr) << place;
        EXPECT_EQ(figure(layer, place)->getState(), DefendSprite::kHidden);
        EXPECT_FALSE(layer->getContent()->getChildByTag(100 + place)->isVisible());
    }
    // The shared array lists the free places; before the first pop all seven are in it.
    EXPECT_EQ(PartyDefendLayer::animSpriteArr->count(), 7u);
    // The club below gets no touch while the game is open.
    testsupport::TouchCatcher* below = testsupport::TouchCatcher::create(2);
    director()->getRunningScene()->addChild(below);
    step(0);
    engine::InputDriver::tap(5, 5);
    EXPECT_EQ(below->began, 0);
}

// The test works out the pace for itself on each tick and compares it with the layer. It scripts
// the draws just before a pop is due, so the number of figures and their kinds are known.
TEST_F(HooliganGameTest, FiguresPopFromTheSevenPlacesAtTheRisingPace) {
    PartyDefendLayer* layer = PartyDefendLayer::open();
    ASSERT_NE(layer, nullptr);
    step(0);
    int pops = 0, lastShown = 0;
    int previousPop = 0;
    bool waiterNext = false;
    // 325 ticks are 32.5 s: the 30 s of play and 2.5 s more, in which nothing may pop.
    for (int t = 1; t <= 30 * 10 + 25; ++t) {
        const int e = t * 100;
        const int s = e / 1000;
        // The wait shrinks by 0.03 s with each full second, from 1.6 s at the start to 0.73 s in
        // second 29. The comparison below turns it into milliseconds: from a last pop at 0, tick
        // 1600 lies in second 1 with a wait of 1570 ms, so a pop is due, while tick 1500 is still
        // too early.
        const int interval = 160 - 3 * s;  // hundredths of a second
        const bool due = s < 30 && e - layer->getLastPop() > interval * 10;
        // The limit grows with time: 1 in second 0, 2 in seconds 1 to 10, 3 in 11 to 20 and 4 from
        // 21 on.
        const int most = static_cast<int>(std::ceil(s / 10.0) + 1);
        // Read before the tick, because the pop itself takes places out of the array.
        const unsigned int free = PartyDefendLayer::animSpriteArr->count();
        if (due) {
            // The most figures the pace allows, each from the first free place, kinds by turns.
            engine::Random::scriptNext({static_cast<std::uint32_t>(most - 1)});
            for (int i = 0; i < most; ++i) {
                // Three draws for each figure: 0 takes the first free place, then 33 makes a
                // hooligan and 32 a waiter.
                engine::Random::scriptNext({0, waiterNext ? 32u : 33u, 0});
                waiterNext = !waiterNext;
            }
        }
        tick();
        // When fewer places are free than figures allowed, some scripted draws are left over; they
        // must not feed the next tick.
        engine::Random::clearScript();
        // Both counters only add up over the game, so the difference to the last tick is what
        // popped in this one.
        const int shown = layer->getHooligansShown() + layer->getWaitersShown();
        if (due) {
            ++pops;
            SCOPED_TRACE("pop at " + std::to_string(e) + " ms");
            EXPECT_EQ(layer->getLastPop(), e);
            // A pop is cut short when places run out: with 4 allowed and 2 free, 2 come up.
            EXPECT_EQ(shown - lastShown, std::min<int>(most, static_cast<int>(free)));
            // The first pop has no earlier one to measure from.
            if (pops > 1) {
                EXPECT_GT(e - previousPop, interval * 10);
            }
            previousPop = e;
        } else {
            EXPECT_EQ(shown, lastShown) << "no pop due at " << e << " ms";
        }
        lastShown = shown;
    }
    // 1.6 s apart at first, 0.7 s near the end: a few dozen pops, none after the time is up.
    EXPECT_GT(pops, 20);
    EXPECT_GT(layer->getHooligansShown(), 0);
    EXPECT_GT(layer->getWaitersShown(), 0);
    EXPECT_EQ(layer->getTimeLabel()->getString(), "00:00:00");
    // The card could be used in the first half only.
    EXPECT_FALSE(layer->getCardButton()->isEnabled());
}

TEST_F(HooliganGameTest, GuideGameLastsTenSecondsAndStartsWhenTheGuideSaysSo) {
    // Set before open(), since the length of the game and the state of the card button depend on
    // it.
    Global::instance()->inGuide = true;
    PartyDefendLayer* layer = PartyDefendLayer::open();
    ASSERT_NE(layer, nullptr);
    step(0);
    EXPECT_EQ(PartyDefendLayer::gameSeconds(), 10);
    EXPECT_FALSE(layer->getCardButton()->isEnabled());
    // Three seconds pass without the start notice: the layer must stand still, and this time must
    // not count towards the ten seconds.
    tick(30);
    EXPECT_FALSE(layer->isRunning());
    EXPECT_EQ(layer->getHooligansShown() + layer->getWaitersShown(), 0);
    engine::NotificationCenter::getInstance()->postNotification("GUIDE_DEFEND_GAMESTART");
    // 12.5 s, enough for the ten seconds of play and the two that follow before the game is over.
    tick(125);
    // Over at 12 s: the guide's scripted result, always a win, and no request.
    EXPECT_TRUE(layer->isGameOver());
    EXPECT_TRUE(layer->isWon());
    EXPECT_EQ(results(), 0u);

    // The guide's result box answers; the game goes and the guide hears of it.
    watch("GUIDE_SMALL_GAMEOVER");
    engine::NotificationCenter::getInstance()->postNotification("DEFEND_CALLBACK_OK");
    step(0);
    EXPECT_EQ(game(), nullptr);
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_FALSE(Global::instance()->isMiniGame());
}

TEST_F(HooliganGameTest, TapsCountOnceWhileUpHooligansGainWaitersCost) {
    PartyDefendLayer* layer = PartyDefendLayer::open();
    ASSERT_NE(layer, nullptr);
    step(0);
    // No pops of its own: only the two figures below come up.
    layer->unschedule(schedule_selector(PartyDefendLayer::run));
    DefendSprite* waiter = figure(layer, 1);
    DefendSprite* hooligan = figure(layer, 3);
    // Hidden figures take no hit.
    tapNode(waiter);
    EXPECT_EQ(layer->getScore(), 0);

    // Only two draws here, the kind first: the place is passed in, so it is not drawn.
    engine::Random::scriptNext({32, 0});  // a waiter
    layer->setSpriteAction(1);
    engine::Random::scriptNext({33, 0});  // a hooligan
    layer->setSpriteAction(3);
    // Six ticks bring the figures fully up; a tap before that might not count.
    tick(6);  // risen
    tapNode(hooligan);
    EXPECT_EQ(layer->getScore(), 5);
    EXPECT_EQ(layer->getScoreLabel()->getString(), "5");
    // The hit changes the state at once, and that is what makes the second tap worth nothing.
    EXPECT_EQ(hooligan->getState(), DefendSprite::kGoingBack);
    tapNode(hooligan);  // once only
    EXPECT_EQ(layer->getScore(), 5);

    tapNode(waiter);
    EXPECT_EQ(layer->getScore(), 0);  // 5 - 10, never below 0
    EXPECT_EQ(layer->getScoreLabel()->getString(), "0");
    // Emptied after the hit, so that the last message found below was sent during the wait.
    platform::clearSentMessages();
    // 0.7 s, one tick past the delay of the vibration.
    tick(7);
    // A waiter hit makes the phone vibrate 0.6 s later.
    ASSERT_FALSE(platform::sentMessages().empty());
    EXPECT_EQ(platform::sentMessages().back().name, "vibrate");
    EXPECT_EQ(platform::sentMessages().back().text, "100");
    // A hit figure stays up a second longer, then its place is free again.
    tick(20);
    EXPECT_EQ(hooligan->getState(), DefendSprite::kHidden);
    EXPECT_EQ(PartyDefendLayer::animSpriteArr->count(), 7u);
    // The figure must end exactly where it began, or its place would drift with every pop.
    EXPECT_EQ(hooligan->getPosition(), hooligan->getHomePosition());
}

// Each hooligan shown is worth 5, and the score must be more than half of the total. 20 shown make
// 100: 11 hits give 55 and win, 10 hits give exactly 50 and lose. With none shown, 0 is not more
// than 0, so that loses too.
TEST_F(HooliganGameTest, ScoreIsJudgedAgainstHalfOfFivePerHooliganShown) {
    struct Case {
        const char* name;
        bool guide;
        int hooligans;
        int hits;
        bool won;
    };
    const Case cases[] = {
        {"55 of 100 wins", false, 20, 11, true},
        {"50 of 100 loses: more than half is needed", false, 20, 10, false},
        {"no hooligan shown loses", false, 0, 0, false},
        {"the guide always wins", true, 20, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global::instance()->inGuide = c.guide;
        // The layer is made without open(), and its counters are filled by hand, so no time has to
        // pass before gameOver() judges them.
        engine::RefPtr<PartyDefendLayer> layer(PartyDefendLayer::create());
        for (int i = 0; i < c.hooligans; ++i) layer->addWholeRightNum();
        for (int i = 0; i < c.hits; ++i) layer->addRightNum();
        // Requests of the cases before stay on the server's list, so the wait below is for one
        // more than these.
        const std::size_t before = results();
        layer->gameOver();
        EXPECT_EQ(layer->isWon(), c.won);
        // A guide game sends no request, so waiting for one here would fail.
        if (!c.guide) {
            ASSERT_TRUE(settle(before + 1));
            // The points are sent, not the hits: 11 hits go out as "55". An ordered_json
            // comparison also checks the order of the parameters. "uc" is "0" as no card was used.
            EXPECT_EQ(server.requestsNamed("playGame").back().params(),
                      nlohmann::ordered_json(
                          {{"jifen", std::to_string(c.hits * 5)}, {"win", c.won ? "1" : "0"}, {"uc", "0"}}));
        }
        // Takes away whatever the finished game added to the scene before the next case begins.
        scene()->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(HooliganGameTest, ResultIsSentOnceAndItsRewardShowsInTheBox) {
    std::vector<engine::RefPtr<DefendMessage>> posts;
    // The references keep the records alive after the notification is over, so they can be checked
    // later. An object of another type would be stored as null.
    engine::NotificationCenter::getInstance()->addObserver(nullptr, "QUICK_HIT_ROGUE", [&posts](engine::Ref* object) {
        posts.emplace_back(dynamic_cast<DefendMessage*>(object));
    });
    // Scripted before the game ends, because the end sends the request.
    server.script("playGame", R"({"ret":"0","p":{"xp":"12","coins":"340","win":"1","uc":"0"}})");
    // One hooligan is about; the win must bring this down to 0.
    Global::instance()->hooliganCount = 1;
    PartyDefendLayer* layer = PartyDefendLayer::open();
    ASSERT_NE(layer, nullptr);
    step(0);
    // No place is free: nothing pops, the score stays the one set here.
    PartyDefendLayer::animSpriteArr->removeAllObjects();
    // Six shown are worth 30 and four hits give 20, which is more than 15, so the game is won.
    for (int i = 0; i < 6; ++i) layer->addWholeRightNum();
    for (int i = 0; i < 4; ++i) layer->addRightNum();  // 20 of 30
    // 32.1 s: 30 s of play, two more until the game is over, and one tick to spare.
    tick(321);
    ASSERT_TRUE(settle(1));
    tick();
    // Further time and the guide's submit request send nothing more.
    engine::NotificationCenter::getInstance()->postNotification("DEFEND_SUBMITSCORE");
    tick(20);
    EXPECT_EQ(results(), 1u);
    EXPECT_EQ(server.requestsNamed("playGame")[0].params(),
              nlohmann::ordered_json({{"jifen", "20"}, {"win", "1"}, {"uc", "0"}}));

    ASSERT_EQ(posts.size(), 1u);
    DefendMessage* record = posts[0].get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->coins, 340);
    EXPECT_EQ(record->experience, 12);
    EXPECT_TRUE(record->won);
    EXPECT_EQ(Global::instance()->ownPlayer.res.hitTimes, 1);
    EXPECT_EQ(Global::instance()->hooliganCount, 0);

    // The box comes 4 s after the result.
    EXPECT_EQ(findIn<MsgBoxMiniGame>(layer), nullptr);
    // With the 21 ticks since the reply these make 4.1 s, just past the wait for the box; at 2.1 s
    // there was none yet.
    tick(20);
    MsgBoxMiniGame* box = findIn<MsgBoxMiniGame>(layer);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitle()->getString(), "成功驱赶流氓!");
    EXPECT_EQ(box->getCashInfo()->getString(), "340");
    EXPECT_EQ(box->getExpInfo()->getString(), "12");
    EXPECT_EQ(box->getChanceInfo()->getString(), "1 / 3");

    // OK closes the whole game.
    box->onOkBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(game(), nullptr);
    EXPECT_FALSE(Global::instance()->isMiniGame());
}

TEST_F(HooliganGameTest, LostGameShowsTheFailureWithTheServersReward) {
    server.script("playGame", R"({"ret":"0","p":{"xp":"0","coins":"0","win":"0","uc":"0"}})");
    PartyDefendLayer* layer = PartyDefendLayer::open();
    ASSERT_NE(layer, nullptr);
    step(0);
    // Nobody taps, so the score stays 0 and the game is lost whatever pops.
    tick(321);
    ASSERT_TRUE(settle(1));
    // 4.5 s covers the four seconds before the box appears.
    tick(45);
    MsgBoxMiniGame* box = findIn<MsgBoxMiniGame>(layer);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getTitle()->getString(), "驱赶流氓失败!");
    EXPECT_EQ(box->getCashInfo()->getString(), "0");
    // value() gives "" if the parameter is missing, so the check fails instead of throwing.
    EXPECT_EQ(server.requestsNamed("playGame")[0].params().value("win", ""), "0");
}

TEST_F(HooliganGameTest, ChallengeCardEndsTheGameOnceWithAWin) {
    ownCards(1);
    PartyDefendLayer* layer = PartyDefendLayer::open();
    ASSERT_NE(layer, nullptr);
    step(0);
    // Three seconds in, the game is still in the half where the card may be used.
    tick(30);
    server.script("playGame", R"({"ret":"0","p":{"xp":"5","coins":"100","win":"1","uc":"1"}})");
    layer->onQuickHitBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // The button goes off at the press and not at the reply, so a second press cannot spend
    // another card.
    EXPECT_FALSE(layer->getCardButton()->isEnabled());
    // The time runs out before the card's reply is handled: no second result.
    engine::Clock::advanceMillis(40'000);
    step(0.1f);
    engine::NotificationCenter::getInstance()->postNotification("DEFEND_SUBMITSCORE");
    ASSERT_TRUE(settle(1));
    tick(5);
    ASSERT_EQ(results(), 1u);
    // The card wins with no points at all: "jifen" is 0 while "win" is 1, and "uc" tells the
    // server that a card was used.
    EXPECT_EQ(server.requestsNamed("playGame")[0].params(),
              nlohmann::ordered_json({{"jifen", "0"}, {"win", "1"}, {"uc", "1"}}));
    // One card was owned and one spent, although three things tried to end the game.
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item26")->num, 0);
    tick(45);
    EXPECT_NE(findIn<MsgBoxMiniGame>(layer), nullptr);
}

TEST_F(HooliganGameTest, WithoutACardTheButtonOffersToBuyOne) {
    PartyDefendLayer* layer = PartyDefendLayer::open();
    ASSERT_NE(layer, nullptr);
    step(0);
    layer->onQuickHitBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // Without a card the press changes nothing in the game: no request goes out and the button
    // stays on.
    EXPECT_EQ(results(), 0u);
    EXPECT_TRUE(layer->getCardButton()->isEnabled());
    const std::vector<MsgBoxWin*> shown = boxes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(textOf(shown.back()), "item26数量不足,是否立即购买？");
    // Its OK asks the shared commands to offer the card for sale.
    EXPECT_EQ(shown.back()->getOkName(), "MsgCommand_NO_ITEM");
    EXPECT_EQ(shown.back()->getCancelName(), "");
    auto* card = dynamic_cast<engine::String*>(shown.back()->getOkObject());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getString(), "item26");
}

TEST_F(HooliganGameTest, FailedResultClosesTheGameFreesItsTouchesAndBringsTheHooliganBack) {
    // An empty box text means that no text is compared in that case, not that no box may be there.
    struct Case {
        const char* name;
        const char* reply;
        const char* box;
    };
    const Case cases[] = {
        {"refused", R"({"ret":"8"})", "系统错误(错误码8)"},
        {"a shared shortage code never reaches the handler", R"({"ret":"106"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new club for each case, so the hooligan is found under the base tag again.
        showClub();
        ItemObjectLayer* items = Global::instance()->itemObjectLayer;
        ASSERT_NE(items, nullptr);
        items->getRoleControll()->addHoodlum();
        auto* hooligan = dynamic_cast<HoodlumNPC*>(items->getChildByTag(RoleControllLayer::kHoodlumTagBase));
        ASSERT_NE(hooligan, nullptr);
        hooligan->onClickHoolum(nullptr, engine::kControlEventTouchUpInside);
        ASSERT_NE(game(), nullptr);
        // The first case has already sent a result, so the second has to wait for another one.
        const std::size_t before = results();
        server.script("playGame", c.reply);
        tick(321);
        ASSERT_TRUE(settle(before + 1));
        tick();
        EXPECT_EQ(game(), nullptr);
        EXPECT_FALSE(Global::instance()->isMiniGame());
        if (*c.box) {
            // The message is looked for in the scene, since the game layer is gone by now.
            const std::vector<MsgBoxWin*> shown = childrenOf<MsgBoxWin>(director()->getRunningScene());
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(textOf(shown.back()), c.box);
        }
        // The hooligan is back on the map, and once the boxes are answered a tap reaches the club again.
        EXPECT_NE(dynamic_cast<HoodlumNPC*>(items->getChildByTag(RoleControllLayer::kHoodlumTagBase + 1)), nullptr);
        // The boxes come as a separate list, so removing them from the scene does not disturb the
        // loop.
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene()))
            box->removeFromParentAndCleanup(true);
        testsupport::TouchCatcher* below = testsupport::TouchCatcher::create(2);
        director()->getRunningScene()->addChild(below);
        step(0);
        engine::InputDriver::tap(5, 5);
        // One touch arrives here, where an open game lets none through, so the closed game has
        // given up its hold on touches.
        EXPECT_EQ(below->began, 1);
    }
}

TEST_F(HooliganGameTest, ResultBoxFillsItsInfoLinesOnlyWhenAllThreeAreBound) {
    // won is left unset, which is why the title below speaks of failure.
    auto record = engine::adopt(new DefendMessage());
    record->coins = 70;
    record->experience = 4;
    for (bool withChance : {true, false}) {
        SCOPED_TRACE(withChance ? "all three" : "no drive-off line");
        engine::RefPtr<MsgBoxMiniGame> box(MsgBoxMiniGame::create());
        std::vector<engine::RefPtr<engine::LabelTTF>> labels;
        for (const char* name : {"lab_Title", "lab_ChangeLeftInfo", "lab_ExpInfo", "lab_CashInfo"}) {
            // Every label starts as "-", so a line that was not filled can be told from one filled
            // with a zero.
            labels.emplace_back(engine::LabelTTF::create("-", "Helvetica", 12));
            if (withChance || std::string(name) != "lab_ChangeLeftInfo")
                box->onAssignCCBMemberVariable(box.get(), name, labels.back().get());
        }
        box->initInfo(record.get());
        // The title is filled in both passes. The other lines go together: with the chance label
        // unbound, experience and cash stay "-" even though they are bound themselves.
        EXPECT_EQ(labels[0]->getString(), "驱赶流氓失败!");
        EXPECT_EQ(labels[1]->getString(), withChance ? "0 / 3" : "-");
        EXPECT_EQ(labels[2]->getString(), withChance ? "4" : "-");
        EXPECT_EQ(labels[3]->getString(), withChance ? "70" : "-");
    }
}
