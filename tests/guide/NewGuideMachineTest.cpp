// The new-player guide's step machine against the test game server, the director stepped by its 0.05 s
// tick: the guide played from index 0 to 100 (the stored index at each step, the "guideLog" of each
// sub-step left, the invasion's fade), one advance per tick, the guarded events, a login that stores 100,
// the demonstration club, and the older guide's report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/GameScene.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "drinks/DrinkButton.h"
#include "engine/core/NotificationCenter.h"
#include "guide/GuideBands.h"
#include "guide/GuideButton.h"
#include "guide/GuideDataLogic.h"
#include "guide/GuideLogic.h"
#include "guide/GuideScene.h"
#include "guide/LocalPartyItemLayer.h"
#include "guide/LocalPartyItemObject.h"
#include "guide/LocalPartyMainUI.h"
#include "guide/LocalPartyMapLayer.h"
#include "guide/LocalPartyRoleNode.h"
#include "guide/LocalPartyScene.h"
#include "guide/MsgBoxGuide.h"
#include "guide/NewGuideLogic.h"
#include "guide/TutorialLogic.h"
#include "guide/UIGuideLayer.h"
#include "login/CreateRoleSexLayer.h"
#include "party/PartyBuyWine.h"
#include "shell/boxes/MsgBox.h"
#include "shell/hub/RetinaTools.h"
#include "shell/nav/ShellGuideStage.h"
#include "support/PlayerSession.h"

namespace {

constexpr float kTick = 0.05f;

class NewGuideMachineTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        Global* hub = Global::instance();
        hub->ownUserId = "30001";
        hub->inGuide = true;
    }
    static NewGuideLogic* guide() { return NewGuideLogic::create(); }
    static void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name, nullptr); }
    // One tick of the step timer, with every reply that came in handled.
    void tick() {
        deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
        step(kTick);
    }
    // The player taps the dialog (or presses what the overlay points at): one advance, then its tick.
    void advance() {
        post("GUIDE_NEXT");
        tick();
    }
    // Ticks until the sub-step's logic has run (a scene change on the way is played out).
    bool reach(int subStep, int maxTicks = 800) {
        for (int i = 0; i < maxTicks; ++i) {
            if (guide()->getSubStep() == subStep && !guide()->isPending()) return true;
            tick();
        }
        return false;
    }
    std::vector<std::string> guideLogs() {
        deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
        std::vector<std::string> steps;
        for (const RecordedRequest& r : server.requestsNamed("guideLog")) steps.push_back(r.params()["step"]);
        return steps;
    }
    // The shell's stage, noting every dialog page it is asked to show; the plain stage comes back after.
    struct PageNotes {
        struct Stage : ShellGuideStage {
            std::vector<int>* pages;
            explicit Stage(std::vector<int>* out) : pages(out) {}
            void showPage(int subStep) override {
                pages->push_back(subStep);
                ShellGuideStage::showPage(subStep);
            }
        };
        std::vector<int> pages;
        PageNotes() { GuideStage::install(std::make_unique<Stage>(&pages)); }
        ~PageNotes() { GuideStage::install(std::make_unique<ShellGuideStage>()); }
    };
    struct Watcher : engine::Ref {};
    Watcher m_next;
    int nextSteps = 0;

    static std::vector<std::string> range(int from, int to) {
        std::vector<std::string> out;
        for (int s = from; s <= to; ++s) out.push_back(std::to_string(s));
        return out;
    }
};

}  // namespace

