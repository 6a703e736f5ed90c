// The newer friends windows over the test game server: the sheet-preloading layer, the own friend list's order
// and count, the add-friends hub's recommended cards, the nearby search, and the shake window's detection
// (readings through the engine's accelerometer dispatch), its search and its way back from a search that
// found nobody.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/PlayerConfig.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "guide/GuideBands.h"
#include "guide/GuideButton.h"
#include "guide/NewGuideLogic.h"
#include "guide/UIGuideLayer.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/hub/Screens.h"
#include "social/AddFriendsLayer.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/FriendsScrollLayer.h"
#include "social/FriendsWindowsEntry.h"
#include "social/MyFriendsCardCCBLayer.h"
#include "social/NearbyScrollLayer.h"
#include "social/Neighbor.h"
#include "social/NeighboringPopleCCBLayer.h"
#include "social/NeighboringSearchLayer.h"
#include "social/OpenUILayer.h"
#include "social/PhotoDown.h"
#include "social/ShakeFriendsLayer.h"
#include "social/SysRecommenNode.h"
#include "social/UIFriendCellLayer.h"
#include "social/UIFriendsLayer.h"
#include "social/UIMyFriendsLayer.h"
#include "support/LogCapture.h"
#include "support/MainScreenSession.h"
#include "support/TouchCatcher.h"

namespace {

// Passes null through, so a lookup by two tags ends in null when the outer node is missing and the
// test's assertion can report it instead of crashing.
engine::Node* childOf(engine::Node* node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }

// The nickname follows from the id, so person(40001, 5, 1) is called "p40001", which the label
// checks rely on. In these tests gender 1 stands for a man and 0 for a woman.
engine::RefPtr<Neighbor> person(int id, int level, int vip, int gender = 1) {
    engine::RefPtr<Neighbor> n = engine::adopt(new Neighbor());
    n->id = id;
    n->level = level;
    n->vip = vip;
    n->gender = gender;
    n->nickName = "p" + std::to_string(id);
    n->icon = n->headIcon = "head101.png";
    return n;
}

// The ids the list shows, row by row.
template <class Card>
std::vector<int> shownIds(const CFScrollLayer* list) {
    // A null list gives no ids, the same result as a list without cards.
    std::vector<int> ids;
    if (!list) return ids;
    // Cards sit two levels down, in rows inside the scroll container. Cells of another class are
    // skipped, and the ids come out in child order, which is the order the sorting checks compare.
    for (engine::Node* row : list->getScrollView()->getContainer()->getChildren())
        for (engine::Node* cell : row->getChildren())
            if (auto* card = dynamic_cast<Card*>(cell)) ids.push_back(card->getNeighbor()->id);
    return ids;
}

// Opens the windows on the club scene and finds them again by tag or class among its children. The
// tests then press handlers or post notifications and move time on by hand with step, so a delay
// is checked by the time stepped and not by waiting.
class NewerFriendsWindowsTest : public MainScreenSession {
protected:
    void SetUp() override {
        MainScreenSession::SetUp();
        // Set before the club scene is fetched, so the answer is in place for whatever window a
        // test opens on it.
        LocationCpp::callIOSLocation()->setServicesAnswer(true);
        club = Screens::get().clubScene();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // club without checking it again.
        ASSERT_NE(club, nullptr);
    }

