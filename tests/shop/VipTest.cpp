// Both VIP windows and the VIP packs page against the shipped tables and the test game server: the
// progress rule and its texts, the level buttons, the privilege lists, the packs' buttons, claims and tips.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/VipConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "shell/widgets/TipsCCNode.h"
#include "shop/UIOpenVipLayer.h"
#include "shop/UIVipInfoLayer.h"
#include "shop/UIVipLevelButtonNode.h"
#include "shop/ViewRecharge.h"
#include "shop/VipInfoWin.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// Fixture shared by the tests below. Each one sets the player's VIP fields in memory, opens a
// window from its layout file and reads the finished nodes back, so layout binding and window
// logic are checked together. Only the pack claims script a server reply of their own.
class VipTest : public PlayerSessionTest {
protected:
    // The base SetUp has to run first, since the login uses the session it prepares. A failed
    // ASSERT here makes gtest skip the test body, so no test runs without a player in their own
    // club.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
    }
    // W is the window class expected and L the loader that builds it. A layout that yields another
    // class gives null through the dynamic_cast. A function returning a value can't use ASSERT, so
    // this only records the failure and callers must check for null before using the window.
    template <class W, class L>
    W* open(const char* file, const char* className) {
        auto* window = dynamic_cast<W*>(Global::openSubUI(file, className, L::loader(), director()->getRunningScene()));
        EXPECT_NE(window, nullptr) << file;
        return window;
    }
    // Writes straight into the player's data without asking the server. The tests call it before
    // open(), so that the window is filled from these values. addCash is the running total over
    // all levels, not the progress within the current one.
    static void level(int vip, int addCash) {
        Global::instance()->ownPlayer.vip = vip;
        Global::instance()->ownPlayer.res.addCash = addCash;
    }
    // Compares by sprite frame, not by file name. A null sprite counts as not showing the frame,
    // so an unbound member fails the expectation and doesn't crash the run.
    static bool shows(engine::Sprite* sprite, const std::string& frame) {
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame));
    }
    // A missing label turns into a text that no case expects, so the comparison fails with a
    // readable message and no null is dereferenced.
    static std::string text(const engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    static std::vector<std::string> lines(engine::ScrollView* view) {
        std::vector<std::string> out;
        for (engine::LabelTTF* label : childrenOf<engine::LabelTTF>(view->getContainer()))
            out.push_back(label->getString());
        return out;
    }
    // Looks the handler up by its name, as the layout's buttons are bound, and then calls it. This
    // also proves that the window knows the name. The ASSERT leaves only this helper, so the
    // calling test goes on after a failed lookup. Pass a sender when the handler needs to know
    // which button was pressed.
    template <class W>
    static void press(W* window, const char* handler, engine::Ref* sender = nullptr) {
        engine::SEL_CCControlHandler selector = window->onResolveCCBCCControlSelector(window, handler);
        ASSERT_NE(selector, nullptr) << handler;
        (window->*selector)(sender, kControlEventTouchUpInside);
    }
};

