// A visit to a friend's club over the test game server: the visiting overlay and its friend strip, the
// local refusals of drops, breaks and likes and what their replies count, the bonus machine and horn
// broadcasts, and party invitations answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/GameScene.h"
#include "club/Garbage.h"
#include "club/MapLogic.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "guide/TaskLogic.h"
#include "shell/hub/Global.h"
#include "shell/widgets/PagedScrollLayer.h"
#include "social/Neighbor.h"
#include "social/ScrollLabelCommand.h"
#include "social/SocialLogic.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewFriendHome.h"
#include "social/ViewFriendHomeCell.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// Adopting takes over the reference that new hands out, so the record is freed with its last
// holder. The id shows in the name, as in f20001, and the level of 9 is what the strip test reads
// back.
engine::RefPtr<Neighbor> friendRecord(int id, int vip = 0, int visited = 0) {
    engine::RefPtr<Neighbor> n = engine::adopt(new Neighbor());
    n->id = id;
    n->level = 9;
    n->nickName = "f" + std::to_string(id);
    n->headIcon = "head101.png";
    n->vip = vip;
    n->visited = visited;
    n->hiredTime = 0;
    return n;
}

// Logged in, then in the club of friend 20001 with its visiting overlay.
class VisitingActionsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // Both checks are fatal: when the login or the visit fails, gtest skips the test body, so
        // no test runs without a club and its overlay.
        ASSERT_TRUE(loginAndLoadOwnClub());
        ASSERT_TRUE(visit("20001"));
    }

    bool visit(const std::string& id) {
        // The load has to finish its exchange before the club is looked for; if it fails, the wait
        // for the scene is skipped.
        return exchange([&] { PlayerLogic::create()->load(id); }) && clubShown();
    }
    // The loading scene gives way to a club with its visiting overlay.
    bool clubShown() {
        // At most 600 frames of 0.1, a minute of game time. A club that never appears makes the
        // check fail instead of hanging the run.
        for (int frame = 0; frame < 600; ++frame) {
            // The overlay is required along with the scene because the tests use it straight away.
            if (auto* club = dynamic_cast<GameScene*>(director()->getRunningScene()); club && overlay()) {
                settleAll();
                return true;
            }
            director()->step(0.1f);
        }
        return false;
    }
    // Every reply under way is handled.
    void settleAll() {
        deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
        // After the last reply a frame of no length lets the scene act on it without moving its
        // timers on.
        step(0);
    }
    // Looked up afresh at each call, since a visit replaces the scene and with it the overlay.
    // Null when no scene runs or when the tagged child is of another class.
    static ViewFriendHome* overlay() {
        engine::Scene* running = director()->getRunningScene();
        return running ? dynamic_cast<ViewFriendHome*>(running->getChildByTag(ViewFriendHome::kTag)) : nullptr;
    }
    static void setFriends(const std::vector<engine::RefPtr<Neighbor>>& players) {
        engine::Dictionary& table = PlayerLogic::create()->friendTable;
        // The whole table is replaced, so a list without 20001 also makes the visited player a
        // stranger. The table keeps the records after the caller's list has gone.
        table.removeAllObjects();
        for (const auto& p : players) table.setObject(p.get(), p->id);
    }
    // The garbage table of the club on screen holds that many pieces.
    static void setGarbage(int count) {
        // The pieces go in as a server reply, through the same method that handles a real answer.
        // For a count of 3 the ids are 900 to 902, all at x 4 with y from 2 to 4, so no two share
        // a tile.
        auto* reply = engine::Dictionary::create();
        reply->setObject(engine::String::create("0"), "ret");
        auto* list = engine::Array::create();
        for (int i = 0; i < count; ++i) {
            auto* entry = engine::Dictionary::create();
            entry->setObject(engine::String::create(std::to_string(900 + i)), "id");
            entry->setObject(engine::String::create("4"), "x");
            entry->setObject(engine::String::create(std::to_string(2 + i)), "y");
            list->addObject(entry);
        }
        reply->setObject(list, "p");
        // The reply is addressed to the club shown at this moment. A test that changes the owner
        // has to do so first, because an answer for another club is dropped.
        SocialLogic::create()->loadGarageOver(reply, Global::instance()->shownOwnerId);
    }
    std::size_t sent(const char* name) const { return server.requestsNamed(name).size(); }
    // The last notice box's text on the running scene, or "<no box>".
    static std::string noticeText() { return boxText(lastBox()); }
    static void closeBoxes() {
        // The boxes are gathered into a list before the first is removed, so the removals do not
        // disturb the loop. A box left standing could be read as the next case's notice.
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene())) box->removeFromParent();
        step(0);
    }
};