    template <class T>
    T* onClub() const {
        // Looks at direct children only and does not stop at the first match, so with two windows
        // of a class the later child is returned.
        T* found = nullptr;
        for (engine::Node* child : club->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found = t;
        return found;
    }
    template <class W>
    W* openedThrough(OpenUILayerType type) {
        // The opening layer needs 0.4 s before it puts up its window; three steps of 0.2 s give
        // 0.6 s. The window is then found inside that layer, under 997 for the hub and 998 for the
        // own list.
        openFriendsWindows(type);
        step(0.2f, 3);
        auto* holder = onClub<OpenUILayer>();
        return holder ? dynamic_cast<W*>(holder->getChildByTag(type == OpenUILayerTypeFriends ? 997 : 998)) : nullptr;
    }
    // The search window read from its layout as the hub reads it.
    template <class W, class L>
    W* search() {
        // Puts the window straight on the club scene without the preloading layer, so no loading
        // time has to be stepped. W is the expected class and L the loader that builds it.
        return dynamic_cast<W*>(Global::openSubUI("haoyoufujinren.ccbi", "NeighboringSearchLayer", L::loader(), club));
    }
    static void post(const char* name, engine::Ref* object) {
        engine::NotificationCenter::getInstance()->postNotification(name, object);
    }
    static void accelerate(double x, double y, double z) { engine::InputDriver::accelerate(x, y, z); }
    // Every reply in flight handled, with n requests of the name sent in all.
    bool answered(const char* name, std::size_t n) {
        // Waits for "at least n" and then demands exactly n. An extra request therefore ends the
        // wait and fails the final comparison, where waiting for equality alone would run on. n
        // counts from the start of the test, not from the previous call.
        return deliverUntil([&] {
                   return server.requestsNamed(name).size() >= n &&
                          engine::HttpClient::getInstance()->pendingCount() == 0;
               }) &&
               server.requestsNamed(name).size() == n;
    }

    engine::Node* club = nullptr;
};

TEST_F(NewerFriendsWindowsTest, TheOpeningLayerLoadsOneSheetEveryFifthOfASecondSwallowingTouchesThenOpensTheWindow) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Drops frames that may already be cached, so that finding one below shows that the layer
    // loaded the sheet itself.
    cache->removeSpriteFramesFromFile("haoyou_tx.plist");
    // Stands on the screen below the layer and counts the touches that reach it; a count still at
    // zero shows that the layer above kept them.
    auto* below = testsupport::TouchCatcher::create(10);
    club->addChild(below);
    step(0);

    openFriendsWindows(OpenUILayerTypeMyFriends);
    auto* holder = onClub<OpenUILayer>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getTag(), 333020);
    EXPECT_NE(holder->getChildByTag(3333), nullptr) << "the wait indicator";
    EXPECT_TRUE(cache->hasSpriteFrame("hy_tx_1.png")) << "the first sheet at once";
    EXPECT_EQ(holder->pendingSheets(), std::vector<std::string>{"ckbutton.plist"});
    engine::InputDriver::tap(512, 288);
    EXPECT_EQ(below->began, 0) << "the screen below takes no touch while the sheets load";

    // The steps add up to 0.15, 0.25, 0.35 and 0.45 s, one on either side of each limit: the
    // second sheet is due at 0.2 s and the window at 0.4 s.
    step(0.15f);
    EXPECT_EQ(holder->pendingSheets().size(), 1u) << "not before 0.2 s";
    step(0.1f);
    EXPECT_TRUE(holder->pendingSheets().empty()) << "the second sheet 0.2 s later";
    step(0.1f);
    EXPECT_EQ(holder->getChildByTag(998), nullptr) << "not before 0.4 s";
    step(0.1f);
    auto* list = dynamic_cast<UIMyFriendsLayer*>(holder->getChildByTag(998));
    ASSERT_NE(list, nullptr) << "the window 0.4 s after the start";
    EXPECT_EQ(holder->getChildByTag(3333), nullptr) << "the indicator stopped";
    // The layer must go on holding touches back after loading, now that the window stands on it.
    engine::InputDriver::tap(512, 288);
    EXPECT_EQ(below->began, 0);

    // The hub comes through a layer of its own tag; the list closes with its layer.
    list->onFindFriends(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(club->getChildByTag(333020), nullptr);
    ASSERT_NE(club->getChildByTag(333021), nullptr);
    // The hub's layer goes through the same timed opening as the list's, so it needs its own 0.4 s
    // before the window is there.
    step(0.2f, 3);
    EXPECT_NE(club->getChildByTag(333021)->getChildByTag(997), nullptr);
}

TEST_F(NewerFriendsWindowsTest, TheFriendListPutsHigherVipFirstAndCountsFriendsAgainstTheLevelLimit) {
    // The window reads its friends from this shared table. It is emptied first, so that friends
    // loaded with the session do not add to the three put in here.
    engine::Dictionary& table = PlayerLogic::create()->friendTable;
    table.removeAllObjects();
    for (const auto& p : {person(30001, 20, 0), person(30002, 30, 3), person(30003, 2, 3)})
        table.setObject(p.get(), p->id);
    // The limit in the label comes from the configuration row of the own player's level, so the
    // expected text is built from that row and not from a fixed number.
    const PlayerConfig* row = ConfigLogic::create()->getPlayerConfigByLevel(Global::instance()->ownPlayer.res.level);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->friends, 0);