TEST_F(NewGuideMachineTest, PlaysFromTheFirstStepToTheEndStoringEachStepAndReportingEachSubStepLeft) {
    ASSERT_EQ(SaveUserInfo::loadGuideIndex(), 0);
    PageNotes notes;
    director()->replaceScene(GuideScene::create());
    ASSERT_TRUE(reach(101));
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 1);
    ASSERT_NE(MsgBoxGuide::dialog(), nullptr);
    EXPECT_EQ(MsgBoxGuide::currentPage(), 101);
    EXPECT_FALSE(MsgBoxGuide::dialog()->acceptsTaps) << "page 101 waits for its start button";
    MsgBoxGuide::dialog()->onStartGuideClicked(nullptr, engine::kControlEventTouchUpInside);
    tick();
    ASSERT_EQ(guide()->getSubStep(), 102);
    // Two taps within one tick: one advance.
    post("GUIDE_NEXT");
    post("GUIDE_NEXT");
    tick();
    EXPECT_EQ(guide()->getSubStep(), 103);
    EXPECT_EQ(guideLogs(), range(101, 102));
    for (int s = 103; s <= 107; ++s) advance();
    // 108 stores step 2 and loads the demonstration club, whose furniture starts step 2.
    ASSERT_TRUE(reach(201));
    ASSERT_NE(Global::instance()->gameScene, nullptr);
    EXPECT_TRUE(Global::instance()->gameScene->isRunning()) << "the club is on stage";
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 2);
    EXPECT_EQ(server.requestsNamed("getGuideBuilds").size(), 1u);
    ASSERT_NE(MsgBoxGuide::dialog(), nullptr);
    EXPECT_EQ(MsgBoxGuide::dialog()->getParent(), Global::instance()->gameScene) << "page 201 shows over the club";

    // The steps in the club, each started at its first sub-step and stored; the sub-steps that end by
    // themselves (211, 306, 411, 502, 503, 602) send no tap.
    struct Step {
        int step;
        int firstTapped, lastTapped;  // sub-steps the player ends
    };
    const Step club[] = {{2, 201, 210}, {3, 301, 305}, {4, 401, 406}};
    for (const Step& s : club) {
        ASSERT_TRUE(reach(s.firstTapped)) << s.step;
        EXPECT_EQ(SaveUserInfo::loadGuideIndex(), s.step);
        for (int sub = s.firstTapped; sub <= s.lastTapped; ++sub) advance();
    }
    // The chair bought at 407 and put down twice; the dialog takes taps again at 409.
    ASSERT_TRUE(reach(407));
    EXPECT_FALSE(MsgBoxGuide::dialog()->acceptsTaps);
    post("GUIDE_CHAIR_PUTOK");
    tick();
    post("GUIDE_CHAIR_PUTOK");
    ASSERT_TRUE(reach(409));
    EXPECT_TRUE(MsgBoxGuide::dialog()->acceptsTaps);
    advance();
    advance();
    // Page 501 leaves the guests as they are; page 502 alone gives mode 2.
    Global::instance()->setCustomerState(1);
    ASSERT_TRUE(reach(501));
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 5);
    EXPECT_FALSE(Global::instance()->menuEnabled);
    EXPECT_EQ(Global::instance()->getCustomerState(), 1);
    advance();
    EXPECT_EQ(Global::instance()->getCustomerState(), 2);
    // 502 gives the club its star guests and goes on by itself into the parties.
    ASSERT_TRUE(reach(601));
    EXPECT_EQ(Global::instance()->getCustomerState(), 3);
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 6);
    EXPECT_TRUE(Global::instance()->menuEnabled);
    advance();
    // 603 joins a party: during the guide the scripted local party loads instead, and starts step 7.
    ASSERT_TRUE(reach(701));
    EXPECT_NE(childrenOf<LocalPartyScene>(director()->getRunningScene()).size(), 0u);
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 7);
    EXPECT_TRUE(server.requestsNamed("joinParty").empty());
    for (int sub = 701; sub <= 706; ++sub) advance();
    // 707 goes home: the club loads again and its furniture resumes the stored step 8.
    ASSERT_TRUE(reach(801));
    ASSERT_NE(Global::instance()->gameScene, nullptr);
    EXPECT_TRUE(Global::instance()->gameScene->isRunning()) << "the club is on stage";
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 8);
    ASSERT_NE(MsgBoxGuide::dialog(), nullptr);
    EXPECT_EQ(MsgBoxGuide::dialog()->getParent(), Global::instance()->gameScene) << "page 801 shows over the club";
    const Step later[] = {{8, 801, 808}, {9, 901, 905}, {10, 1001, 1002}, {11, 1101, 1103}};
    for (const Step& s : later) {
        ASSERT_TRUE(reach(s.firstTapped)) << s.step;
        EXPECT_EQ(SaveUserInfo::loadGuideIndex(), s.step);
        for (int sub = s.firstTapped; sub <= s.lastTapped; ++sub) advance();
    }
    // 1104 closes the dialog and starts the hooligan game; its end starts step 12.
    ASSERT_TRUE(reach(1104));
    EXPECT_EQ(MsgBoxGuide::dialog(), nullptr);
    post("GUIDE_SMALL_GAMEOVER");
    ASSERT_TRUE(reach(1201));
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 12);
    for (int sub = 1201; sub <= 1205; ++sub) advance();

    // 1206 darkens the club: 3 a tick from 0, so 255 after 85 ticks (4.25 s), then step 13.
    int ticks = 0;
    while (guide()->getSubStep() != 1206 || guide()->isPending()) {
        tick();
        ASSERT_LT(++ticks, 10);
    }
    EXPECT_TRUE(guide()->isFading());
    EXPECT_EQ(guide()->fadeOpacity(), 3) << "the tick that ran 1206 darkens once";
    EXPECT_TRUE(Global::instance()->menuEnabled);
    int fadeTicks = 1;
    while (guide()->isFading()) {
        tick();
        ++fadeTicks;
        ASSERT_LE(fadeTicks, 100);
    }
    EXPECT_EQ(fadeTicks, 85);
    EXPECT_EQ(guide()->fadeOpacity(), 255);
    ASSERT_TRUE(reach(1301));
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 13);
    ASSERT_NE(MsgBoxGuide::dialog(), nullptr);
    EXPECT_TRUE(MsgBoxGuide::dialog()->acceptsTaps);
    for (int sub = 1301; sub <= 1303; ++sub) advance();
    // 1304 ends the guide: index 100 and role creation.
    ASSERT_TRUE(reach(1304));
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 100);
    EXPECT_FALSE(BuildLogic::create()->loaded);

    // Each step from its first sub-step to its last page: every one of them shows its own page once (none
    // beyond the last page shows one), and every one is left by an advance and reported.
    std::vector<std::string> expected;
    std::vector<int> pages;
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{101, 107},
                                                                   {201, 210},
                                                                   {301, 305},
                                                                   {401, 410},
                                                                   {501, 502},
                                                                   {601, 602},
                                                                   {701, 706},
                                                                   {801, 808},
                                                                   {901, 905},
                                                                   {1001, 1002},
                                                                   {1101, 1103},
                                                                   {1201, 1205},
                                                                   {1301, 1303}}) {
        std::vector<std::string> part = range(from, to);
        expected.insert(expected.end(), part.begin(), part.end());
        for (int s = from; s <= to; ++s) pages.push_back(s);
    }
    EXPECT_EQ(guideLogs(), expected);
    EXPECT_EQ(notes.pages, pages);
}