// The bundled "vip" table's "exp": 0, 100, 400, 900, 1600, 2500, 3600, 4900, 6400, 8100, 10000 for 0 to 10.
TEST_F(VipTest, BothWindowsShowTheProgressRuleAndItsTexts) {
    struct Case {
        int vip, addCash;
        const char* levelFrame;  // the newer window's level picture
        const char* progress;    // its "%d/%d", or the top-level text
        const char* toNext;      // its text under the bar
        float wholeBar;          // its bar, in whole per cent
        const char* exp;         // the older window's "%d / %d"
        float bar;               // its bar
        const char* need;        // its "仅需充值", or "" when the next part is hidden
    };
    // Progress is addCash less the exp of all lower levels, and the target is the level's own exp.
    // Level 3 with 525: 525 - (0 + 100 + 400) = 25 of 900, so 875 are missing. Ten points cost one
    // yuan, so level 2 with 200 missing asks for 20. Level 10 subtracts 28500 from 30000 and keeps
    // 1500.
    const Case cases[] = {
        // No target at level 0: both bars empty, no division by zero.
        {0, 0, "vip_11.png", "0/0", "未开通vip", 0, "0 / 0", 0, "仅需充值 0 元 即可成为"},
        {2, 300, "vip_2.png", "200/400", "距离下一级还需要200点经验", 50, "200 / 400", 50, "仅需充值 20 元 即可成为"},
        // 875 left: 87.5 yuan, rounded up.
        {3, 525, "vip_3.png", "25/900", "距离下一级还需要875点经验", 2, "25 / 900", 25.0f * 100 / 900,
         "仅需充值 88 元 即可成为"},
        // Past the target: never a negative amount.
        {1, 130, "vip_1.png", "130/100", "距离下一级还需要-30点经验", 100, "130 / 100", 100, "仅需充值 0 元 即可成为"},
        {10, 30000, "vip_10.png", "1500/10000", "距离下一级还需要8500点经验", 15, "1500 / 10000", 15, ""},
        // A level the table lacks: the top-level state.
        {11, 40000, "vip_11.png", "已是最高级", "未开通vip", 0, "1500 / 0", 0, ""},
    };
    for (const Case& c : cases) {
        // Adds the level to each failure message, since all cases run through the same
        // expectations.
        SCOPED_TRACE(c.vip);
        level(c.vip, c.addCash);
        auto* newer =
            open<UIVipInfoLayer, UIVipInfoLayerLoader>(UIVipInfoLayer::kLayoutFile, UIVipInfoLayer::kClassName);
        ASSERT_NE(newer, nullptr);
        EXPECT_TRUE(shows(newer->getLevelSprite(), c.levelFrame));
        EXPECT_EQ(text(newer->getProgressLabel()), c.progress);
        EXPECT_EQ(text(newer->getTextLabel()), c.toNext);
        ASSERT_NE(newer->getProgressBar(), nullptr);
        // The newer bar drops the fraction: 25 of 900 is 2.78 per cent and shows as 2. It also
        // stops at 100 when the progress is past the target, as with 130 of 100.
        EXPECT_FLOAT_EQ(newer->getProgressBar()->getPercentage(), c.wholeBar);
        // Midpoint (0, 0) with a change rate of (1, 0) makes a bar timer grow from the left edge
        // along x only, at full height throughout.
        EXPECT_EQ(newer->getProgressBar()->getMidpoint(), engine::Point(0, 0));
        EXPECT_EQ(newer->getProgressBar()->getBarChangeRate(), engine::Point(1, 0));
        // Siblings with a lower z-order are drawn earlier, so the numbers stay readable on top of
        // them.
        EXPECT_EQ(newer->getProgressLabel()->getZOrder(), 100);
        newer->removeFromParentAndCleanup(true);

        // The older window gets the same player data, so each case holds both windows to one rule
        // while their rounding and texts differ.
        auto* older = open<VipInfoWin, VipInfoWinLoader>(VipInfoWin::kLayoutFile, VipInfoWin::kClassName);
        ASSERT_NE(older, nullptr);
        EXPECT_EQ(text(older->getExpLabel()), c.exp);
        ASSERT_NE(older->getProgressBar(), nullptr);
        EXPECT_FLOAT_EQ(older->getProgressBar()->getPercentage(), c.bar);
        const bool nextShown = *c.need != '\0';
        EXPECT_EQ(older->getMaxContent()->isVisible(), nextShown);
        // The full-level mark replaces the next-level part from level 10 on. Level 11, which has
        // no table entry, must look the same here and not offer a level 12.
        EXPECT_EQ(older->getFullLevel()->isVisible(), c.vip >= 10);
        if (nextShown) {
            EXPECT_EQ(text(older->getNeedToRecharge()), c.need);
            EXPECT_EQ(text(older->getNextLevelLabel()), std::to_string(c.vip + 1));
            EXPECT_TRUE(shows(older->getNextLevelPicture(), "img_VIP_Normal_" + std::to_string(c.vip + 1) + ".png"));
        }
        EXPECT_EQ(text(older->getNowLevelLabel()), std::to_string(c.vip));
        older->removeFromParentAndCleanup(true);
    }
    // The newer bar in whole numbers, the older one as a fraction: 1 of 3.
    ConfigLogic::create()->getVipConfig(1)->exp = 3;
    // The loop has to be done by now, as its cases count on 100 as level 1's target. With 1 of 3
    // points the newer bar shows 33 and the older one 33.33. The 2 missing points are 0.2 yuan,
    // which rounds up to 1.
    level(1, 1);
    auto* newer = open<UIVipInfoLayer, UIVipInfoLayerLoader>(UIVipInfoLayer::kLayoutFile, UIVipInfoLayer::kClassName);
    ASSERT_NE(newer, nullptr);
    EXPECT_FLOAT_EQ(newer->getProgressBar()->getPercentage(), 33);
    auto* older = open<VipInfoWin, VipInfoWinLoader>(VipInfoWin::kLayoutFile, VipInfoWin::kClassName);
    ASSERT_NE(older, nullptr);
    EXPECT_FLOAT_EQ(older->getProgressBar()->getPercentage(), 100.0f / 3);
    EXPECT_EQ(text(older->getNeedToRecharge()), "仅需充值 1 元 即可成为");
}