    auto* window = openedThrough<UIMyFriendsLayer>(OpenUILayerTypeMyFriends);
    ASSERT_NE(window, nullptr);
    step(0.1f, 4);
    std::vector<int> ids = shownIds<MyFriendsCardCCBLayer>(window->getList());
    ASSERT_EQ(ids.size(), 3u);
    // Both vip 3 friends must precede the vip 0 one, though 30001 has a higher level than 30003.
    // The order of those two is left open here.
    EXPECT_EQ(ids[2], 30001) << "vip 0 after both vip 3";
    EXPECT_EQ(window->getCountLabel()->getString(), "好友数:3/" + std::to_string(row->friends));

    // A friend deleted elsewhere: the list is rebuilt and the count drops.
    table.removeObjectForKey(30002);
    // The table was changed directly, so the window learns of it through this notification. It
    // must then rebuild the rows and the count together: 30002 is gone, two ids remain and the
    // label reads 2.
    post("FRIENDS_LIST_REST", nullptr);
    step(0.1f, 4);
    EXPECT_EQ(shownIds<MyFriendsCardCCBLayer>(window->getList()), (std::vector<int>{30003, 30001}));
    EXPECT_EQ(window->getCountLabel()->getString(), "好友数:2/" + std::to_string(row->friends));

    table.removeAllObjects();
    post("FRIENDS_LIST_REST", nullptr);
    step(0.1f, 2);
    EXPECT_TRUE(shownIds<MyFriendsCardCCBLayer>(window->getList()).empty());
    EXPECT_EQ(window->getCountLabel()->getString(), "好友数:0/" + std::to_string(row->friends));
}

TEST_F(NewerFriendsWindowsTest, RecommendedCardsStandInQuarterSlotsOfTheStripAndUiCloseClosesTheHub) {
    auto* hub = openedThrough<UIFriendsLayer>(OpenUILayerTypeFriends);
    ASSERT_NE(hub, nullptr);
    // The hub asks for recommendations as it opens. That answer has to be handled before the strip
    // is emptied, or its cards could arrive later and mix with those posted below.
    ASSERT_TRUE(answered("getRecommend", 1));
    hub->getStrip()->removeAllChildren();  // the bundled server's own recommendations

    auto* players = engine::Array::create();
    for (int i = 0; i < 5; ++i) players->addObject(person(40000 + i, 5, i == 1 ? 1 : 0).get());  // VIP from 1
    // Inserted at index 2, it pushes 40002 to 40004 on to indexes 3 to 5. A card's tag is 1000
    // plus its index in the array, so 1002 is missing and the last card is 1005; entries are not
    // closed up over the gap.
    players->insertObject(engine::String::create("not a player"), 2);
    post("Recommend_Friend_Message", players);
    engine::Sprite* strip = hub->getStrip();
    const float W = strip->getContentSize().width;
    const float H = strip->getContentSize().height;
    EXPECT_EQ(strip->getChildByTag(1002), nullptr) << "the slot of the entry that is no player stays empty";
    for (int i : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(i);
        auto* card = dynamic_cast<SysRecommenNode*>(strip->getChildByTag(1000 + i));
        ASSERT_NE(card, nullptr);
        const engine::Size c = card->getContentSize();
        // The card's own width cancels out, leaving W/8 + i * W/4, the middle of slot i. Slot 0 is
        // centred at W/8 and slot 4 at 9W/8, which is beyond the strip.
        EXPECT_FLOAT_EQ(card->getPosition().x, (W / 4 - c.width) / 2 + static_cast<float>(i) * W / 4 + c.width / 2);
        // Of the height the card leaves free, one third lies below it and two thirds above.
        EXPECT_FLOAT_EQ(card->getPosition().y, (H - c.height) / 3 + c.height / 2);
    }
    EXPECT_GT(strip->getChildByTag(1004)->getPosition().x, W) << "the fifth card stands past the right edge";
    auto* vip = dynamic_cast<SysRecommenNode*>(strip->getChildByTag(1001));
    EXPECT_EQ(vip->getNameLabel()->getString(), "p40001");
    EXPECT_EQ(vip->getNameLabel()->getColor(), engine::Color3B(255, 0, 0));
    // This card has vip 0, so the red of the card beside it comes from the vip and not from a
    // default colour.
    EXPECT_FALSE(dynamic_cast<SysRecommenNode*>(strip->getChildByTag(1000))->getNameLabel()->getColor() ==
                 engine::Color3B(255, 0, 0));
    EXPECT_EQ(hub->getParent()->getChildByTag(301), nullptr) << "the strip's indicator stopped";

    // The hub has to take its opening layer along when it closes, since that layer would otherwise
    // stay on the club scene and go on holding touches back.
    post("UI_CLOSE", nullptr);
    step(0);
    EXPECT_EQ(club->getChildByTag(997), nullptr);
    EXPECT_EQ(club->getChildByTag(333021), nullptr) << "the hub's layer went with it";
}