// Step 7 in the shipped party room: the chair pressed, the own figure walked onto it (its sitting moves the
// guide on), the seated guests sent up, the drink button pressed and the way home pointed at.
TEST_F(NewGuideMachineTest, ThePartyStepSeatsTheOwnFigurePressesTheDrinkButtonAndPointsTheWayHome) {
    director()->replaceScene(LocalPartyScene::scene());
    ASSERT_TRUE(reach(701));
    LocalPartyItemLayer* items = LocalPartyMapLayer::myLayer()->getPartyItemLayer();
    LocalPartyItemObject* chair = items->getItemBuilding(2880);
    ASSERT_NE(chair, nullptr);
    const auto pointedAt = [](const engine::Node* target) {
        UIGuideLayer* overlay = UIGuideLayer::current();
        return overlay && overlay->isArmed() &&
               overlay->getButton()->getPosition() == GuideBands::worldPositionOf(target);
    };
    const float s = RetinaTools::ResolutionScale(1);
    // 701: a 180 x 150 area at (-90, 0) on the chair.
    engine::Node* area = chair->getChildren().back();
    EXPECT_EQ(area->getContentSize(), engine::Size(180 * s, 150 * s));
    EXPECT_EQ(area->getPosition(), engine::Point(-90 * s, 0));
    EXPECT_TRUE(pointedAt(area));
    UIGuideLayer::current()->onGuideButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(reach(702));
    // 702: the own figure walks below the chair at (3, 7) under a blocker; sitting down ends the sub-step.
    LocalPartyRoleNode* own = items->getOwnRole();
    EXPECT_EQ(own->getItemObject(), chair);
    EXPECT_EQ(own->getTargetTile(), engine::Point(3, 8));
    ASSERT_NE(UIGuideLayer::current(), nullptr);
    EXPECT_FALSE(UIGuideLayer::current()->isArmed());
    ASSERT_TRUE(reach(703, 400));
    EXPECT_TRUE(own->isSeated());
    // 704: guest 30001 gets up from its seat; the area beside the counter's drink button.
    auto* seated = dynamic_cast<LocalPartyRoleNode*>(items->getChildByTag(30001));
    ASSERT_NE(seated, nullptr);
    ASSERT_TRUE(seated->isSeated());
    advance();
    ASSERT_TRUE(reach(704));
    EXPECT_TRUE(seated->isMoving());
    auto* drink = dynamic_cast<DrinkButton*>(
        items->getItemBuilding(2881)->getChildByTag(101)->getChildByTag(302)->getChildByTag(303));
    ASSERT_NE(drink, nullptr);
    engine::Node* beside = drink->getParent()->getChildren().back();
    EXPECT_EQ(beside->getContentSize(), engine::Size(80 * s, 80 * s));
    EXPECT_EQ(beside->getPosition(), drink->getPosition() + engine::Point(40 * s, -40 * s));
    EXPECT_TRUE(pointedAt(beside));
    // 705 presses the drink button: its buy box opens over the room.
    UIGuideLayer::current()->onGuideButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(reach(705));
    EXPECT_EQ(childrenOf<PartyBuyWine>(director()->getRunningScene()).size(), 1u);
    advance();
    // 706 points at the way home.
    ASSERT_TRUE(reach(706));
    ASSERT_NE(LocalPartyMainUI::current(), nullptr);
    EXPECT_TRUE(pointedAt(LocalPartyMainUI::current()->getGoHomeButton()));
    EXPECT_EQ(guideLogs(), range(701, 705));
}