// The lists are read as labels from the scroll views' containers, so number, order, place and
// colour of the lines can all be checked.
TEST_F(VipTest, TheOlderWindowListsTheOwnAndTheNextLevelsPrivileges) {
    level(0, 0);
    auto* window = open<VipInfoWin, VipInfoWinLoader>(VipInfoWin::kLayoutFile, VipInfoWin::kClassName);
    ASSERT_NE(window, nullptr);
    // Level 0: no own list, the no-privilege mark, level 1 as the next.
    EXPECT_TRUE(lines(window->getNowList()).empty());
    EXPECT_TRUE(window->getNullRight()->isVisible());
    EXPECT_FALSE(window->getFullLevel()->isVisible());
    EXPECT_EQ(lines(window->getNextList()), (std::vector<std::string>{"每日驱赶流氓4次", "酒水收入+2%"}));
    window->removeFromParentAndCleanup(true);

    level(2, 300);
    window = open<VipInfoWin, VipInfoWinLoader>(VipInfoWin::kLayoutFile, VipInfoWin::kClassName);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getNullRight()->isVisible());
    EXPECT_TRUE(shows(window->getNowLevelPicture(), "img_VIP_Normal_2.png"));
    std::vector<engine::LabelTTF*> now = childrenOf<engine::LabelTTF>(window->getNowList()->getContainer());
    ASSERT_EQ(now.size(), 3u);
    // A line takes a tenth of the view's height, so ten lines fill it exactly. Three lines lie at
    // 2h, h and 0, because y grows upwards.
    const float h = window->getNowList()->getViewSize().height / 10;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // 2 - i is unsigned and would wrap for a fourth line. The ASSERT on the size above keeps i
        // at 2 or less.
        EXPECT_EQ(now[i]->getPosition(), engine::Point(0, static_cast<float>(2 - i) * h)) << i;  // the first on top
        EXPECT_EQ(now[i]->getColor(), engine::Color3B(127, 255, 127));
    }
    EXPECT_EQ(now[2]->getString(), "专属家具");
    std::vector<engine::LabelTTF*> next = childrenOf<engine::LabelTTF>(window->getNextList()->getContainer());
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0]->getString(), "每日驱赶流氓6次");
    EXPECT_EQ(next[0]->getColor(), engine::Color3B(255, 255, 127));
    EXPECT_FLOAT_EQ(window->getNowList()->getContentSize().height, 3 * h);
    // The content is 3h high in a view of 10h, so there is nothing to scroll to and the mark for
    // more lines below stays off.
    EXPECT_FALSE(window->getDownTagNow()->isVisible()) << "three lines fit";
    // Recharge closes the window and opens the older recharge window.
    engine::Node* parent = window->getParent();
    press(window, "on_btn_Recharge");
    EXPECT_TRUE(childrenOf<VipInfoWin>(parent).empty());
    EXPECT_EQ(childrenOf<ViewRecharge>(Global::instance()->gameScene).size(), 1u);
}