TEST_F(NewerFriendsWindowsTest, TheHubLeadsToEachSearchOpeningItBeforeItClosesWithItsLayer) {
    struct Case {
        const char* handler;
        void (UIFriendsLayer::*press)(engine::Ref*, engine::ControlEvent);
        // Each button leaves something different behind, such as a tag on the club scene, a class,
        // or a layer inside the hub, so every case brings its own test for it.
        std::function<bool(engine::Node*)> opened;  // on the club scene
        bool hubStays;
    };
    // The first three buttons replace the hub and its layer goes. Searching by name opens inside
    // the hub, under 997, so the hub must stay. The address book has nothing to look for, so its
    // case rests on the hub staying and on the request count.
    const std::vector<Case> cases = {
        {"onNeighorbing", &UIFriendsLayer::onNeighorbing,
         [](engine::Node* c) { return c->getChildByTag(995) != nullptr; }, false},
        {"onShake", &UIFriendsLayer::onShake, [this](engine::Node*) { return onClub<ShakeFriendsLayer>() != nullptr; },
         false},
        {"onFriendsButtonClicked", &UIFriendsLayer::onFriendsButtonClicked,
         [](engine::Node* c) { return c->getChildByTag(333020) != nullptr; }, false},
        {"onAddFriendsForName", &UIFriendsLayer::onAddFriendsForName,
         [](engine::Node* c) {
             auto* h = c->getChildByTag(333021);
             return h && h->getChildByTag(997) && !HubTest::childrenOf<AddFriendsLayer>(h->getChildByTag(997)).empty();
         },
         true},
        {"onAddBook", &UIFriendsLayer::onAddressBook, [](engine::Node*) { return true; }, true},
    };
    std::size_t recommendations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        UIFriendsLayer* hub = openedThrough<UIFriendsLayer>(OpenUILayerTypeFriends);
        ASSERT_NE(hub, nullptr);
        // Each opening of the hub sends one more "getRecommend", so the expected total grows by
        // one a pass. Waiting here also keeps that request out of the count taken on the next
        // line.
        ASSERT_TRUE(answered("getRecommend", ++recommendations));
        const std::size_t before = server.requestCount();
        (hub->*c.press)(nullptr, engine::kControlEventTouchUpInside);
        step(0);
        EXPECT_TRUE(c.opened(club));
        EXPECT_EQ(club->getChildByTag(333021) != nullptr, c.hubStays);
        if (c.press == &UIFriendsLayer::onAddressBook) {
            EXPECT_EQ(server.requestCount(), before) << "nothing is sent";
        }
        // Works on a copy of the children, because removing a child changes the list being walked.
        // It clears whichever windows this case left, so the next pass opens a fresh hub.
        for (engine::Node* child : std::vector<engine::Node*>(club->getChildren().begin(), club->getChildren().end()))
            if (dynamic_cast<OpenUILayer*>(child) || dynamic_cast<NeighboringSearchLayer*>(child) ||
                dynamic_cast<ShakeFriendsLayer*>(child))
                child->removeFromParent();
        step(0);
    }

    // A recommended card hides the hub for the player's card, which shows it again as it closes.
    UIFriendsLayer* hub = openedThrough<UIFriendsLayer>(OpenUILayerTypeFriends);
    ASSERT_NE(hub, nullptr);
    auto* players = engine::Array::create();
    players->addObject(person(41000, 5, 0).get());
    // Empties the strip so that tag 1000 can only be the player posted here.
    hub->getStrip()->removeAllChildren();
    post("Recommend_Friend_Message", players);
    auto* card = dynamic_cast<SysRecommenNode*>(hub->getStrip()->getChildByTag(1000));
    ASSERT_NE(card, nullptr);
    card->onClickButton(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(hub->isVisible());
    // The player's card hangs on the club scene and not inside the hub, so it stays visible while
    // the hub is hidden. It remembers the hub as its opener, which is what it shows again on
    // closing.
    auto* info = dynamic_cast<FriendsBaseInfoLayer*>(club->getChildByTag(996));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getOpener(), hub);
    EXPECT_EQ(info->getPlayer()->id, 41000);
    info->onClose(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_TRUE(hub->isVisible());
}