TEST_F(NewGuideMachineTest, ARestartResumesAtTheStoredStepsFirstSubStepAndEventsOutsideTheGuideDoNothing) {
    SaveUserInfo::saveGuideIndex(2);
    EXPECT_EQ(guide()->getStep(), 2) << "the step read from the store";
    guide()->setGuideId(SaveUserInfo::loadGuideIndex());
    tick();
    EXPECT_EQ(guide()->getSubStep(), 201);
    EXPECT_FALSE(guide()->isPending());

    Global::instance()->inGuide = false;
    post("GUIDE_CHAIR_PUTOK");
    post("GUIDE_SMALL_GAMEOVER");
    tick();
    EXPECT_EQ(guide()->getSubStep(), 201);
    EXPECT_EQ(guide()->getStep(), 2);
    EXPECT_TRUE(guideLogs().empty());

    // Off hides the dialog and the overlay and stores nothing.
    guide()->setGuide(false);
    tick();
    EXPECT_EQ(MsgBoxGuide::dialog(), nullptr);
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 2);
}

TEST_F(NewGuideMachineTest, TheGuideSceneShowsItsPictureInTheMiddleAndItsBackKeyOffersToQuit) {
    GuideScene* scene = GuideScene::create();
    director()->replaceScene(scene);
    ASSERT_TRUE(reach(101));
    ASSERT_NE(scene->getBackground(), nullptr) << "bg.jpg";
    EXPECT_EQ(scene->getBackground()->getParent(), scene);
    const engine::Size window = director()->getWinSize();
    ASSERT_NE(window.width, window.height);
    EXPECT_EQ(scene->getBackground()->getPosition(), engine::Point(window.width / 2, window.height / 2));
    scene->keyBackClicked();
    const std::vector<MsgBox*> asked = childrenOf<MsgBox>(scene);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->getTextLabel()->getString(), "是否退出Lumivane？");
    EXPECT_EQ(asked[0]->getMode(), 2) << "OK and cancel";
}

TEST_F(NewGuideMachineTest, TheSkipButtonStoresTheEndAndShowsRoleCreationWithoutAReport) {
    director()->replaceScene(GuideScene::create());
    ASSERT_TRUE(reach(101));
    MsgBoxGuide::dialog()->onSkipGuideClicked(nullptr, engine::kControlEventTouchUpInside);
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(SaveUserInfo::loadGuideIndex(), 100);
    EXPECT_TRUE(guideLogs().empty());
}

TEST_F(NewGuideMachineTest, ALoginThatStoresOneHundredNeverStartsTheGuide) {
    Global::instance()->inGuide = false;
    server.script("login", R"({"ret":"0","t":"1700000000","p":{"s":"S10002-1","lt":"3","id":"10002","setted":"0"}})");
    ASSERT_TRUE(exchange([] { PlayerLogic::create()->login(account("newbie", "pw-newbie-1")); }));
    EXPECT_EQ(SaveUserInfo::loadGuideIndex("10002"), 100);
    for (int i = 0; i < 40; ++i) tick();
    EXPECT_EQ(dynamic_cast<GuideScene*>(director()->getRunningScene()), nullptr);
    EXPECT_FALSE(NewGuideLogic::exists() && NewGuideLogic::create()->isOn());
    EXPECT_TRUE(guideLogs().empty());
}