TEST_F(VipTest, TheLevelButtonsChooseWhichPrivilegesTheNewerWindowShows) {
    level(2, 300);
    auto* window = open<UIVipInfoLayer, UIVipInfoLayerLoader>(UIVipInfoLayer::kLayoutFile, UIVipInfoLayer::kClassName);
    ASSERT_NE(window, nullptr);
    engine::ScrollView* list = window->getButtonView();
    std::vector<UIVipLevelButtonNode*> buttons = childrenOf<UIVipLevelButtonNode>(list->getContainer());
    ASSERT_EQ(buttons.size(), 10u);
    // Five buttons fit in the view and ten make up the content. An offset of minus the surplus,
    // 10h - 5h, brings the upper end into view, so levels 1 to 5 are seen first.
    const float h = list->getViewSize().height / 5;
    EXPECT_FLOAT_EQ(list->getContentSize().height, 10 * h);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, -(10 * h - list->getViewSize().height));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(buttons[i]->getLevel(), i + 1);
        // Level 1 sits at 9h and level 10 at 0. The picture numbers run one behind the levels:
        // level 1 uses vip_30.png and level 10 vip_39.png.
        EXPECT_EQ(buttons[i]->getPosition(), engine::Point(0, static_cast<float>(9 - i) * h));
        auto* button = dynamic_cast<engine::ControlButton*>(buttons[i]->getChildByTag(1));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal)->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->spriteFrameByName("vip_3" + std::to_string(i) + ".png"));
    }
    // Level 1 is chosen on entry: its privileges as stored, the flag on its button.
    auto shownText = [window] {
        // Gives null unless there is exactly one label, so a text left behind after a change of
        // level fails the test just as a missing one does.
        std::vector<engine::LabelTTF*> labels = childrenOf<engine::LabelTTF>(window->getTextContent());
        return labels.size() == 1 ? labels[0] : nullptr;
    };
    EXPECT_EQ(window->getLevelBtnIndex(), 1);
    ASSERT_NE(shownText(), nullptr);
    EXPECT_EQ(shownText()->getString(), ConfigLogic::create()->getVipConfig(1)->desc);
    EXPECT_EQ(window->getFlag()->getPosition(), buttons[0]->getPosition());
    EXPECT_TRUE(shows(window->getFlag(), "vip_21.png"));
    // The chosen one again changes nothing; another replaces the text and moves the flag.
    engine::LabelTTF* first = shownText();
    buttons[0]->onBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(shownText(), first);
    buttons[6]->onBtnClicked(nullptr, kControlEventTouchUpInside);
    ASSERT_NE(shownText(), nullptr);
    EXPECT_EQ(shownText()->getString(), ConfigLogic::create()->getVipConfig(7)->desc);
    EXPECT_EQ(window->getLevelBtnIndex(), 7);
    EXPECT_EQ(window->getFlag()->getPosition(), buttons[6]->getPosition());
    // Room for thirty lines, the top shown first.
    const float line = engine::LabelTTF::create("字体的高度", shownText()->getFontName(), shownText()->getFontSize())
                           ->getContentSize()
                           .height;
    // The line height is measured with the label's own font and size, so the expectation holds
    // whatever font the platform supplies. The text's y equals the content height, which is its
    // top edge.
    EXPECT_FLOAT_EQ(window->getTextView()->getContentSize().height, 30 * line);
    EXPECT_EQ(shownText()->getPosition(), engine::Point(0, 30 * line));
}