TEST_F(NewerFriendsWindowsTest, TheNearbySearchShowsVipFirstFiltersAndGoesBackToTheHubOnUiClose) {
    // Scripted and held before the window opens, because opening it already sends the search.
    // Holding the reply gives the test time to see the indicator turning.
    server.script("getNearbyNeighbors", R"({"ret":0,"p":[]})");
    server.hold("getNearbyNeighbors");
    auto* window = search<NeighboringSearchLayer, NeighboringSearchLayerLoader>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTag(), 995);
    ASSERT_TRUE(server.waitForHeld("getNearbyNeighbors", 1));
    EXPECT_NE(window->getScrollNode()->getParent()->getChildByTag(301), nullptr) << "turning while the search runs";
    server.release("getNearbyNeighbors");
    ASSERT_TRUE(answered("getNearbyNeighbors", 1));
    EXPECT_EQ(window->getScrollNode()->getParent()->getChildByTag(301), nullptr) << "an empty answer stops it";

    // Before any answer "all" shows an empty list.
    window->onAllButton(nullptr, engine::kControlEventTouchUpInside);
    step(0.1f, 2);
    EXPECT_TRUE(shownIds<NeighboringPopleCCBLayer>(window->getList()).empty());

    // Three men and two women of vip 0, 2, 1, 2, 0.
    auto* answer = engine::Array::create();
    // Both tables are indexed by id minus 50000: 50003 is a woman of vip 2 and 50004 a woman of
    // vip 0.
    const int vips[] = {0, 2, 1, 2, 0};
    const int genders[] = {1, 1, 1, 0, 0};
    for (int i = 0; i < 5; ++i) answer->addObject(person(50000 + i, 5, vips[i], genders[i]).get());
    // Hands the players to the window through its notification, so the fuller answer needs no
    // second request.
    post("SearchFriend_Neighboring", answer);
    EXPECT_EQ(window->getScrollNode()->getParent()->getChildByTag(301), nullptr);
    window->onAllButton(nullptr, engine::kControlEventTouchUpInside);
    step(0.1f, 3);
    std::vector<int> all = shownIds<NeighboringPopleCCBLayer>(window->getList());
    ASSERT_EQ(all.size(), 5u);
    std::vector<int> shownVips;
    // Turns the ids back into vips, because two pairs share a vip and their order among themselves
    // is not what is checked. The five must read 2, 2, 1, 0, 0.
    for (int id : all) shownVips.push_back(vips[id - 50000]);
    EXPECT_EQ(shownVips, (std::vector<int>{2, 2, 1, 0, 0}));
    window->onNvButton(nullptr, engine::kControlEventTouchUpInside);
    step(0.1f, 2);
    EXPECT_EQ(shownIds<NeighboringPopleCCBLayer>(window->getList()), (std::vector<int>{50003, 50004}));

    // An empty answer keeps what was kept.
    post("SearchFriend_Neighboring", engine::Array::create());
    // The three men of the earlier answer, 50000 to 50002, must still be there: an empty answer
    // stops the indicator but does not clear the lists.
    EXPECT_EQ(window->getMen()->count(), 3u);

    post("UI_CLOSE", nullptr);
    step(0);
    EXPECT_EQ(club->getChildByTag(995), nullptr);
    EXPECT_NE(club->getChildByTag(333021), nullptr) << "back to the hub";
}

