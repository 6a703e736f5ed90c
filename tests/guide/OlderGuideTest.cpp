// The older guided tour over the own club against the test game server: its pages and reports walked step by
// step, the friend sub-steps on the newer friends windows, the last step's order, and the club load that
// switches it off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "club/BuildLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/ui/ControlButton.h"
#include "guide/GuideBands.h"
#include "guide/GuideButton.h"
#include "guide/GuideLogic.h"
#include "guide/GuideStage.h"
#include "guide/MsgBoxGuide.h"
#include "guide/UIGuideLayer.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/nav/ShellGuideStage.h"
#include "social/FriendsBaseInfoLayer.h"
#include "social/Neighbor.h"
#include "social/OpenUILayer.h"
#include "social/UIFriendsLayer.h"
#include "social/UIMyFriendsLayer.h"
#include "support/MainScreenSession.h"

namespace {

engine::RefPtr<Neighbor> person(int id) {
    engine::RefPtr<Neighbor> n = engine::adopt(new Neighbor());
    n->id = id;
    n->level = 5;
    n->gender = 1;
    n->nickName = "p" + std::to_string(id);
    n->icon = n->headIcon = "head101.png";
    return n;
}

class OlderGuideTest : public MainScreenSession {
protected:
    void SetUp() override {
        MainScreenSession::SetUp();
        Global::instance()->inGuide = false;
        LocationCpp::callIOSLocation()->setServicesAnswer(true);
        club = Global::instance()->gameScene;
        ASSERT_NE(club, nullptr);
    }
    void TearDown() override {
        if (GuideLogic::exists()) GuideLogic::create()->setGuide(false);
        MainScreenSession::TearDown();
    }
    static GuideLogic* guide() { return GuideLogic::create(); }
    static void settleReplies() {
        deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    }
    MsgBoxGuide* box() const {
        engine::Node* scene = Global::instance()->gameScene;
        std::vector<MsgBoxGuide*> boxes = scene ? childrenOf<MsgBoxGuide>(scene) : std::vector<MsgBoxGuide*>{};
        return boxes.empty() ? nullptr : boxes.back();
    }
    std::vector<std::string> reports() {
        settleReplies();
        std::vector<std::string> steps;
        for (const RecordedRequest& r : server.requestsNamed("setTutorial")) steps.push_back(r.params()["tutorial"]);
        return steps;
    }
    // The older overlay is armed on the node.
    static bool pointedAt(const engine::Node* target) {
        UIGuideLayer* overlay = UIGuideLayer::current();
        return target && overlay && overlay->isArmed() &&
               overlay->getButton()->getPosition() == GuideBands::worldPositionOf(target);
    }
    template <class W>
    W* openedThrough(OpenUILayerType type) {
        openFriendsWindows(type);
        step(0.2f, 3);
        engine::Node* holder = club->getChildByTag(type == OpenUILayerTypeFriends ? 333021 : 333020);
        return holder ? dynamic_cast<W*>(holder->getChildByTag(type == OpenUILayerTypeFriends ? 997 : 998)) : nullptr;
    }

    engine::Node* club = nullptr;
};

}  // namespace

// Every sub-step of every step: the box shows its page up to the step's last page (none past it, none in
// steps 7 and 8), and only the step's end reports, with the next step's number.
TEST_F(OlderGuideTest, EveryStepShowsItsPagesUpToItsLastAndOnlyItsEndReports) {
    struct Step {
        int step, first, last, lastPage;
        const char* report;
    };
    const Step steps[] = {
        {1, 1, 12, 11, "2"},         {2, 101, 113, 112, "3"}, {3, 201, 229, 228, "4"}, {4, 301, 312, 311, nullptr},
        {5, 401, 406, 405, nullptr}, {6, 501, 507, 506, "7"}, {7, 1, 6, 0, nullptr},   {8, 1, 6, 0, nullptr},
    };
    for (const Step& s : steps) {
        for (int sub = s.first; sub <= s.last; ++sub) {
            SCOPED_TRACE("step " + std::to_string(s.step) + " sub-step " + std::to_string(sub));
            guide()->setGuide(false);
            // The way home of 221 reads the own club again: its scene comes with the reply.
            ASSERT_TRUE(pumpUntil(
                [] {
                    Global* hub = Global::instance();
                    return engine::HttpClient::getInstance()->pendingCount() == 0 && hub->gameScene &&
                           hub->gameScene == director()->getRunningScene();
                },
                10, 0.1f));
            step(0);
            server.clearRequests();
            guide()->setGuide(true, s.step, sub);
            EXPECT_EQ(guide()->getStep(), s.step);
            EXPECT_EQ(guide()->getSubStep(), sub);
            // 219 and 221 take the box away again (a visit, the way home).
            const bool page = sub <= s.lastPage;
            const bool removed = s.step == 3 && (sub == 219 || sub == 221);
            MsgBoxGuide* shown = box();
            EXPECT_EQ(shown != nullptr, page && !removed);
            if (shown) {
                EXPECT_EQ(MsgBoxGuide::currentPage(), sub);
                EXPECT_EQ(shown->getZOrder(), 99);
            }
            const bool endsStep = s.report && sub == s.last;
            EXPECT_EQ(reports(), endsStep ? std::vector<std::string>{s.report} : std::vector<std::string>{});
            if (s.step == 3 && sub == 221) {
                // At home again: the own club's furniture, read outside the new-player guide, switches it off.
                EXPECT_TRUE(pumpUntil([] { return !GuideLogic::create()->isOn(); }, 10, 0.1f));
            }
        }
    }
}