TEST_F(VipTest, APackIsOnFromItsLevelUntilTakenAndOnlyResultZeroTakesIt) {
    struct State {
        int vip;
        const char* taken;
        std::vector<bool> on;  // 3, 5, 7, 10
    };
    // A pack is on when vip is at least its level and its number doesn't stand between commas in
    // event5. With vip 6 and ",3,", pack 3 is taken, 5 is on, and 7 and 10 are still out of reach.
    const State states[] = {
        {6, ",3,", {false, true, false, false}},
        {10, ",10,", {true, true, true, false}},
        {10, ",4,6,", {true, true, true, true}},
        {2, ",", {false, false, false, false}},
        // Each level from its own VIP level on, not one below.
        {3, ",", {true, false, false, false}},
        {4, ",", {true, false, false, false}},
        {5, ",", {true, true, false, false}},
        {7, ",", {true, true, true, false}},
        {9, ",", {true, true, true, false}},
        // Taken only between two commas: 13 is not 3, 30 is not 3, 50 and 15 are not 5, 100 is not 10.
        {10, ",13,", {true, true, true, true}},
        {10, ",30,", {true, true, true, true}},
        {10, ",15,50,", {true, true, true, true}},
        {10, ",100,", {true, true, true, true}},
        {10, ",3,5,7,10,", {false, false, false, false}},
    };
    for (const State& s : states) {
        Global::instance()->ownPlayer.vip = s.vip;
        Global::instance()->ownPlayer.event5 = s.taken;
        // Opened afresh for each state, after the player's fields are set, so the buttons come
        // from the page's own setup.
        auto* page =
            open<UIOpenVipLayer, UIOpenVipLayerLoader>(UIOpenVipLayer::kLayoutFile, UIOpenVipLayer::kClassName);
        ASSERT_NE(page, nullptr);
        const int levels[] = {3, 5, 7, 10};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(page->getRewardButton(levels[k])->isEnabled(), s.on[k])
                << s.vip << " " << s.taken << " " << levels[k];
        page->removeFromParentAndCleanup(true);
    }

    // VIP 6 is enough for pack 5, the one every claim below uses.
    Global::instance()->ownPlayer.vip = 6;
    Global::instance()->ownPlayer.event5 = "";
    auto* page = open<UIOpenVipLayer, UIOpenVipLayerLoader>(UIOpenVipLayer::kLayoutFile, UIOpenVipLayer::kClassName);
    ASSERT_NE(page, nullptr);
    struct Claim {
        const char* reply;
        const char* box;
        const char* taken;
        int pieces;  // of item21 given
    };
    // The order matters: the successful claim comes last, since it marks the pack as taken and the
    // button could not be switched on again. Two of the failing replies carry items too, to show
    // that items count only with result 0.
    const Claim claims[] = {
        {R"({"ret":"154"})", "VIP等级不足无法领取奖励", "", 0},
        {R"({"ret":"7","p":{"items":[{"code":"item21","num":"2"}]}})", "系统错误(错误码7)", "", 0},
        {R"({"ret":"E2","p":{"items":[{"code":"item21","num":"2"}]}})", "系统错误(错误码9001)", "", 0},
        {R"({"ret":"0","p":{"items":[{"code":"item21","num":"2"}]}})", nullptr, ",5,", 2},
    };
    const ItemObj* before = PlayerLogic::create()->getItemByCode("item21");
    // The account may already own some of this item, so the check is on the difference. No entry
    // at all counts as 0.
    const int held = before ? before->num : 0;
    for (const Claim& c : claims) {
        server.clearRequests();
        server.script("vipTake", c.reply);
        // The previous press left the button off. This works its state out again from the player's
        // data, which a failed claim has not changed, so the pack can be claimed once more.
        page->setRewardState();
        ASSERT_TRUE(page->getRewardButton(5)->isEnabled());
        ASSERT_TRUE(exchange([&] { press(page, "onOpenVip5Clicked"); }));
        // Off at once, whatever the server answers.
        EXPECT_FALSE(page->getRewardButton(5)->isEnabled());
        const auto sent = server.requestsNamed("vipTake");
        ASSERT_EQ(sent.size(), 1u);
        // The pack's level travels as a string, and it is the only parameter.
        EXPECT_EQ(sent[0].params(), nlohmann::ordered_json({{"num", "5"}}));
        EXPECT_EQ(Global::instance()->ownPlayer.event5, c.taken) << c.reply;
        const ItemObj* item = PlayerLogic::create()->getItemByCode("item21");
        EXPECT_EQ(item ? item->num : 0, held + c.pieces) << c.reply;
        // A null box stands for the successful claim, where only the opening of the item message
        // is compared.
        if (c.box) {
            EXPECT_EQ(boxText(lastBox()), c.box);
        } else {
            EXPECT_NE(boxText(lastBox()).find("获得物品: "), std::string::npos);
        }
        // Takes this claim's message away, so that the next round can't mistake it for its own.
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene()))
            box->removeFromParentAndCleanup(true);
    }
    EXPECT_FALSE(page->getRewardButton(5)->isEnabled()) << "taken now";
}