TEST_F(VisitingActionsTest, AVisitShowsTheOverlayAndAsksForTheClubsGarbage) {
    ViewFriendHome* hud = overlay();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getNameLabel()->getString(), "阿杰");
    EXPECT_EQ(hud->getLevelLabel()->getString(), "22");
    EXPECT_EQ(hud->getLuxuryLabel()->getString(), "5200");
    const auto garbage = server.requestsNamed("getGarbages");
    ASSERT_FALSE(garbage.empty());
    // The last request is the one checked, as an earlier one may belong to another club.
    EXPECT_EQ(garbage.back().params()["id"], "20001");
}

TEST_F(VisitingActionsTest, AClubsGarbageIsAskedForOnceAndALateAnswerForAClubLeftChangesNothing) {
    SocialLogic* social = SocialLogic::create();
    setGarbage(2);
    ASSERT_EQ(social->getGaragesCount(), 2);
    // The club read again (a refused save, a decoration rebuild): its garbage is known, nothing is asked.
    const std::size_t asked = sent("getGarbages");
    auto* read = engine::Dictionary::create();
    read->setObject(engine::String::create("0"), "ret");
    read->setObject(engine::Array::create(), "p");
    BuildLogic::create()->initBuilds(read);
    // Waiting for the replies gives a wrongly sent request time to show up in the count.
    settleAll();
    EXPECT_EQ(sent("getGarbages"), asked);
    EXPECT_EQ(social->getGaragesCount(), 2);

    // An answer for another club (one the player has left) leaves the table as it is.
    auto* late = engine::Dictionary::create();
    late->setObject(engine::String::create("0"), "ret");
    // An empty list would bring the count to 0 if it were taken, so the 2 that remains shows that
    // the answer was dropped.
    late->setObject(engine::Array::create(), "p");
    social->loadGarageOver(late, 20417);
    EXPECT_EQ(social->getGaragesCount(), 2);
    EXPECT_FALSE(social->holdsGarbageOf(20417));
    // The same reply under the shown club's id does empty the table: the owner's id alone decides.
    social->loadGarageOver(late, 20001);
    EXPECT_EQ(social->getGaragesCount(), 0);
}

TEST_F(VisitingActionsTest, TheFriendStripHoldsSevenHeadsAPageFromASixteenthOfTheWidth) {
    struct Case {
        int friends;
        int pages;
        int lastPageHeads;
    };
    // The pages are the friends divided by seven, rounded up: 15 friends fill two pages of 7 and
    // leave 1 head for a third, while 0 friends make no page.
    const Case cases[] = {{0, 0, 0}, {7, 1, 7}, {8, 2, 1}, {15, 3, 1}};
    const engine::Size window = director()->getWinSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.friends) + " friends");
        std::vector<engine::RefPtr<Neighbor>> players;
        // The second friend is a VIP and the third has been visited; the first is neither and
        // serves as the contrast. Any case with friends has at least seven, so these three heads
        // exist on the first page.
        for (int i = 0; i < c.friends; ++i)
            players.push_back(friendRecord(30001 + i, i == 1 ? 1 : 0, i == 2 ? 1 : 0));  // VIP from 1
        setFriends(players);
        ViewFriendHome* hud = overlay();
        ASSERT_NE(hud, nullptr);
        hud->createFriends();
        PagedScrollLayer* strip = hud->getStrip();
        if (c.pages == 0) {
            // Without friends there is no strip at all, rather than an empty one, and a strip
            // built earlier has to go as well.
            EXPECT_EQ(strip, nullptr);
            EXPECT_TRUE(childrenOf<PagedScrollLayer>(hud).empty());
            continue;
        }
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(childrenOf<PagedScrollLayer>(hud).size(), 1u);  // built again, never twice
        ASSERT_EQ(strip->getTotalScreens(), c.pages);
        EXPECT_FLOAT_EQ(strip->getPagesIndicatorPosition().x, window.width / 2);
        EXPECT_FLOAT_EQ(strip->getPagesIndicatorPosition().y, -window.height / 4);
        auto* first = dynamic_cast<engine::Node*>(strip->getPages()->objectAtIndex(0));
        std::vector<ViewFriendHomeCell*> heads = childrenOf<ViewFriendHomeCell>(first);
        ASSERT_EQ(heads.size(), static_cast<std::size_t>(std::min(c.friends, 7)));
        for (std::size_t i = 0; i < heads.size(); ++i) {
            // A head's step is a seventh of the width, after a margin of a sixteenth. In a window
            // 1120 wide the heads would stand at 70, 230, 390 and so on up to 1030.
            EXPECT_FLOAT_EQ(heads[i]->getPositionX(), window.width / 16 + static_cast<float>(i) * window.width / 7)
                << i;
            EXPECT_FLOAT_EQ(heads[i]->getPositionY(), 0);
        }
        auto* last = dynamic_cast<engine::Node*>(strip->getPages()->objectAtIndex(static_cast<unsigned>(c.pages - 1)));
        EXPECT_EQ(childrenOf<ViewFriendHomeCell>(last).size(), static_cast<std::size_t>(c.lastPageHeads));
        // A VIP friend's name is red, a visited friend shows the mark.
        EXPECT_TRUE(heads[1]->getNameLabel()->getColor() == engine::Color3B(255, 0, 0));
        EXPECT_FALSE(heads[0]->getNameLabel()->getColor() == engine::Color3B(255, 0, 0));
        EXPECT_TRUE(heads[2]->getVisitedMark()->isVisible());
        EXPECT_FALSE(heads[0]->getVisitedMark()->isVisible());
        EXPECT_EQ(heads[0]->getLevelLabel()->getString(), "9");
    }
}