TEST_F(NewGuideMachineTest, TheDemonstrationClubIsTheSameForEveryPlayer) {
    // The tables with a level-60 row, which the own player takes.
    nlohmann::ordered_json bundle = nlohmann::ordered_json::parse(dataFile("files/json/all.json"));
    bundle["player"].push_back(
        {{"level", "60"}, {"xp", "9000600"}, {"cp", "160"}, {"friends", "80"}, {"system", "[]"}});
    ASSERT_TRUE(loadConfig(bundle.dump()));
    ConfigLogic* config = ConfigLogic::create();
    engine::RefPtr<engine::Array> onSale(config->getShopItems(-1));
    ASSERT_GT(onSale->count(), 0u);
    GuideDataLogic::create()->startGuideData(30001);
    Global* hub = Global::instance();
    EXPECT_EQ(hub->ownPlayer.id, 30001);
    EXPECT_EQ(hub->ownPlayer.nickname, "新手引导");
    EXPECT_EQ(hub->ownPlayer.attire, "nplayer15");
    EXPECT_EQ(hub->ownPlayer.icon, "head101.png");
    EXPECT_EQ(hub->ownPlayer.gender, 1);
    EXPECT_EQ(hub->ownPlayer.res.level, 60);
    EXPECT_EQ(hub->ownPlayer.res.coins, 34522421);
    EXPECT_EQ(hub->ownPlayer.res.cash, 543242);
    EXPECT_EQ(hub->ownPlayer.res.degree, 15678);
    EXPECT_EQ(hub->ownPlayer.res.partyPoint, 3422211);
    EXPECT_EQ(hub->ownPlayer.res.xp, 0);
    EXPECT_EQ(hub->ownPlayer.res.hotMax, 30) << "the counter a fresh record starts at 1000";
    EXPECT_EQ(hub->ownPlayer.res.hot, 0);
    EXPECT_EQ(hub->ownPlayer.config.level, 60);
    EXPECT_EQ(hub->ownPlayer.config.xp, 9000600);
    ASSERT_NE(hub->employeeTable, nullptr);
    EXPECT_EQ(hub->employeeTable->count(), 0u);
    EXPECT_EQ(hub->shownOwnerId, 30001);
    const Bar* bar = MapLogic::create()->getMyBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->col, 24);
    EXPECT_EQ(bar->row, 24);
    EXPECT_EQ(bar->sceneLevel, 4);
    EXPECT_EQ(hub->ownPlayer.passenger, 4608);
    for (unsigned int i = 0; i < onSale->count(); ++i) {
        const auto* row = static_cast<const ItemConfig*>(onSale->objectAtIndex(i));
        const ItemObj* item = PlayerLogic::create()->getItemByCode(row->code);
        ASSERT_NE(item, nullptr) << row->code;
        EXPECT_EQ(item->num, 20) << row->code;
        EXPECT_EQ(item->id, static_cast<int>(i)) << row->code;
    }
    EXPECT_FALSE(GuideDataLogic::create()->busy);
}

TEST_F(NewGuideMachineTest, TheOlderGuideReportsAFinishedStepAndGoesOffWithItsBox) {
    engine::NotificationCenter::getInstance()->addObserver(&m_next, "GUIDE_NEXTSTEP",
                                                           [this](engine::Ref*) { ++nextSteps; });
    EXPECT_EQ(sentBy([] { TutorialLogic::create()->setTutorial(4); }), 1u);
    const auto sent = server.requestsNamed("setTutorial");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params(), nlohmann::json::parse(R"({"tutorial":"4"})"));
    EXPECT_EQ(nextSteps, 1);
    // A refused report is only logged.
    server.script("setTutorial", R"({"ret":"7"})");
    EXPECT_EQ(sentBy([] { TutorialLogic::create()->setTutorial(5); }), 1u);
    EXPECT_EQ(nextSteps, 1);
    engine::NotificationCenter::getInstance()->removeAllObservers(&m_next);

    // On over the club: the box with its page; off takes it away.
    ASSERT_TRUE(loginAndEnterOwnClub());
    Global::instance()->inGuide = false;
    GuideLogic::create()->setGuide(true, 1, 1);
    std::vector<MsgBoxGuide*> boxes = childrenOf<MsgBoxGuide>(Global::instance()->gameScene);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getZOrder(), 99);
    EXPECT_TRUE(boxes[0]->getChildByTag(1)->isVisible());
    GuideLogic::create()->setGuide(false);
    step(0);
    EXPECT_TRUE(childrenOf<MsgBoxGuide>(Global::instance()->gameScene).empty());
}