TEST_F(NewerFriendsWindowsTest, AShakeIsFiveStrongComponentsInTheWindowThatTheReadingAfterTheFirstOpens) {
    struct Case {
        const char* what;
        std::vector<std::array<double, 3>> readings;
        bool recognised;
    };
    // A component counts when its size, whatever its sign, is above 1.5. The fourth case gives 2 +
    // 1 + 2 = 5, so the first reading counts too, although the window opens with the second. The
    // third gives 0 + 0 + 3 + 1 = 4; it would pass if 1.5 itself counted.
    const std::vector<Case> cases = {
        {"two strong, then one: three in all", {{2.0, 0.2, 2.0}, {0, 0, 1.6}}, false},
        {"four strong is one short", {{2.0, 0, 2.0}, {2.0, 0, 2.0}}, false},
        {"exactly 1.5 does not count", {{1.5, 1.5, 1.5}, {1.5, 1.5, 1.5}, {2.0, 2.0, 2.0}, {2.0, 0, 0}}, false},
        {"five strong over three readings", {{2.0, 0.2, 2.0}, {0, 1.6, 0}, {-1.6, 0, -1.6}}, true},
        {"two readings of all three axes", {{2.0, -2.0, 2.0}, {-2.0, 2.0, -2.0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = search<ShakeFriendsLayer, ShakeFriendsLayerLoader>();
        ASSERT_NE(window, nullptr);
        step(0);
        const std::size_t before = server.requestsNamed("shake").size();
        for (const auto& r : c.readings) accelerate(r[0], r[1], r[2]);
        // One reading alone does not arm the window; the second does. All the cases have at least
        // two, so it must be armed here whether or not the shake will be recognised.
        EXPECT_EQ(window->isArmed(), c.readings.size() > 1);
        // Three steps of 0.5 s run the counting window out. Only then is the count judged, and it
        // has to be back at zero for the next shake in both outcomes.
        step(0.5f, 3);  // the 1.5 s window
        EXPECT_FALSE(window->isArmed());
        EXPECT_EQ(window->getShakeCount(), 0);
        step(0.1f, 5);  // the four frames
        EXPECT_EQ(!window->getPicture()->isVisible(), c.recognised);
        // For an unrecognised shake the expected total is unchanged, so a request sent by mistake
        // fails the comparison.
        ASSERT_TRUE(answered("shake", before + (c.recognised ? 1u : 0u)));
        window->removeFromParent();
        step(0);
    }
}

TEST_F(NewerFriendsWindowsTest, AShakeThatFindsNobodyOrIsRefusedBringsTheWindowBackToWaiting) {
    auto* window = search<ShakeFriendsLayer, ShakeFriendsLayerLoader>();
    ASSERT_NE(window, nullptr);
    // The hold stays in force over all the searches of this test, so each reply waits for its own
    // release and the window can be looked at while it searches.
    server.hold("shake");
    std::size_t sent = 0;
    // An empty list and a refusal take different ways through the answer but must leave the window
    // in the same state, so both go through the same checks.
    for (const char* reply : {R"({"ret":0,"p":[]})", R"({"ret":7})"}) {
        SCOPED_TRACE(reply);
        server.script("shake", reply);
        window->onShakeButton();
        window->onShakeButton();  // a second press while searching is ignored
        step(0.1f, 5);
        ASSERT_TRUE(server.waitForHeld("shake", 1));
        EXPECT_FALSE(window->getShakeButton()->isVisible());
        EXPECT_NE(window->getIndicator(), nullptr);
        EXPECT_TRUE(window->isSearching());
        server.release("shake");
        // Expects a total of 1 and then 2. Had the second press sent anything, the first pass
        // would already have counted 2.
        ASSERT_TRUE(answered("shake", ++sent));
        step(0);
        // The indicator, the searching state, the picture and the button all have to be restored
        // together; a button left hidden or disabled would leave the player unable to search
        // again.
        EXPECT_EQ(window->getIndicator(), nullptr);
        EXPECT_FALSE(window->isSearching()) << "the search ended";
        EXPECT_TRUE(window->getPicture()->isVisible());
        EXPECT_TRUE(window->getShakeButton()->isVisible());
        EXPECT_TRUE(window->getShakeButton()->isEnabled());
        EXPECT_FALSE(window->hasAnswer());
    }
    EXPECT_EQ(server.requestsNamed("shake").size(), 2u) << "one request a press";
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码7)") << "the refusal says so";

    // Players found: women, then men, vip first; the filters work from now on.
    server.script("shake", R"({"ret":0,"p":[{"id":"60001","gender":"1","vip":"0","nickName":"a"},)"
                           R"({"id":"60002","gender":"0","vip":"1","nickName":"b"},)"
                           R"({"id":"60003","gender":"1","vip":"3","nickName":"c"}]})");
    window->onShakeButton();
    step(0.1f, 5);
    server.release("shake");
    ASSERT_TRUE(answered("shake", 3));
    step(0.1f, 3);
    EXPECT_TRUE(window->hasAnswer());
    EXPECT_FALSE(window->getShakeButton()->isVisible()) << "the list holds their place";
    std::vector<int> ids = shownIds<NeighboringPopleCCBLayer>(window->getList());
    // The vips are 3, 1 and 0, so vip decides before gender: the woman 60002 stands between the
    // two men.
    EXPECT_EQ(ids, (std::vector<int>{60003, 60002, 60001}));
    window->onNanButton(nullptr, engine::kControlEventTouchUpInside);
    step(0.1f, 2);
    // The filter drops the woman and keeps the order by vip, 3 before 0.
    EXPECT_EQ(shownIds<NeighboringPopleCCBLayer>(window->getList()), (std::vector<int>{60003, 60001}));

    // The shake window does not close on "UI_CLOSE"; its close button leads to the hub.
    post("UI_CLOSE", nullptr);
    EXPECT_EQ(window->getParent(), club);
    window->onClose(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(onClub<ShakeFriendsLayer>(), nullptr);
    EXPECT_NE(club->getChildByTag(333021), nullptr);
}

}  // namespace

// The new-player guide's friends step on the newer windows: the find button, the first recommended player,
// the card's add button (during the guide only a notice), the hub's close button, then the next step.
TEST_F(NewerFriendsWindowsTest, TheGuidesFriendsStepWalksTheNewerWindows) {
    // Must be set before the windows open: in the guide the hub puts up its own player and sends
    // no "getRecommend", which is checked further down.
    Global::instance()->inGuide = true;
    auto* mine = openedThrough<UIMyFriendsLayer>(OpenUILayerTypeMyFriends);
    ASSERT_NE(mine, nullptr);
    // True when an armed overlay has its button exactly at the target's world position. A missing
    // target or overlay gives false, so a failed lookup shows up as a failed expectation.
    const auto pointedAt = [](const engine::Node* target) {
        UIGuideLayer* overlay = UIGuideLayer::current();
        return target && overlay && overlay->isArmed() &&
               overlay->getButton()->getPosition() == GuideBands::worldPositionOf(target);
    };
    // Presses through the overlay and not through the window's own handler, so the guide moves on
    // and triggers the window's action itself. The short step lets the overlay settle on its next
    // target.
    const auto press = [this] {
        ASSERT_NE(UIGuideLayer::current(), nullptr);
        UIGuideLayer::current()->onGuideButtonClicked(nullptr, engine::kControlEventTouchUpInside);
        step(0.05f);
    };
    NewGuideLogic* guide = NewGuideLogic::create();
    // Starts in the middle of the guide, at step 8 and sub-step 804, the one that points at the
    // find button of the window just opened.
    guide->setGuide(true, 8, 804);
    step(0.05f);
    EXPECT_TRUE(pointedAt(mine->getFindFriendsButton()));
    press();  // 805 opens the hub
    ASSERT_EQ(guide->getSubStep(), 805);
    step(0.2f, 3);
    EXPECT_TRUE(server.requestsNamed("getRecommend").empty()) << "the guide recommends its own player";
    auto* finder = dynamic_cast<UIFriendsLayer*>(childOf(club->getChildByTag(333021), 997));
    ASSERT_NE(finder, nullptr);
    // No request went out, so a card in the first slot shows that the guide supplied the player
    // itself.
    ASSERT_NE(finder->getStrip()->getChildByTag(1000), nullptr);
    // Sub-step 805 waits for a tap on the dialogue and not for a press on a button, so it is
    // passed by hand to reach the one that points at the recommended player.
    guide->stepNext();  // the dialog's tap
    step(0.05f);
    EXPECT_TRUE(pointedAt(finder->getTjNode()));
    press();  // 807 opens the first player's card
    auto* card = dynamic_cast<FriendsBaseInfoLayer*>(club->getChildByTag(996));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(pointedAt(card->getAddFriendsButton()));
    press();  // 808: the card's add sends nothing during the guide
    // The press has to close the card as well as send nothing, because the next target is the
    // close button of the hub beneath it.
    EXPECT_EQ(club->getChildByTag(996), nullptr);
    EXPECT_TRUE(server.requestsNamed("sendRequset").empty());
    EXPECT_TRUE(pointedAt(finder->getCloseButton()));
    press();  // 809 closes the hub and starts step 9
    step(0.05f);
    EXPECT_EQ(club->getChildByTag(333021), nullptr);
    // 901 is the first sub-step of step 9, so closing the hub has ended the friends step and not
    // merely moved on within it.
    EXPECT_EQ(guide->getSubStep(), 901);
}

// A friend with an uploaded head: the row asks for the picture's download instead of looking for a frame of
// that name, and reports nothing missing.
TEST_F(NewerFriendsWindowsTest, AFriendRowWithAnUploadedHeadAsksForItsDownload) {
    auto* row = dynamic_cast<UIFriendCellLayer*>(Global::openSubUI(
        UIFriendCellLayer::kLayoutFile, UIFriendCellLayer::kClassName, UIFriendCellLayerLoader::loader(), nullptr));
    ASSERT_NE(row, nullptr);
    // The row is opened without a parent, so no scene keeps it alive; this reference does until
    // the test ends.
    engine::RefPtr<UIFriendCellLayer> held(row);
    engine::RefPtr<Neighbor> shown = person(20533, 7, 0);
    // Only icon is changed and headIcon keeps "head101.png", so the queued name checked below
    // shows that the row goes by icon.
    shown->icon = "head_20533_1699990000.png";
    // Created before init, so that whatever the row reports while it looks for its picture is
    // captured.
    testsupport::LogCapture log;
    row->init(shown.get(), 0);
    for (const testsupport::LogCapture::Line& line : log.lines())
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
    EXPECT_EQ(PhotoDown::queuedNames(), std::vector<std::string>{"head_20533_1699990000.png"});
}

// A friend row: the name red from VIP 1, the visited mark only in a visiting row; a picker row marks itself
// and names its tag, a visiting row visits.
TEST_F(NewerFriendsWindowsTest, AFriendRowShowsVipAndVisitsByItsMode) {
    struct Case {
        // Mode 0 is a picker row and mode 1 a visiting row. The first case is visited but a
        // picker, and the last is visiting but not visited; neither shows the mark, so it takes
        // both. The red name follows vip alone, in either mode.
        int vip, visited, mode;
        bool red, mark;
    } cases[] = {{1, 1, 0, true, false}, {0, 0, 0, false, false}, {0, 1, 1, false, true}, {1, 0, 1, true, false}};
    // Collects the "select" notifications in kept, which is read after each press and emptied at
    // the end of the pass so that the count of one holds for the next.
    keep({"select"});
    for (const Case& c : cases) {
        SCOPED_TRACE("vip " + std::to_string(c.vip) + " visited " + std::to_string(c.visited) + " mode " +
                     std::to_string(c.mode));
        auto* row = dynamic_cast<UIFriendCellLayer*>(Global::openSubUI(
            UIFriendCellLayer::kLayoutFile, UIFriendCellLayer::kClassName, UIFriendCellLayerLoader::loader(), nullptr));
        ASSERT_NE(row, nullptr);
        engine::RefPtr<UIFriendCellLayer> held(row);
        engine::RefPtr<Neighbor> shown = person(20001, 7, c.vip);
        shown->visited = c.visited;
        row->init(shown.get(), c.mode);
        auto* name = dynamic_cast<engine::LabelTTF*>(row->getFriendPlate()->getChildByTag(3));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), "p20001");
        EXPECT_EQ(name->getColor() == engine::Color3B(255, 0, 0), c.red);
        EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(row->getFriendPlate()->getChildByTag(1))->getString(), "7");
        EXPECT_EQ(row->getVisitedMark()->isVisible(), c.mark);
        // Set before the press, because a picker row sends its tag along in the notification; 5 is
        // what must come back.
        row->setTag(5);
        const std::size_t loads = server.requestsNamed("getPlayer").size();
        sentBy([&] { row->onFriendSelectClick(nullptr, engine::kControlEventTouchUpInside); });
        // The same press does one of two things by mode. A picker row marks itself and posts its
        // tag without loading anyone; a visiting row posts nothing and asks the server for the
        // friend by id.
        if (c.mode == 0) {
            EXPECT_TRUE(row->isSelected());
            ASSERT_EQ(kept.size(), 1u);
            auto* tag = dynamic_cast<engine::Integer*>(kept[0].object.get());
            ASSERT_NE(tag, nullptr);
            EXPECT_EQ(tag->getValue(), 5);
            EXPECT_EQ(server.requestsNamed("getPlayer").size(), loads);
        } else {
            EXPECT_TRUE(kept.empty());
            ASSERT_EQ(server.requestsNamed("getPlayer").size(), loads + 1);
            EXPECT_EQ(server.requestsNamed("getPlayer").back().params()["id"], "20001");
        }
        kept.clear();
    }
}