TEST_F(VisitingActionsTest, AHeadVisitsItsFriendAndHomeGoesBackToTheOwnClub) {
    // The larger id is put in first. The second head then being 20001 shows that the strip follows
    // the order of entry and not the order of the ids.
    setFriends({friendRecord(20417), friendRecord(20001)});
    ViewFriendHome* hud = overlay();
    hud->createFriends();
    auto* page = dynamic_cast<engine::Node*>(hud->getStrip()->getPages()->objectAtIndex(0));
    ViewFriendHomeCell* second = childrenOf<ViewFriendHomeCell>(page)[1];
    ASSERT_TRUE(exchange([&] { second->onGoFriendHomeBtnClicked(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(server.requestsNamed("getPlayer").back().params()["id"], "20001");
    // The visit changes the scene, so the overlay and heads fetched above must not be used from
    // here on; the overlay is asked for again below.
    ASSERT_TRUE(clubShown());
    EXPECT_EQ(Global::instance()->shownOwnerId, 20001);
    // The handler disables the button it is given. This one belongs to the test and to no scene,
    // so its state can still be read after the club has changed.
    engine::RefPtr<engine::ControlButton> home(engine::ControlButton::create());
    ASSERT_TRUE(exchange([&] { overlay()->onGoHomeBtnClicked(home.get(), kControlEventTouchUpInside); }));
    EXPECT_FALSE(home->isEnabled());
    EXPECT_EQ(server.requestsNamed("getPlayer").back().params()["id"], Global::instance()->ownUserId);
}

TEST_F(VisitingActionsTest, ADropIsRefusedLocallyInOrderAndOtherwiseSentFromARandomTile) {
    Global* hub = Global::instance();
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* refusal;  // null: sent
    };
    // Each case starts from a club where a drop is allowed and then spoils it. The first breaks
    // two rules at once, to show that the system friend is checked before the day's count. The
    // pairs 20 and 19, and 5 and 4, mark the two limits from both sides.
    const Case cases[] = {
        {"system friend first",
         [&] {
             hub->shownOwnerId = 100;
             hub->ownPlayer.res.dropTimes = 20;
         },
         "不能在系统好友家丢垃圾"},
        {"20 drops today", [&] { hub->ownPlayer.res.dropTimes = 20; }, "一天最多可以丢20次垃圾"},
        {"19 drops today", [&] { hub->ownPlayer.res.dropTimes = 19; }, nullptr},
        {"5 pieces lie there", [&] { setGarbage(5); }, "好友家垃圾太多了，您还是好心帮忙打扫一下吧"},
        {"4 pieces lie there", [&] { setGarbage(4); }, nullptr},
        {"no friend", [&] { PlayerLogic::create()->friendTable.removeObjectForKey(20001); },
         "不是自己的好友，不能丢垃圾"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The owner is restored before the garbage, because the emptying reply is addressed to the
        // club shown.
        hub->shownOwnerId = 20001;
        hub->ownPlayer.res.dropTimes = 0;
        setGarbage(0);
        c.prepare();
        const std::size_t before = sent("dropGarbage");
        // Draws: the tile's column, then its row, each a remainder of the club's size less 3.
        engine::Random::scriptNext({7, 10});
        sentBy([&] { overlay()->onMakeGarBageBtnClicked(nullptr, kControlEventTouchUpInside); });
        // A refused drop may leave draws unused; they are thrown away so that the next case does
        // not start with them.
        engine::Random::clearScript();
        if (c.refusal) {
            EXPECT_EQ(sent("dropGarbage"), before);
            EXPECT_EQ(noticeText(), c.refusal);
        } else {
            ASSERT_EQ(sent("dropGarbage"), before + 1);
            const auto params = server.requestsNamed("dropGarbage").back().params();
            const Bar* bar = MapLogic::create()->getMyBar();
            EXPECT_EQ(params["id"], "20001");
            EXPECT_EQ(params["x"], std::to_string(7 % (bar->row - 3) + 1));
            EXPECT_EQ(params["y"], std::to_string(10 % (bar->col - 3) + 1));
            EXPECT_EQ(params["skin"], "0");
        }
        closeBoxes();
        // Puts back the friend that the last case removes; the direct drops below need a friend to
        // get as far as the garbage count.
        setFriends({friendRecord(20001)});
    }
    // The service checks again: with five pieces a drop it is handed is refused there too.
    setGarbage(5);
    engine::RefPtr<Garbage> piece = engine::adopt(new Garbage());
    SocialLogic::create()->dropGarage(piece.get());
    EXPECT_EQ(noticeText(), "好友家垃圾太多了，您还是好心帮忙打扫一下吧");
    // A friend's id of 100 is a system friend; 101 is not.
    setGarbage(0);
    // Both ids are made friends, so neither drop can be stopped by the rule about strangers.
    setFriends({friendRecord(100), friendRecord(101)});
    hub->shownOwnerId = 100;
    SocialLogic::create()->dropGarage(piece.get());
    EXPECT_EQ(noticeText(), "不能在系统好友家丢垃圾");
    hub->shownOwnerId = 101;
    const std::size_t before = sent("dropGarbage");
    sentBy([&] { SocialLogic::create()->dropGarage(piece.get()); });
    EXPECT_EQ(sent("dropGarbage"), before + 1);
}

TEST_F(VisitingActionsTest, AClubTooSmallForTheMarginIsRefusedWithoutARemainderOfZero) {
    Bar* bar = MapLogic::create()->getMyBar();
    ASSERT_NE(bar, nullptr);
    // Less the margin of 3, a side of 3 leaves 0, by which no remainder can be taken, and a side
    // of 0 leaves -3. One side that is too small is enough to refuse the drop, whichever it is.
    for (auto [row, col] : {std::pair{3, 20}, std::pair{20, 3}, std::pair{0, 0}}) {
        bar->row = row;
        bar->col = col;
        const std::size_t before = sent("dropGarbage");
        sentBy([&] { overlay()->onMakeGarBageBtnClicked(nullptr, kControlEventTouchUpInside); });
        EXPECT_EQ(sent("dropGarbage"), before) << row << " x " << col;
    }
}

TEST_F(VisitingActionsTest, DropRepliesSayWhyTheGuardCatchesAndADropLiesOnTheMap) {
    SocialLogic* social = SocialLogic::create();
    setGarbage(0);
    engine::RefPtr<Garbage> piece = engine::adopt(new Garbage());
    // The piece brings its own tile. Called directly, the service sends that tile and draws none,
    // as the last two checks confirm.
    piece->x = 4;
    piece->y = 5;
    struct Case {
        const char* reply;
        const char* notice;
        int pieces;
    };
    // The local checks pass in each case, so these notices come from the reply. The text for 132
    // is one character longer than the local refusal, which tells the two apart. A ret of 0 with
    // id -1 still means a failed drop and leaves no piece. The success stands last so that the
    // earlier cases can expect an empty table.
    const Case cases[] = {
        {R"({"ret":126})", "好友家垃圾太多了，您还是好心帮忙打扫一下吧", 0},
        {R"({"ret":127})", "一天最多可以丢20次垃圾", 0},
        {R"({"ret":132})", "不能在系统好友家里丢垃圾", 0},
        {R"({"ret":7})", "系统错误(错误码7)", 0},
        {R"({"ret":0,"p":{"id":"-1"}})", "很不幸，你的捣乱行为被保安发现，这次捣乱失败了!", 0},
        {R"({"ret":0,"p":{"id":"77","dropID":"10001","x":"4","y":"5","skin":"2"}})", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The reply has to be in place before the drop is sent, since the server answers the next
        // request of this name with it.
        server.script("dropGarbage", c.reply);
        ASSERT_TRUE(exchange([&] { social->dropGarage(piece.get()); }));
        EXPECT_EQ(social->getGaragesCount(), c.pieces);
        if (c.notice) {
            EXPECT_EQ(noticeText(), c.notice);
        }
        closeBoxes();
    }
    engine::Array* all = social->getAllGarage();
    ASSERT_EQ(all->count(), 1u);
    auto* dropped = dynamic_cast<Garbage*>(all->objectAtIndex(0));
    EXPECT_EQ(dropped->id, 77);
    // The reply's dropID is 10001, and the piece does not count as dropped by another.
    EXPECT_EQ(dropped->droppedByOther, 0);
    EXPECT_EQ(server.requestsNamed("dropGarbage").back().params()["x"], "4");
    EXPECT_EQ(server.requestsNamed("dropGarbage").back().params()["y"], "5");
}

TEST_F(VisitingActionsTest, ABreakIsRefusedLocallyAndItsRepliesCountTheCaughtOnesToo) {
    Global* hub = Global::instance();
    SocialLogic* social = SocialLogic::create();
    BuildLogic* builds = BuildLogic::create();
    engine::Array* ids = builds->getAllBuildIDs();
    ASSERT_GT(ids->count(), 0u) << "the friend's club has decorations to break";

    // Local refusals, in order.
    PlayerLogic::create()->friendTable.removeObjectForKey(20001);
    // The club on screen is still that of 20001; taking the player out of the friend table is
    // enough for a refusal.
    EXPECT_EQ(sentBy([&] { social->destoryBuild(); }), 0u);
    EXPECT_EQ(noticeText(), "不是自己的好友，不能破坏装饰");
    // Friend 100 is added now for the system friend's refusal near the end of the test.
    setFriends({friendRecord(20001), friendRecord(100)});
    // Four broken decorations still let a fifth be broken (the guard catches this one).
    for (int i = builds->getBrokenCount(); i < 4; ++i) builds->countBroken();
    server.script("destoryBuild", R"({"ret":0,"p":"-1"})");
    EXPECT_EQ(sentBy([&] { social->destoryBuild(); }), 1u);
    closeBoxes();
    // The loop starts from the present count, so it tops up to five whether or not the caught
    // break has been counted yet. Five is where the local refusal begins.
    for (int i = builds->getBrokenCount(); i < 5; ++i) builds->countBroken();
    EXPECT_EQ(sentBy([&] { social->destoryBuild(); }), 0u);
    EXPECT_EQ(noticeText(), "好友家被损坏的装饰太多了，您还是好心帮忙修理一下吧");
    closeBoxes();

    // Replies (the broken count starts again from a fresh read of the club).
    ASSERT_TRUE(visit("20001"));
    struct Case {
        const char* reply;
        const char* notice;
        int counted;  // breaks counted (day and club)
        bool marked;
    };
    // Read after the new visit, because the ids belong to the club as it was last loaded.
    const int target = dynamic_cast<engine::Integer*>(builds->getAllBuildIDs()->objectAtIndex(0))->getValue();
    // Kept in a variable of its own: the table below stores only a pointer to its characters,
    // which a temporary string would leave dangling.
    const std::string breaking = R"({"ret":0,"p":")" + std::to_string(target) + R"("})";
    // An error code changes neither count. A break stopped by the guard raises both the day's
    // count and the club's, though no decoration is marked; only the last reply, which names a
    // decoration, also posts the success.
    const Case cases[] = {
        {R"({"ret":129})", "一天最多可以破坏好友装饰20次", 0, false},
        {R"({"ret":131})", "好友家被损坏的装饰太多了，您还是好心帮忙修理一下吧", 0, false},
        {R"({"ret":7})", "系统错误(错误码7)", 0, false},
        {R"({"ret":0,"p":"-1"})", "很不幸，你的捣乱行为被保安发现，这次捣乱失败了!", 1, false},
        {breaking.c_str(), nullptr, 1, true},
    };
    keep({"DESTROY_BUILD_SUCCESS"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.script("destoryBuild", c.reply);
        // The counts carry over from one case to the next, so each case compares with what it
        // found and not with fixed numbers.
        const int times = hub->ownPlayer.res.destroyTimes;
        const int broken = builds->getBrokenCount();
        const std::size_t posts = keptNamed("DESTROY_BUILD_SUCCESS").size();
        // A draw of 0 picks the first id in the list, which is the target named in the successful
        // reply.
        engine::Random::scriptNext({0});
        ASSERT_TRUE(exchange([&] { social->destoryBuild(); }));
        engine::Random::clearScript();
        EXPECT_EQ(hub->ownPlayer.res.destroyTimes, times + c.counted);
        EXPECT_EQ(builds->getBrokenCount(), broken + c.counted);
        if (c.notice) {
            EXPECT_EQ(noticeText(), c.notice);
        }
        EXPECT_EQ(keptNamed("DESTROY_BUILD_SUCCESS").size(), posts + (c.marked ? 1 : 0));
        closeBoxes();
    }
    const auto sentBreaks = server.requestsNamed("destoryBuild");
    EXPECT_EQ(sentBreaks.back().params()["uid"], "20001");
    EXPECT_EQ(sentBreaks.back().params()["id"], std::to_string(target));
    Building* brokenOne = builds->getFrientBuildByID(target);
    ASSERT_NE(brokenOne, nullptr);
    EXPECT_EQ(brokenOne->broken, 1);
    // The player's own id is held as text in the hub, while the building stores it as a number.
    EXPECT_EQ(brokenOne->destroyerId, Player::idOfText(hub->ownUserId));
    EXPECT_EQ(keptNamed("DESTROY_BUILD_SUCCESS").back().object.get(), brokenOne);

    // A system friend's club, and a club without anything left to break: nothing is sent.
    hub->shownOwnerId = 100;
    EXPECT_EQ(sentBy([&] { social->destoryBuild(); }), 0u);
    EXPECT_EQ(noticeText(), "不允许破坏系统好友家的装饰");
    closeBoxes();
    // Back in an ordinary friend's club, the empty list of decorations is the one reason left for
    // sending nothing.
    hub->shownOwnerId = 20001;
    auto* empty = engine::Dictionary::create();
    empty->setObject(engine::String::create("0"), "ret");
    empty->setObject(engine::Array::create(), "p");
    builds->initBuilds(empty);
    settleAll();
    ASSERT_EQ(builds->getAllBuildIDs()->count(), 0u);
    EXPECT_EQ(sentBy([&] { social->destoryBuild(); }), 0u);
}

TEST_F(VisitingActionsTest, ALikeIsRefusedForStrangersAndSystemFriendsAndOtherwiseCountsAndRewards) {
    Global* hub = Global::instance();
    SocialLogic* social = SocialLogic::create();
    setFriends({friendRecord(20001), friendRecord(100), friendRecord(101)});
    struct Refusal {
        int owner;
        const char* notice;
    };
    // 55555 is not in the friend table, while 100 is in it and is still refused, so being a friend
    // does not open a system friend's club to likes.
    for (const Refusal& r : {Refusal{55555, "不是自己的好友，不能赞"}, Refusal{100, "系统好友，不能赞"}}) {
        hub->shownOwnerId = r.owner;
        EXPECT_EQ(sentBy([&] { social->giveGood(r.owner); }), 0u);
        EXPECT_EQ(noticeText(), r.notice);
        closeBoxes();
    }
    // The first id past the system friend's 100 gets through.
    hub->shownOwnerId = 101;
    EXPECT_EQ(sentBy([&] { social->giveGood(101); }), 1u);
    EXPECT_EQ(server.requestsNamed("giveGood").back().params()["id"], "101");
    closeBoxes();

    hub->shownOwnerId = 20001;
    keep({"UPDATE_GOOD_COUNT", "MapCommand_PLAYER_STAR_OVER"});
    const int good = hub->shownPlayer.res.good;
    // A second like on the same day is refused by the server, not locally: the request goes out,
    // and the count must stay where it was.
    server.script("giveGood", R"({"ret":138})");
    ASSERT_TRUE(exchange([&] { overlay()->onGoodBtnClicked(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(noticeText(), "今天已经赞过他/她，请明天再来！");
    EXPECT_EQ(hub->shownPlayer.res.good, good);
    closeBoxes();
    ItemObj* before = PlayerLogic::create()->getItemByCode("item11");
    // The player may not own this item yet, in which case there is no record and the count starts
    // from 0.
    const int owned = before ? before->num : 0;
    server.script("giveGood", R"({"ret":0,"p":"item11"})");
    ASSERT_TRUE(exchange([&] { overlay()->onGoodBtnClicked(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(noticeText(), "您成功给好友了一个赞!");
    EXPECT_EQ(hub->shownPlayer.res.good, good + 1);
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item11")->num, owned + 1);
    // One post after two exchanges: the refused like announced nothing. The object carries the new
    // total as text, not the step of one.
    ASSERT_EQ(keptNamed("UPDATE_GOOD_COUNT").size(), 1u);
    EXPECT_EQ(stringOf(keptNamed("UPDATE_GOOD_COUNT")[0].object.get()), std::to_string(good + 1));
    ASSERT_EQ(keptNamed("MapCommand_PLAYER_STAR_OVER").size(), 1u);
    EXPECT_EQ(server.requestsNamed("giveGood").back().params()["id"], "20001");
}

TEST_F(VisitingActionsTest, TheBonusMachineSpinsTakesItsPrizeAndRefusesAPositionItDoesNotHold) {
    Global* hub = Global::instance();
    SocialLogic* social = SocialLogic::create();
    keep({"BonusesMachine_init", "BonusesMachine", "MsgCommand_CASH_NOTENOUGH"});

    server.script("takeApple", R"({"ret":140})");
    ASSERT_TRUE(exchange([&] { social->getRandApple(); }));
    MsgBoxWin* offer = lastBox();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(boxText(offer), "许愿卡数量不足,是否立即购买？");
    EXPECT_EQ(offer->getOkName(), "MsgCommand_NO_ITEM");
    closeBoxes();

    SocialLogic::addOwnedItem("item24", 2);
    // Read after the cards are added, so the check below holds whatever the player had before.
    const int cards = PlayerLogic::create()->getItemByCode("item24")->num;  // the bundled player holds one more
    // Later replies name a prize by its position in this list, counted from 1: position 1 is three
    // of item11, position 2 is two of wc01 and position 3 is one item16.
    server.script("takeApple", R"({"ret":0,"p":[{"type":"2","num":"3","code":"item11"},)"
                               R"({"type":"3","num":"2","code":"wc01"},{"type":"2","num":"1","code":"item16"}]})");
    ASSERT_TRUE(exchange([&] { social->getRandApple(); }));
    // The card is taken when the list arrives; the refused request before it cost nothing.
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item24")->num, cards - 1);
    ASSERT_EQ(social->getMachineList()->count(), 3u);
    EXPECT_EQ(keptNamed("BonusesMachine_init").size(), 1u);

    // A spin of kind 2 or more needs 50 gold; kind 1 goes out without.
    struct Spin {
        int kind, cash;
        bool sent;
    };
    // 49 and 50 mark the limit from both sides. Kind 3 with 10 shows that the price holds above
    // kind 2 as well.
    for (const Spin& s : {Spin{1, 0, true}, Spin{2, 49, false}, Spin{2, 50, true}, Spin{3, 10, false}}) {
        SCOPED_TRACE(std::to_string(s.kind) + " with " + std::to_string(s.cash));
        hub->ownPlayer.res.cash = s.cash;
        const std::size_t notEnough = keptNamed("MsgCommand_CASH_NOTENOUGH").size();
        // Scripted only when a request will go out. A reply left over from a refused spin would
        // answer the next spin in its place.
        if (s.sent) server.script("appleWinIndex", R"({"ret":0,"p":"9"})");
        EXPECT_EQ(sentBy([&] { social->getAppleIndex(s.kind); }) > 0, s.sent);
        EXPECT_EQ(keptNamed("MsgCommand_CASH_NOTENOUGH").size(), notEnough + (s.sent ? 0 : 1));
        closeBoxes();
    }
    // Position 9 of three entries: refused, nothing won, nothing taken.
    EXPECT_TRUE(keptNamed("BonusesMachine").empty());
    EXPECT_TRUE(server.requestsNamed("appleWin").empty());

    // The second entry, a decoration of two: "appleWin" with its fields, and storage for the ids given.
    const int own = BuildLogic::create()->ownCount();
    server.script("appleWinIndex", R"({"ret":0,"p":"2"})");
    // A spin makes two requests: the first learns the position and the second claims the prize.
    // The second follows from the first reply without another call, so both answers are prepared
    // in advance.
    server.script("appleWin", R"({"ret":0,"p":["7001","7002","7003"]})");
    sentBy([&] { social->getAppleIndex(1); });
    ASSERT_EQ(keptNamed("BonusesMachine").size(), 1u);
    auto* shown = dynamic_cast<engine::Dictionary*>(keptNamed("BonusesMachine")[0].object.get());
    ASSERT_NE(shown, nullptr);
    // The post counts positions from 0, so the server's position 2 arrives as 1.
    EXPECT_EQ(stringOf(shown->objectForKey("c")), "1");
    const auto wins = server.requestsNamed("appleWin");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].params()["type"], "3");
    EXPECT_EQ(wins[0].params()["num"], "2");
    EXPECT_EQ(wins[0].params()["code"], "wc01");
    EXPECT_EQ(wins[0].params()["t"], "1");
    // Three ids came for a prize of two. The first two are stored and 7003 is ignored.
    EXPECT_EQ(BuildLogic::create()->ownCount(), own + 2);
    EXPECT_NE(BuildLogic::create()->getBuildByID(7001), nullptr);
    EXPECT_EQ(BuildLogic::create()->getBuildByID(7003), nullptr);

    // Fewer ids than the prize's count: only the ids given.
    server.script("appleWinIndex", R"({"ret":0,"p":"2"})");
    server.script("appleWin", R"({"ret":0,"p":["7101"]})");
    sentBy([&] { social->getAppleIndex(1); });
    // Two from the prize before and one from this reply make three; the missing second id adds
    // nothing.
    EXPECT_EQ(BuildLogic::create()->ownCount(), own + 3);
    // An item prize adds its count.
    const int items =
        PlayerLogic::create()->getItemByCode("item11") ? PlayerLogic::create()->getItemByCode("item11")->num : 0;
    server.script("appleWinIndex", R"({"ret":0,"p":"1"})");
    sentBy([&] { social->getAppleIndex(1); });
    EXPECT_EQ(PlayerLogic::create()->getItemByCode("item11")->num, items + 3);
}

TEST_F(VisitingActionsTest, BroadcastsUseTheKindsHornFilterTheTextAndShowItAtOnce) {
    Global* hub = Global::instance();
    SocialLogic* social = SocialLogic::create();
    ScrollLabelCommand* queue = ScrollLabelCommand::create();
    // A listed word becomes one asterisk per character, not per byte: three characters give three
    // marks although they take nine bytes in UTF-8. The words and the comma between them stay.
    EXPECT_EQ(std::string(SocialLogic::filterBroadcast("钓鱼岛是钓鱼岛，尖阁列岛")), "***是***，****");

    hub->ownPlayer.vip = 0;
    EXPECT_EQ(sentBy([&] { social->sendBroad("朕来了", 4, "", false); }), 0u);
    EXPECT_EQ(noticeText(), "只有VIP可以发送帝王喇叭");
    closeBoxes();

    struct Case {
        int kind;
        const char* horn;
    };
    hub->ownPlayer.vip = 1;  // the emperor's horn from VIP 1
    // Kinds 0 to 4 have a horn each. An unknown kind such as 9 uses up the horn of kind 0, yet
    // goes to the server under its own number.
    for (const Case& c : {Case{0, "item16"}, Case{1, "item41"}, Case{2, "item42"}, Case{3, "item43"}, Case{4, "item44"},
                          Case{9, "item16"}}) {
        SCOPED_TRACE(c.kind);
        SocialLogic::addOwnedItem(c.horn, 1);
        const int horns = PlayerLogic::create()->getItemByCode(c.horn)->num;
        const std::size_t queued = queue->getLabels().size();
        sentBy([&] { social->sendBroad("去钓鱼岛", c.kind, "77", false); });
        const auto sent = server.requestsNamed("broadcast").back().params();
        // The server is sent the unfiltered text, with the sender's name in front. The filter
        // applies to what the player's own queue shows, where the same words end in three
        // asterisks.
        EXPECT_EQ(sent["msg"], hub->ownPlayer.nickname + "说:去钓鱼岛");
        EXPECT_EQ(sent["addInfo"], "77");
        EXPECT_EQ(sent["msgType"], std::to_string(c.kind));
        EXPECT_EQ(PlayerLogic::create()->getItemByCode(c.horn)->num, horns - 1);
        ASSERT_EQ(queue->getLabels().size(), queued + 1);
        EXPECT_EQ(queue->getLabels().back().text, hub->ownPlayer.nickname + "说:去***");
        EXPECT_TRUE(queue->getLabels().back().own);
    }
    // Plain sends the text as it is.
    sentBy([&] { social->sendBroad("开业大吉", 0, "", true); });
    EXPECT_EQ(server.requestsNamed("broadcast").back().params()["msg"], "开业大吉");

    // Muted, and no horn: nothing shown; the horn is offered with what to send again.
    const std::size_t queued = queue->getLabels().size();
    server.script("broadcast", R"({"ret":88})");
    sentBy([&] { social->sendBroad("hi", 0, "", false); });
    EXPECT_EQ(noticeText(), "您已经被官方禁言，有任何疑问请联系客服");
    closeBoxes();
    server.script("broadcast", R"({"ret":140})");
    sentBy([&] { social->sendBroad("去钓鱼岛", 3, "77", true); });
    MsgBoxWin* offer = lastBox();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getOkName(), "MsgCommand_NO_GUYONG");
    // The length was read before both failed broadcasts, so this one check shows that neither the
    // muted text nor the one without a horn was queued.
    EXPECT_EQ(queue->getLabels().size(), queued);

    // The party horn of the message box: kind 3 with the party id as its extra text.
    closeBoxes();
    Global::openBroadcastForSuperView(director()->getRunningScene(), 3, 4242);
    std::vector<UISeneMessageBoxLayer*> boxes = childrenOf<UISeneMessageBoxLayer>(director()->getRunningScene());
    ASSERT_EQ(boxes.size(), 1u);
    // The send button takes its text from this label, while the kind and the party id were fixed
    // when the box was opened.
    boxes[0]->getTextLabel()->setString("来派对");
    sentBy([&] { boxes[0]->onSendBtnClicked(nullptr, kControlEventTouchUpInside); });
    const auto horn = server.requestsNamed("broadcast").back().params();
    EXPECT_EQ(horn["msgType"], "3");
    EXPECT_EQ(horn["addInfo"], "4242");
}

TEST_F(VisitingActionsTest, AnsweringAPartyInvitationTellsTheServer) {
    SocialLogic* social = SocialLogic::create();
    social->partyInviteOpen = true;
    auto* invitation = engine::Dictionary::create();
    invitation->setObject(engine::String::create("31"), "id");
    invitation->setObject(engine::String::create("5"), "partyID");
    // The refusal is called directly here, without the notification. What goes to the server is
    // the invitation's own id, 31, and not the party's 5.
    sentBy([&] { social->partyCancelInvite(invitation); });
    EXPECT_FALSE(social->partyInviteOpen);
    const auto answered = server.requestsNamed("removePartyInvites");
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].params()["id"], "31");
}

}  // namespace
