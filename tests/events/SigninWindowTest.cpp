// The month's sign-in window over the bundled player: signing in on opening, the day cells, fill-in, the total page and its claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/ActivityLogic.h"
#include "events/LoginRewardMainWin.h"
#include "events/LoginRewardTodayWin.h"
#include "events/LoginRewardTotalWin.h"
#include "events/UILoginRewardCellNode.h"
#include "events/UILoginRewardsBgLayer.h"
#include "shell/hub/Global.h"
#include "shell/widgets/PagedScrollLayer.h"
#include "support/FixtureFrames.h"
#include "support/LoadedConfig.h"
#include "support/PlayerSession.h"

namespace {

// Each test starts from a logged-in player whose club is loaded. The window draws from the sign-in
// record that `ActivityLogic` holds, so the tests write to that record directly and then call
// `initRewardMain` to draw it again. Changing the record alone leaves the page as it was.
class SigninWindowTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        // A fatal failure here makes gtest skip the test body, so the tests can rely on a sign-in
        // record being loaded.
        ASSERT_TRUE(loginAndLoadOwnClub());
    }
    // Opens the window on the running scene and handles the requests its opening sent.
    LoginRewardMainWin* open(std::size_t expectSent) {
        // Stays null if nothing opens or the cast fails. The callers check for that, because an
        // `ASSERT` cannot be used in a function that returns a value.
        LoginRewardMainWin* window = nullptr;
        // The window has to open inside the lambda, so that the requests it sends on opening fall
        // into the count. The caller passes 1 while today is unsigned and 0 once `signedToday` is
        // set.
        EXPECT_EQ(sentBy([&window] {
                      window = dynamic_cast<LoginRewardMainWin*>(
                          Global::openSubUI("evt_LoginReward.ccbi", "EventLoginRewardLayer",
                                            LoginRewardMainWinLoader::loader(), director()->getRunningScene()));
                  }),
                  expectSent);
        return window;
    }
    // Finds the page by its tag. The window holds one page at a time, so this is null while the
    // total page is shown, and `total` is null while this one is.
    static LoginRewardTodayWin* today(LoginRewardMainWin* w) {
        return dynamic_cast<LoginRewardTodayWin*>(w->getContent()->getChildByTag(1000));
    }
    static LoginRewardTotalWin* total(LoginRewardMainWin* w) {
        return dynamic_cast<LoginRewardTotalWin*>(w->getContent()->getChildByTag(1001));
    }
    // A cell's tag is the day of the month, counted from 1, while `dayRewards` counts from 0: day
    // 14 is cell 14 but entry 13. The today page must be showing, since its pointer is used
    // unchecked.
    static engine::Node* dayCell(LoginRewardMainWin* w, int day) {
        return today(w)->getDayContent()->getChildByTag(day);
    }
    // Opens the login-rewards box the way the game does and finds it on the running scene.
    UILoginRewardsBgLayer* openBox() {
        Global::showLoginRewardsUI();
        // The search runs over all children without stopping, so with several boxes on the scene
        // the last one in the list is returned, and with none the result is null.
        UILoginRewardsBgLayer* found = nullptr;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* box = dynamic_cast<UILoginRewardsBgLayer*>(child)) found = box;
        return found;
    }
    static std::string takeBox() {
        MsgBoxWin* box = lastBox();
        // The text is copied out before the click, because answering the box may close it. Without
        // a box there is nothing to click and `boxText` supplies the text for that case.
        const std::string text = boxText(box);
        if (box) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        return text;
    }
};

}  // namespace