// Step 3 on the newer friends windows: the find button with the box beside it, the hub's address book and
// close button, the nearby players and the first one's card, "UI_CLOSE", and the visit to the first friend.
TEST_F(OlderGuideTest, TheFriendSubStepsWalkTheNewerFriendsWindows) {
    server.script("getNearbyNeighbors", R"({"ret":0,"p":[]})");  // the players near are the test's
    guide()->setGuide(true, 3, 201);
    ASSERT_NE(box(), nullptr);
    const float home = box()->getPositionX();

    UIMyFriendsLayer* mine = openedThrough<UIMyFriendsLayer>(OpenUILayerTypeMyFriends);
    ASSERT_NE(mine, nullptr);
    guide()->guideNext();  // 202
    EXPECT_FLOAT_EQ(box()->getPositionX(), home + 80);
    EXPECT_TRUE(pointedAt(mine->getFindFriendsButton()));
    guide()->guideNext();  // 203: find pressed, the box back
    EXPECT_FLOAT_EQ(box()->getPositionX(), home);
    EXPECT_EQ(club->getChildByTag(333020), nullptr);
    ASSERT_NE(club->getChildByTag(333021), nullptr) << "the finder opens";
    step(0.2f, 3);
    auto* finder = dynamic_cast<UIFriendsLayer*>(club->getChildByTag(333021)->getChildByTag(997));
    ASSERT_NE(finder, nullptr);
    // A finder already up when find is pressed: the overlay is on its address-book button.
    guide()->setGuide(true, 3, 203);
    EXPECT_TRUE(pointedAt(finder->getImportButton()));
    box()->setPositionX(home);
    guide()->guideNext();  // 204: the address book
    EXPECT_TRUE(pointedAt(finder->getCloseButton()));
    guide()->guideNext();  // 205: the finder closed
    step(0);
    EXPECT_EQ(club->getChildByTag(333021), nullptr);

    mine = openedThrough<UIMyFriendsLayer>(OpenUILayerTypeMyFriends);
    ASSERT_NE(mine, nullptr);
    guide()->setGuide(true, 3, 209);
    EXPECT_FLOAT_EQ(box()->getPositionX(), home + 80);
    EXPECT_TRUE(pointedAt(mine->getFindFriendsButton()));
    guide()->guideNext();  // 210: find pressed
    EXPECT_FLOAT_EQ(box()->getPositionX(), home);
    ASSERT_NE(club->getChildByTag(333021), nullptr);
    step(0.2f, 3);
    finder = dynamic_cast<UIFriendsLayer*>(club->getChildByTag(333021)->getChildByTag(997));
    ASSERT_NE(finder, nullptr);
    guide()->setGuide(true, 3, 210);
    EXPECT_TRUE(pointedAt(finder->getFindFriendsButton()));
    guide()->guideNext();  // 211: the nearby players, a spinner
    step(0);
    ASSERT_NE(club->getChildByTag(995), nullptr) << "the nearby search opens";
    ASSERT_NE(UIGuideLayer::current(), nullptr);
    EXPECT_FALSE(UIGuideLayer::current()->isArmed());
    EXPECT_NE(UIGuideLayer::current()->getChildByTag(UIGuideLayer::kSpinnerTag), nullptr);
    auto* nearby = engine::Array::create();
    for (int id : {50001, 50002}) nearby->addObject(person(id).get());
    engine::NotificationCenter::getInstance()->postNotification("SearchFriend_Neighboring", nearby);
    step(0.1f, 3);
    guide()->guideNext();  // 212: the first nearby player's card
    auto* card = dynamic_cast<FriendsBaseInfoLayer*>(club->getChildByTag(996));
    ASSERT_NE(card, nullptr) << "the first player's card opens";
    EXPECT_TRUE(pointedAt(card->getAddFriendsButton()));
    server.clearRequests();
    guide()->guideNext();  // 213: add pressed
    settleReplies();
    EXPECT_EQ(club->getChildByTag(996), nullptr);
    const auto asked = server.requestsNamed("sendRequset");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].params()["receiver"], "50001");

    struct Watcher : engine::Ref {
    } watcher;
    int closes = 0;
    engine::NotificationCenter::getInstance()->addObserver(&watcher, "UI_CLOSE", [&](engine::Ref*) { ++closes; });
    guide()->guideNext();  // 214
    engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);
    EXPECT_EQ(closes, 1);
    step(0);
    EXPECT_EQ(club->getChildByTag(995), nullptr) << "the nearby search closes on it";

    // 219: the box goes and the first friend's club is asked for.
    engine::Dictionary& friends = PlayerLogic::create()->friendTable;
    friends.removeAllObjects();
    friends.setObject(person(30007).get(), 30007);
    mine = openedThrough<UIMyFriendsLayer>(OpenUILayerTypeMyFriends);
    ASSERT_NE(mine, nullptr);
    step(0.1f, 4);
    guide()->setGuide(true, 3, 218);
    ASSERT_NE(box(), nullptr);
    server.clearRequests();
    guide()->guideNext();
    step(0);
    EXPECT_EQ(box(), nullptr);
    settleReplies();
    const auto visits = server.requestsNamed("getPlayer");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].params()["id"], "30007");
}