// Both VIP buttons of the packs page open the newer VIP window over it.
TEST_F(VipTest, TheLookAndOpenVipButtonsOpenTheVipWindow) {
    struct Case {
        const char* handler;
        // The handler is called through this pointer, not looked up by name. The name only labels
        // a failure.
        void (UIOpenVipLayer::*press)(engine::Ref*, engine::ControlEvent);
    };
    const Case cases[] = {{"onLookVipClicked", &UIOpenVipLayer::onLookVipClicked},
                          {"onOpenVipClicked", &UIOpenVipLayer::onOpenVipClicked}};
    for (const Case& c : cases) {
        auto* page =
            open<UIOpenVipLayer, UIOpenVipLayerLoader>(UIOpenVipLayer::kLayoutFile, UIOpenVipLayer::kClassName);
        ASSERT_NE(page, nullptr);
        // Makes sure that the one window counted after the press was opened by it. That window is
        // a child of the page and goes away with it.
        EXPECT_TRUE(childrenOf<UIVipInfoLayer>(page).empty());
        (page->*c.press)(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(childrenOf<UIVipInfoLayer>(page).size(), 1u) << c.handler;
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(VipTest, TheTipButtonsExplainTheRewardsInTheOneBubble) {
    auto* page = open<UIOpenVipLayer, UIOpenVipLayerLoader>(UIOpenVipLayer::kLayoutFile, UIOpenVipLayer::kClassName);
    ASSERT_NE(page, nullptr);
    // Ordered by button tag, starting at 1, so the text for a tag is at tag - 1.
    const char* texts[] = {
        "升级“苹果马天尼”口感的秘方饮品配方", "流浪之花(升级饮品的高级道具)", "升级“波斯猫爪”口感的秘方饮品配方",
        "流浪之花(升级饮品的高级道具)",       "华丽之杯(升级饮品的高级道具",  "升级“曼哈顿”口感的秘方饮品配方",
        "流浪之花(升级饮品的高级道具)",       "华丽之杯(升级饮品的高级道具)", "星光之水(升级饮品的高级道具)",
        "升级“天使之吻”口感的秘方饮品配方",   "流浪之花(升级饮品的高级道具)", "华丽之杯(升级饮品的高级道具)",
        "星光之水(升级饮品的高级道具)",       "水晶之泪(升级饮品的高级道具)",
    };
    for (int tag = 1; tag <= 14; ++tag) {
        engine::Node* button = nullptr;
        // Walks the whole node tree with a stack, because the buttons may sit at any depth of the
        // layout. Tags are not unique across node types, so only a ControlButton with the tag
        // counts.
        std::vector<engine::Node*> stack{page};
        while (!stack.empty() && !button) {
            engine::Node* node = stack.back();
            stack.pop_back();
            for (engine::Node* child : node->getChildren()) {
                if (dynamic_cast<engine::ControlButton*>(child) && child->getTag() == tag) button = child;
                stack.push_back(child);
            }
        }
        ASSERT_NE(button, nullptr) << tag;
        press(page, "onTipsBtnClicked", button);
        TipsCCNode* tip = TipsCCNode::current();
        ASSERT_NE(tip, nullptr);
        // Bubble and button share a parent, so their positions can be compared directly: same x,
        // and higher by the button's height.
        EXPECT_EQ(tip->getParent(), button->getParent());
        EXPECT_EQ(tip->getPosition(),
                  engine::Point(button->getPositionX(), button->getPositionY() + button->getContentSize().height));
        EXPECT_EQ(tip->getContentLabel()->getString(), texts[tag - 1]) << tag;
    }
    // A tag past the last text gives an empty string, not a read beyond the table.
    EXPECT_EQ(UIOpenVipLayer::tipText(15), "");
    // The page going takes the bubble with it.
    page->removeFromParentAndCleanup(true);
    // Objects waiting in the autorelease pool are still alive after the removal. Clearing the pool
    // drops those references, so the bubble is really destroyed before current() is asked.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(TipsCCNode::current(), nullptr);
}

}  // namespace