TEST_F(SigninWindowTest, OpeningSignsInOnceAndShowsTheMonth) {
    // Day 14 of the bundled player is unsigned, so opening the window sends one request by itself,
    // without a button being pressed.
    LoginRewardMainWin* window = open(1);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(today(window), nullptr);
    EXPECT_EQ(server.requestsNamed("signin").size(), 1u);
    EXPECT_EQ(takeBox(), "获得物品: 钞票 * 800 ");
    // The reply refreshed the page in place: day 14 signed, twelve days, 3 coin fill-ins left (VIP 2).
    EXPECT_EQ(window->getLoginTimes()->getString(), "已签到 12 天");
    // Three coin fill-ins plus one for VIP, less the one already used, leaves 3.
    EXPECT_EQ(today(window)->getChanceCount()->getString(), "剩余补签次数: 3次");
    // November: cell 31 hidden; signed and missed days show their mark, future days none.
    EXPECT_TRUE(dayCell(window, 30)->isVisible());
    // The cell for day 31 still exists in the layout and is just made invisible, so looking it up
    // by tag works in a 30-day month too.
    EXPECT_FALSE(dayCell(window, 31)->isVisible());
    // Tag 4 inside a day cell is the mark. It shows for state 1 (signed) and state 0 (missed) and
    // hides for -1, a day still to come: here days 14, 3 and 15.
    auto mark = [&](int day) { return dayCell(window, day)->getChildByTag(4); };
    EXPECT_TRUE(mark(14)->isVisible());
    EXPECT_TRUE(mark(3)->isVisible());
    EXPECT_FALSE(mark(15)->isVisible());
    // Day 15 has an item reward, day 16 none: no picture and no amount.
    auto count = [&](int day) { return static_cast<engine::LabelTTF*>(dayCell(window, day)->getChildByTag(5)); };
    EXPECT_EQ(count(15)->getString(), "x 1");
    EXPECT_TRUE(dayCell(window, 15)->getChildByTag(3)->isVisible());
    EXPECT_FALSE(count(16)->isVisible());
    EXPECT_FALSE(dayCell(window, 16)->getChildByTag(3)->isVisible());
    // The nine-patch goes; one background each, behind the rest.
    EXPECT_EQ(dayCell(window, 1)->getChildByTag(1), nullptr);
    // Tag 496 is the background sprite the window adds. Its negative z-order draws it before the
    // cell's other children, which would otherwise be covered.
    ASSERT_NE(dayCell(window, 14)->getChildByTag(496), nullptr);
    EXPECT_EQ(dayCell(window, 14)->getChildByTag(496)->getZOrder(), -10);

    // Back and forth between the pages: today is signed, so no second "signin".
    EXPECT_EQ(sentBy([window] { window->on_btn_TotalReward(nullptr, engine::kControlEventTouchUpInside); }), 0u);
    // Switching takes the old page out of the content layer instead of hiding it, so pointers to
    // its cells must not be kept across a switch.
    EXPECT_EQ(today(window), nullptr);
    EXPECT_EQ(sentBy([window] { window->on_btn_TodayReward(nullptr, engine::kControlEventTouchUpInside); }), 0u);
    ASSERT_NE(today(window), nullptr);
    EXPECT_EQ(total(window), nullptr);
}