// The last step reports 7 before the box goes, and only then opens the menu's entries 7 and 8.
TEST_F(OlderGuideTest, TheLastStepReportsThenRemovesItsBoxThenOpensTheMenusLastEntries) {
    struct Recording : GuideStage {
        std::vector<std::string>* calls;
        explicit Recording(std::vector<std::string>* out) : calls(out) {}
        std::string sent() const {
            return engine::HttpClient::getInstance()->pendingCount() > 0 ? " after the report" : "";
        }
        void removeOlderBox() override { calls->push_back("box removed" + sent()); }
        void openMenuEntry(int n) override { calls->push_back("open(" + std::to_string(n) + ")" + sent()); }
        Target actOlder(int, int subStep) override {
            calls->push_back("act " + std::to_string(subStep) + sent());
            return {};
        }
    };
    // Nothing the main screen sent is still on its way, so a pending request is the report.
    settleReplies();
    std::vector<std::string> calls;
    GuideStage::install(std::make_unique<Recording>(&calls));
    guide()->setGuide(true, 6, 507);
    GuideStage::install(std::make_unique<ShellGuideStage>());
    EXPECT_EQ(calls, (std::vector<std::string>{"act 507", "box removed after the report", "open(7) after the report",
                                               "open(8) after the report"}));
    EXPECT_EQ(reports(), std::vector<std::string>{"7"});
}

// The own club's furniture, read outside the new-player guide, switches the older guide off with its box; a
// friend's club leaves it on.
TEST_F(OlderGuideTest, TheOwnClubsFurnitureReadOutsideTheNewGuideSwitchesTheOlderGuideOff) {
    struct Case {
        const char* what;
        int owner;
        bool staysOn;
    };
    const int own = std::stoi(Global::instance()->ownUserId);
    const Case cases[] = {{"a friend's club", own + 1, true}, {"the own club", own, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guide()->setGuide(true, 1, 1);
        ASSERT_NE(box(), nullptr);
        Global::instance()->shownOwnerId = c.owner;
        auto* reply = engine::Dictionary::create();
        reply->setObject(engine::String::create("0"), "ret");
        reply->setObject(engine::Array::create(), "p");
        BuildLogic::create()->initBuilds(reply);
        step(0);
        EXPECT_EQ(guide()->isOn(), c.staysOn);
        EXPECT_EQ(box() != nullptr, c.staysOn);
    }
    Global::instance()->shownOwnerId = own;
}