TEST_F(SigninWindowTest, DayCellsFollowTheMonthsLengthAndEachDaysState) {
    // The returned frames are not needed here. The calls come before the window opens so that it
    // can find these pictures while drawing, and later calls with the same names give the frames
    // to compare with.
    for (const char* name : {"img_Month_11.png", "img_Has_Visit.png", "img_No_Visit.png", "img_Day_Back_Black.png",
                             "img_Day_Back_Light.png"})
        testsupport::frameNamed(name);
    SigninInfo* info = ActivityLogic::create()->getSigninInfo();
    // Marking today as signed keeps the opening from sending a request, whose reply would change
    // the record this test sets up by hand.
    info->signedToday = true;
    LoginRewardMainWin* window = open(0);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getMonth()->isFrameDisplayed(testsupport::frameNamed("img_Month_11.png")));
    // The cells past the month's length hide.
    for (std::size_t days : {28u, 29u, 30u, 31u}) {
        // The `min` lets `resize` shrink the list but never grow it, since growing would add null
        // entries. Missing days are appended as real objects instead: the bundled 30 entries are
        // cut to 28, then one is added in each round up to 31.
        info->dayRewards.resize(std::min(days, info->dayRewards.size()));
        while (info->dayRewards.size() < days) info->dayRewards.push_back(engine::adopt(new ActivityReward()));
        window->initRewardMain(1);
        const int last = static_cast<int>(days);
        EXPECT_TRUE(dayCell(window, last)->isVisible()) << days;
        // The layout ends at cell 31. Asking for cell 32 would give null, so the longest month
        // skips the check of the next cell.
        if (last < 31) {
            EXPECT_FALSE(dayCell(window, last + 1)->isVisible()) << days;
        }
    }
    // A signed, a missed and a future day; today's background is the light one.
    info->dayRewards[0]->state = 1;
    info->dayRewards[1]->state = 0;
    info->dayRewards[2]->state = -1;
    // The index counts from 0, so 1 means day 2. That is why cell 2 gets the light background
    // below, while days 1 and 3 get the black one.
    info->todayIndex = 1;
    window->initRewardMain(1);
    auto mark = [&](int day) { return static_cast<engine::Sprite*>(dayCell(window, day)->getChildByTag(4)); };
    auto back = [&](int day) { return static_cast<engine::Sprite*>(dayCell(window, day)->getChildByTag(496)); };
    EXPECT_TRUE(mark(1)->isVisible());
    EXPECT_TRUE(mark(1)->isFrameDisplayed(testsupport::frameNamed("img_Has_Visit.png")));
    EXPECT_TRUE(mark(2)->isVisible());
    EXPECT_TRUE(mark(2)->isFrameDisplayed(testsupport::frameNamed("img_No_Visit.png")));
    EXPECT_FALSE(mark(3)->isVisible());
    for (int day : {1, 3}) EXPECT_TRUE(back(day)->isFrameDisplayed(testsupport::frameNamed("img_Day_Back_Black.png")));
    EXPECT_TRUE(back(2)->isFrameDisplayed(testsupport::frameNamed("img_Day_Back_Light.png")));
    EXPECT_EQ(back(2)->getAnchorPoint(), engine::Point(0, 0));

    // A tab disables its own button; coming back to today signs in again while today is unsigned.
    window->on_btn_TotalReward(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(window->getTotalButton()->isEnabled());
    EXPECT_TRUE(window->getTodayButton()->isEnabled());
    // Cleared while the total page is showing, so that going back to the today page is what
    // triggers the request.
    info->signedToday = false;
    EXPECT_EQ(sentBy([window] { window->on_btn_TodayReward(nullptr, engine::kControlEventTouchUpInside); }), 1u);
    // The count covers the whole test: opening sent nothing, so the one request comes from the tab
    // switch.
    EXPECT_EQ(server.requestsNamed("signin").size(), 1u);
    EXPECT_FALSE(window->getTodayButton()->isEnabled());
    EXPECT_TRUE(window->getTotalButton()->isEnabled());
}

TEST_F(SigninWindowTest, FillInAsksForThePriceThenSends) {
    ActivityLogic::create()->getSigninInfo()->signedToday = true;  // opening sends nothing then
    LoginRewardMainWin* window = open(0);
    ASSERT_NE(window, nullptr);
    today(window)->on_btn_VisitLater(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(boxText(lastBox()), "老板,您确定要花费2000钞票补签吗?");
    // Pressing the fill-in button only asks. The request leaves when the box is confirmed, so the
    // count is taken around the OK click.
    ASSERT_EQ(sentBy([] { lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(server.requestsNamed("fillCheck").size(), 1u);
    EXPECT_TRUE(dayCell(window, 3)->getChildByTag(4)->isVisible());
    EXPECT_EQ(window->getLoginTimes()->getString(), "已签到 12 天");
    EXPECT_EQ(today(window)->getChanceCount()->getString(), "剩余补签次数: 2次");

    // Coins used up: gold and its price; nothing left at all: the plain notice.
    SigninInfo* info = ActivityLogic::create()->getSigninInfo();
    // Gold fill-ins are offered once no coin ones are left. Their count is 2 plus 1 for VIP, and
    // none has been used, so the label shows 3.
    info->coinsFillLeft = 0;
    window->initRewardMain(1);
    EXPECT_EQ(today(window)->getChanceCount()->getString(), "剩余金币补签次数: 3次");
    today(window)->on_btn_VisitLater(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(boxText(lastBox()), "老板,您确定要花费10金币补签吗?");
    lastBox()->on_back_click(nullptr, engine::kControlEventTouchUpInside);  // cancelled: nothing sent
    // With both counts at 0 the button shows a notice in place of the price question, and
    // confirming that notice has nothing to send.
    info->cashFillLeft = 0;
    window->initRewardMain(1);
    EXPECT_EQ(today(window)->getChanceCount()->getString(), "本月所有补签机会已用完!");
    EXPECT_EQ(sentBy([window] { today(window)->on_btn_VisitLater(nullptr, engine::kControlEventTouchUpInside); }), 0u);
    EXPECT_EQ(takeBox(), "老板,您已经没有补签次数了!");
}

TEST_F(SigninWindowTest, TotalPageShowsTheRewardsAndClaimsTheCellsDay) {
    SigninInfo* info = ActivityLogic::create()->getSigninInfo();
    info->signedToday = true;
    LoginRewardMainWin* window = open(0);
    ASSERT_NE(window, nullptr);
    window->on_btn_TotalReward(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(total(window), nullptr);
    engine::Layer* cells = total(window)->getContent();
    // Two rewards of one line each: cells 3 to 5 and slots 2 and 3 hidden.
    EXPECT_TRUE(cells->getChildByTag(1)->isVisible());
    EXPECT_TRUE(cells->getChildByTag(2)->isVisible());
    for (int tag = 3; tag <= 5; ++tag) EXPECT_FALSE(cells->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_TRUE(cells->getChildByTag(1)->getChildByTag(1)->isVisible());
    EXPECT_FALSE(cells->getChildByTag(1)->getChildByTag(2)->isVisible());
    // The path is reward cell 1, then its first reward slot, then the amount label with tag 5.
    // Cells and slots both count their tags from 1.
    EXPECT_EQ(static_cast<engine::LabelTTF*>(cells->getChildByTag(1)->getChildByTag(1)->getChildByTag(5))->getString(),
              "x 2");
    // In a reward cell tag 4 is the claim button, whereas in a day cell the same tag is the mark.
    auto button = [&](int tag) {
        return static_cast<engine::ControlButton*>(cells->getChildByTag(tag)->getChildByTag(4));
    };
    EXPECT_FALSE(button(1)->isEnabled());  // day 7, claimed
    EXPECT_FALSE(button(2)->isEnabled());  // the month's end, not reached
    // Each state's background: the claimable one on its normal state, the others on the disabled one.
    for (const char* name : {"btn_Get_Reward_1.png", "btn_Has_Get_Reward_2.png", "btn_Get_Reward_2.png"})
        testsupport::frameNamed(name);
    // State 1 can be claimed, 2 has been claimed and 0 is not reached yet. Just state 1 enables
    // the button, and a disabled button shows its disabled background, so that is the one to
    // compare for the other two.
    const struct {
        int state;
        bool enabled;
        engine::ControlState shownOn;
        const char* frame;
    } looks[] = {{1, true, engine::kControlStateNormal, "btn_Get_Reward_1.png"},
                 {2, false, engine::kControlStateDisabled, "btn_Has_Get_Reward_2.png"},
                 {0, false, engine::kControlStateDisabled, "btn_Get_Reward_2.png"}};
    for (const auto& look : looks) {
        info->cumulativeRewards[0]->state = look.state;
        window->initRewardMain(2);
        EXPECT_EQ(button(1)->isEnabled(), look.enabled) << look.state;
        engine::Scale9Sprite* background = button(1)->getBackgroundSpriteForState(look.shownOn);
        ASSERT_NE(background, nullptr) << look.state;
        EXPECT_EQ(background->getSpriteFrame(), testsupport::frameNamed(look.frame)) << look.state;
    }
    // The loop ended with state 0. Put back to claimed, this reward stays closed when the 30
    // signed days below open the month's end reward.
    info->cumulativeRewards[0]->state = 2;

    // The month signed through: the end reward opens and its button claims day "0".
    info->signedDays = 30;
    ActivityLogic::create()->updateSigninReward();
    window->initRewardMain(2);
    ASSERT_TRUE(button(2)->isEnabled());
    window->initRewardMain(2);  // the handler stays attached once
    EXPECT_EQ(button(2)->getTargetCount(engine::kControlEventTouchUpInside), 1u);
    // The event goes through the button's attached targets instead of a direct handler call, so a
    // handler attached twice would show up here as two requests.
    ASSERT_EQ(sentBy([&] { button(2)->sendActionsForControlEvents(engine::kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(server.requestsNamed("getSigninReward")[0].params(), nlohmann::ordered_json::parse(R"({"day":"0"})"));
    EXPECT_EQ(takeBox(), "获得物品: 体力药水 * 2 ");
    EXPECT_FALSE(button(2)->isEnabled());  // the claim refreshed the page
}

TEST_F(SigninWindowTest, LoginRewardsBoxShowsTheMilestoneOfTheLoginDays) {
    const struct {
        // Each page covers five days and ends in a milestone. Day 6 is on page (6 - 1) / 5 = 1,
        // whose milestone is day 10, so 4 days are left. Day 10 itself is still on page 1 with 0
        // left.
        int days, page, left;
    } cases[] = {{1, 0, 4}, {5, 0, 0}, {6, 1, 4}, {10, 1, 0}, {11, 2, 4}, {15, 2, 0}};
    for (const auto& c : cases) {
        // Set before the box opens, because the box picks its page, labels and focus from the
        // login days at that point.
        Global::instance()->ownPlayer.loginDays = c.days;
        UILoginRewardsBgLayer* box = openBox();
        ASSERT_NE(box, nullptr) << c.days;
        ASSERT_NE(box->getPager(), nullptr);
        EXPECT_EQ(box->getPager()->getCurrentScreen(), c.page) << c.days;
        EXPECT_EQ(box->getLastDayLabel()->getString(), std::to_string(c.left)) << c.days;
        EXPECT_EQ(box->getDayLabel()->getString(), std::to_string(c.days));
        ASSERT_EQ(box->getPager()->getTotalScreens(), 3);
        // Five cells a page, the focus on the login day only.
        int focused = 0;
        for (engine::Ref* page : *box->getPager()->getPages()) {
            auto* layer = static_cast<engine::Node*>(page);
            EXPECT_EQ(layer->getChildren().size(), 5u);
            for (engine::Node* child : layer->getChildren())
                if (auto* cell = dynamic_cast<UILoginRewardCellNode*>(child); cell && cell->getFocus()->isVisible()) {
                    ++focused;
                    EXPECT_EQ(cell->getDayLabel()->getString(), std::to_string(c.days));
                }
        }
        EXPECT_EQ(focused, 1) << c.days;
        EXPECT_TRUE(Global::instance()->loginRewardsOpen);
        // Closing clears the open flag and ends this round's box, so that the next round looks at
        // a newly opened one.
        box->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_FALSE(Global::instance()->loginRewardsOpen);
    }

    // The milestone's picture: the reward of row 10 or 15 of the shipped table (cash, then a potion).
    for (const char* name : {"i_0030.png", "ic_item11.png", "dljl_011.png", "dljl_012.png", "vip_1.png", "vip_3.png"})
        testsupport::frameNamed(name);
    // Days 10 and 15 are milestones themselves, so the icon shows the reward of the very day that
    // is set.
    for (const auto& [days, picture] : {std::pair{10, "i_0030.png"}, std::pair{15, "ic_item11.png"}}) {
        SCOPED_TRACE(days);
        Global::instance()->ownPlayer.loginDays = days;
        UILoginRewardsBgLayer* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->getIcon()->isFrameDisplayed(testsupport::frameNamed(picture)));
        EXPECT_FLOAT_EQ(box->getIcon()->getScale(), 0.5f);
        box->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }

    // The VIP background from VIP 1 on, with the level's picture.
    for (const auto& [vip, back] :
         {std::pair{0, "dljl_012.png"}, std::pair{1, "dljl_011.png"}, std::pair{3, "dljl_011.png"}}) {
        SCOPED_TRACE(vip);
        Global::instance()->ownPlayer.vip = vip;
        UILoginRewardsBgLayer* box = openBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->getVipBack()->isFrameDisplayed(testsupport::frameNamed(back)));
        EXPECT_EQ(box->getVipLevel()->isVisible(), vip > 0);
        EXPECT_EQ(box->getVipReward()->isVisible(), vip > 0);
        // The level picture is compared for VIP 1 and 3 alone, because at VIP 0 the badge is
        // hidden.
        if (vip > 0) {
            EXPECT_TRUE(
                box->getVipLevel()->isFrameDisplayed(testsupport::frameNamed("vip_" + std::to_string(vip) + ".png")));
        }
        box->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }

    // The VIP badge, and a claim already taken today keeps only the close button.
    Global::instance()->ownPlayer.vip = 0;
    Global::instance()->ownPlayer.takeLogin = 1;
    UILoginRewardsBgLayer* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->getVipLevel()->isVisible());
    EXPECT_FALSE(box->getVipReward()->isVisible());
    EXPECT_FALSE(box->getReceiveButton()->isEnabled());
    box->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    Global::instance()->ownPlayer.vip = 2;
    Global::instance()->ownPlayer.takeLogin = 0;
    box = openBox();
    EXPECT_TRUE(box->getVipLevel()->isVisible());
    EXPECT_TRUE(box->getReceiveButton()->isEnabled());
    ASSERT_EQ(sentBy([box] { box->onReceiveRewardsBtnClicked(nullptr, engine::kControlEventTouchUpInside); }), 1u);
    EXPECT_EQ(server.requestsNamed("takeLoginReward").size(), 1u);
    // Receiving the reward closes the box by itself: the flag is already cleared without a click
    // on the close button.
    EXPECT_FALSE(Global::instance()->loginRewardsOpen);
}

TEST_F(SigninWindowTest, LoginRewardsBoxShowsTheDayFiveOutfitOfTheOwnGender) {
    // The shipped day-5 row names its outfit without the gender prefix the calendar adds.
    const struct {
        int gender;
        const char *picture, *name;
    } cases[] = {{0, "fs_v002.png", "女款复古帽子"}, {1, "fs_n002.png", "男款复古帽子"}};
    // Day 5 is both the login day and the first page's milestone, so the large icon and the fifth
    // cell must show the same outfit.
    Global::instance()->ownPlayer.loginDays = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gender);
        Global::instance()->ownPlayer.gender = c.gender;
        // Requested before the box opens, so that the picture is there when the box looks for it.
        engine::SpriteFrame* picture = testsupport::frameNamed(c.picture);
        UILoginRewardsBgLayer* box = openBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getPager(), nullptr);
        EXPECT_TRUE(box->getIcon()->isFrameDisplayed(picture));
        // The cell is found by the day on its label, which does not depend on the order of the
        // children.
        UILoginRewardCellNode* dayFive = nullptr;
        for (engine::Ref* page : *box->getPager()->getPages())
            for (engine::Node* child : static_cast<engine::Node*>(page)->getChildren())
                if (auto* cell = dynamic_cast<UILoginRewardCellNode*>(child);
                    cell && cell->getDayLabel()->getString() == "5")
                    dayFive = cell;
        ASSERT_NE(dayFive, nullptr);
        EXPECT_TRUE(dayFive->getIcon()->isFrameDisplayed(picture));
        EXPECT_EQ(dayFive->getNameLabel()->getString(), c.name);
        EXPECT_EQ(dayFive->getCountLabel()->getString(), "x1");
        box->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }
}

TEST_F(SigninWindowTest, LoginRewardsBoxOfAShortTableLeavesTheMissingCellsOut) {
    // Builds seven rows, days 1 to 7. Each reward is a JSON array stored as text inside a string,
    // which is why its quotes are escaped.
    std::string rows;
    for (int day = 1; day <= 7; ++day)
        rows += std::string(day > 1 ? "," : "") + R"({"day": ")" + std::to_string(day) +
                R"(", "reward": "[{\"code\":\"\",\"type\":\"6\",\"num\":\"100\"}]"})";
    testsupport::LoadedConfig config(R"({"loginReward": [)" + rows + "]}");
    // The bundle's folder took the file utilities' root: the cell's layout is found again.
    engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    engine::Scene* scene = director()->getRunningScene();
    Global::instance()->ownPlayer.loginDays = 12;  // the third page, whose milestone row is missing
    UILoginRewardsBgLayer* box = UILoginRewardsBgLayer::create();
    scene->addChild(box);
    ASSERT_NE(box->getPager(), nullptr);
    std::vector<std::size_t> cells;
    for (engine::Ref* page : *box->getPager()->getPages())
        cells.push_back(static_cast<engine::Node*>(page)->getChildren().size());
    // Seven rows fill the first page with 5 cells and the second with 2. The third page is still
    // created, but empty, so the pager can stand on it for day 12.
    EXPECT_EQ(cells, (std::vector<std::size_t>{5, 2, 0}));
    EXPECT_EQ(box->getPager()->getCurrentScreen(), 2);
    // Worked out from the day number, not from the table: 15 - 12 = 3, although this table has no
    // row 15.
    EXPECT_EQ(UILoginRewardsBgLayer::daysToMilestone(12), 3);
}
