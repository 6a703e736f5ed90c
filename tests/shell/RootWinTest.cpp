// The shared window frame: its content stack, money labels and help marks, the help pages and the title bar.
#include <gtest/gtest.h>

#include <functional>

#include "FrameTest.h"
#include "club/FitmentBuyWin.h"
#include "drinks/DrinksWin.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "events/EventActionMainWin.h"
#include "mail/EmailRootWin.h"
#include "mail/EmailWin.h"
#include "party/PartyListWin.h"
#include "shell/hub/CommonTitleLayer.h"
#include "shell/hub/Global.h"
#include "shell/hub/Help.h"
#include "shell/hub/RootWin.h"
#include "shell/widgets/TipsCCNode.h"
#include "shop/ClothingWin.h"
#include "shop/StorageRootWin.h"
#include "shop/StoreLayer.h"
#include "social/FriendsWin.h"
#include "social/RankingLayer.h"
#include "staff/HireWin.h"
#include "staff/StarCardView.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class RootWinTest : public FrameTest {
protected:
    // Tips are cleared before the base teardown, because TipsCCNode keeps them in static state
    // that outlives a single frame.
    void TearDown() override {
        TipsCCNode::clear();
        FrameTest::TearDown();
    }
    // Builds the frame from the layout that the title bar test also uses, there with another class
    // and loader.
    RootWin* openFrame() { return open<RootWin, RootWinLoader>("frm_CommonTitle.ccbi", "CommonTitleLayer", club()); }
    // Needs both visible and enabled, so a false result means at least one of them is off, not
    // that both are.
    static bool backShown(const RootWin* frame) {
        return frame->getBackButton()->isVisible() && frame->getBackButton()->isEnabled();
    }
    static bool marksShown(const RootWin* frame) {
        return frame->getHelpMark(0)->isVisible() && frame->getHelpMark(1)->isVisible() &&
               frame->getHelpMark(2)->isVisible();
    }
    // Not the opposite of marksShown: with one or two of the three marks visible, both functions
    // return false.
    static bool marksHidden(const RootWin* frame) {
        return !frame->getHelpMark(0)->isVisible() && !frame->getHelpMark(1)->isVisible() &&
               !frame->getHelpMark(2)->isVisible();
    }
    // A Help child of the club, or null.
    Help* helpPage() const {
        // Searches the club, not the frame, since that is where the help button puts its page. The
        // first match wins, so a page left open would hide a newer one behind it.
        for (Node* child : club()->getChildren())
            if (auto* page = dynamic_cast<Help*>(child)) return page;
        return nullptr;
    }
};

}  // namespace

TEST_F(RootWinTest, ContentStackAddsChangesAndGoesBack) {
    RootWin* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Global::instance()->rootWin, frame);
    EXPECT_FALSE(backShown(frame));

    // These references keep the contents alive after the frame lets go of them, so their parents
    // can still be checked.
    RefPtr<Node> first(Layer::create()), second(Layer::create()), third(Layer::create());
    frame->addContent(first.get());
    EXPECT_FALSE(backShown(frame));
    // The back button needs something to return to: it appears with the second content and goes
    // again once a single one is left.
    frame->addContent(second.get());
    EXPECT_TRUE(backShown(frame));
    EXPECT_EQ(frame->getContent(), second.get());
    EXPECT_EQ(second->getTag(), RootWin::kContentTag);

    // Both are children tagged 2: back drops the one it pops, not the first of that tag.
    frame->back();
    EXPECT_EQ(frame->getContent(), first.get());
    EXPECT_EQ(first->getParent(), frame);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(backShown(frame));

    // changeContent also pushes, so the count is 2, but it takes the content below off the frame,
    // whereas addContent leaves it attached. The first content has no parent now, yet it stays on
    // the stack and back puts it on the frame again.
    frame->changeContent(third.get());
    EXPECT_EQ(frame->contentCount(), 2u);
    EXPECT_TRUE(backShown(frame));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(frame->getContent(), third.get());
    tapNode(frame->getBackButton());  // the button does what back does
    EXPECT_EQ(frame->getContent(), first.get());
    EXPECT_EQ(first->getParent(), frame);
    EXPECT_EQ(third->getParent(), nullptr);

    // A direct back on a single content leaves an open, empty frame; one more closes it.
    frame->back();
    EXPECT_EQ(frame->getContent(), nullptr);
    EXPECT_EQ(frame->getParent(), club());
    frame->back();
    // One frame passes before the check, so a removal that waits for the end of the frame is done
    // too.
    step(1.0f / 60);
    EXPECT_EQ(Global::instance()->rootWin, nullptr);
    EXPECT_EQ(club()->getChildrenCount(), kClubChildren);
}

TEST_F(RootWinTest, CloseEmptiesTheStackAndTheFrameTakesEveryTouch) {
    RootWin* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    RefPtr<Node> content(Layer::create());
    frame->addContent(content.get());
    EXPECT_EQ(dispatcher()->getPriority(frame), 1);
    // Null arguments show that the frame claims the touch without looking at it.
    EXPECT_TRUE(frame->ccTouchBegan(nullptr, nullptr));
    frame->close();
    step(1.0f / 60);
    // Closing takes the content off the frame as well. The local reference still holds the node,
    // so a null parent means it was detached, not destroyed.
    EXPECT_EQ(content->getParent(), nullptr);
    EXPECT_EQ(Global::instance()->rootWin, nullptr);
}

TEST_F(RootWinTest, ContentsKeepTheirPlaceUnlessTheWindowIsScaled) {
    // Builds a content whose children 1 to 3 all sit at (10, 20). Child 1 is a Layer and the
    // others are plain nodes, so the checks cover both types.
    auto content = [] {
        Node* node = Node::create();
        for (int tag : {1, 2, 3}) {
            Node* child = tag == 1 ? Layer::create() : Node::create();
            child->setPosition(Point(10, 20));
            node->addChild(child, 0, tag);
        }
        return RefPtr<Node>(node);
    };
    RootWin* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    RefPtr<Node> kept = content();
    frame->addContent(kept.get());
    EXPECT_EQ(kept->getChildByTag(2)->getPosition(), Point(10, 20));

    // Set after the frame is open, so the scale has to be looked at when a content is added and
    // not just when the frame is built.
    Global::scale = 0.5f;
    RefPtr<Node> moved = content();
    frame->addContent(moved.get());
    // The space the content area leaves in the window is halved to give the new y. With a window
    // 600 high and an area of 500, the children would go to y 50. Their old y of 20 is replaced,
    // not added to, and x stays 10.
    float freeHeight = director()->getWinSize().height - frame->getContentArea()->getContentSize().height;
    for (int tag : {1, 2, 3}) EXPECT_EQ(moved->getChildByTag(tag)->getPosition(), Point(10, freeHeight / 2)) << tag;
}

TEST_F(RootWinTest, MoneyLabelsShowTenThousandsFromOneHundredThousand) {
    struct Case {
        int amount;
        const char* shown;
    };
    // The short form starts at exactly 100000 and cuts off the rest instead of rounding: 123456 /
    // 10000 gives 12. The last row comes close to the top of a 32-bit int and still uses the same
    // unit.
    const Case cases[] = {{0, "0"}, {99999, "99999"}, {100000, "10万"}, {123456, "12万"}, {2000000000, "200000万"}};
    RootWin* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    PlayerRes& res = Global::instance()->ownPlayer.res;
    for (const Case& c : cases) {
        res.coins = c.amount;
        res.cash = c.amount;
        res.partyPoint = c.amount;
        // One frame serves all rows, so its labels have to be refreshed by this notification after
        // the amounts change.
        NotificationCenter::getInstance()->postNotification(RootWin::kResourceUpdate);
        EXPECT_EQ(frame->getCoinsLabel()->getString(), c.shown);
        EXPECT_EQ(frame->getCashLabel()->getString(), c.shown);
        EXPECT_EQ(frame->getPointsLabel()->getString(), std::to_string(c.amount));  // points are never shortened
    }
}

TEST_F(RootWinTest, HelpMarksOnceSeenStayHiddenAfterARestart) {
    // Seen help is remembered per player id, so the id is set before the frame opens.
    Global::instance()->ownPlayer.id = 42;
    // Picks the page the help button will open; 5 is the hiring page, whose title is checked
    // below.
    Help::s_iIndex = 5;
    RootWin* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    // The frame's own entry hides the help button; the feature window with a page shows it.
    EXPECT_FALSE(frame->getHelpButton()->isVisible());
    EXPECT_TRUE(marksHidden(frame));
    frame->setHelpBtnState(true);
    EXPECT_TRUE(frame->getHelpButton()->isEnabled());
    EXPECT_TRUE(marksShown(frame));

    // The tap opens the page and also records that this player has seen help.
    tapNode(frame->getHelpButton());
    Help* page = helpPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTitleLabel()->getString(), "雇佣帮助");
    frame->close();

    // Starts the stores afresh, so the second frame has to learn from saved data, not from memory,
    // that help was seen. The button comes back and the marks do not.
    testsupport::FreshFiles::restartStores();
    frame = openFrame();
    ASSERT_NE(frame, nullptr);
    frame->setHelpBtnState(true);
    EXPECT_TRUE(frame->getHelpButton()->isVisible());
    EXPECT_TRUE(marksHidden(frame));

    // The frame is not reopened here, so the player id must be read again when setHelpBtnState is
    // called.
    Global::instance()->ownPlayer.id = 43;  // another player on the same phone has not seen help
    frame->setHelpBtnState(true);
    EXPECT_TRUE(marksShown(frame));
}

TEST_F(RootWinTest, HelpPageListsItsParagraphsFromTheTopAndATouchClosesIt) {
    Help::s_iIndex = 0;
    Help* page = open<Help, HelpLoader>("frm_Help.ccbi", "HelpLayer", club());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTitleLabel()->getString(), "酒水帮助");
    ScrollView* area = page->getTextArea();
    Node* container = area->getContainer();
    auto* first = dynamic_cast<LabelTTF*>(container->getChildByTag(1));
    auto* second = dynamic_cast<LabelTTF*>(container->getChildByTag(2));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getString(), "点击酒水可以购买和补货，库存卖完后夜店收入会停止。");
    EXPECT_EQ(first->getColor(), Color3B(0, 255, 255));
    // Each of the two paragraphs has a gap of 8 below it, which makes the 16. With heights of 40
    // and 60 the total is 116: the first hangs from y 116 and the second from 116 - 40 - 8 = 68,
    // ending 8 above the bottom.
    float total = first->getContentSize().height + second->getContentSize().height + 16;
    EXPECT_FLOAT_EQ(area->getContentSize().height, total);
    EXPECT_EQ(first->getPosition(), Point(18, total));
    EXPECT_EQ(second->getPosition(), Point(18, total - first->getContentSize().height - 8));
    // Scrolls to the start of the text. With a view 100 high and a total of 116 the offset is -16,
    // which brings the upper edge of the text to the top of the view.
    EXPECT_FLOAT_EQ(area->getContentOffset().y, area->getViewSize().height - total);

    // A tap near the corner is enough to close the page; it need not hit the text.
    InputDriver::tap(5, 5);
    step(1.0f / 60);
    EXPECT_EQ(helpPage(), nullptr);

    Help::s_iIndex = 99;  // no such page: an empty window, no message
    // Emptied first, so that a message from earlier does not count against the missing page.
    clearShownMessageBoxes();
    page = open<Help, HelpLoader>("frm_Help.ccbi", "HelpLayer", club());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTitleLabel()->getString(), "");
    EXPECT_EQ(page->getTextArea()->getContainer()->getChildrenCount(), 0u);
    EXPECT_TRUE(shownMessageBoxes().empty());
}

TEST_F(RootWinTest, ATipShownInAClosedFrameIsNotHandedOutAgain) {
    testsupport::LogCapture logs;  // the bubble's picture is not shipped here
    RootWin* frame = openFrame();
    ASSERT_NE(frame, nullptr);
    RefPtr<Node> content(Layer::create());
    frame->addContent(content.get());
    // The tip hangs under the content and not directly under the frame, so it loses its place on
    // screen when the frame drops that content.
    TipsCCNode* tip = TipsCCNode::create(content.get());
    ASSERT_NE(tip, nullptr);
    frame->close();
    // Drops the test's own reference before the next tip is asked for, so the old parent is not
    // kept alive from here. The new tip must then hang under the club and not under the closed
    // window's content.
    content.reset();
    step(1.0f / 60);
    TipsCCNode* next = TipsCCNode::create(club());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getParent(), club());
}

TEST_F(RootWinTest, TitleBarShowsMoneyAndGoesOnBackOrClose) {
    testsupport::LogCapture logs;  // the bar leaves the frame's help handler unresolved
    PlayerRes& res = Global::instance()->ownPlayer.res;
    // The amounts are set before the bar opens, because no notification is posted here. Unlike the
    // frame, which would show 12万, the bar writes 123456 in full.
    res.coins = 123456;
    res.cash = 77;
    res.partyPoint = 9;
    CommonTitleLayer* bar =
        open<CommonTitleLayer, CommonTitleLayerLoader>("frm_CommonTitle.ccbi", "CommonTitleLayer", club());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getCoinsLabel()->getString(), "123456");
    EXPECT_EQ(bar->getCashLabel()->getString(), "77");
    EXPECT_EQ(bar->getPointsLabel()->getString(), "积分数:9");
    EXPECT_EQ(dispatcher()->getPriority(bar), 1);
    // The handlers are called directly, with no sender. Recharge leaves the bar in the club, while
    // close removes it at once, with no frame in between.
    bar->on_btn_Recharge(nullptr, 0);
    EXPECT_EQ(bar->getParent(), club());
    bar->on_btn_Close(nullptr, 0);
    EXPECT_EQ(club()->getChildrenCount(), kClubChildren);
}

TEST_F(RootWinTest, FeatureWindowsSelectTheirHelpPageWhileTheyAreShown) {
    struct Case {
        const char* window;
        // A factory and not a finished window, because creating the window is what selects the
        // page; it has to happen inside the loop, with a frame open.
        std::function<Node*()> make;
        int page;
        const char* title;  // the page's title in "help.plist"
    };
    // Thirteen windows share twelve pages: EmailRootWin and EmailWin both use page 10.
    const Case cases[] = {
        {"DrinksWin", [] { return static_cast<Node*>(DrinksWin::create()); }, 0, "酒水帮助"},
        {"FitmentBuyWin", [] { return static_cast<Node*>(FitmentBuyWin::create()); }, 1, "装修帮助"},
        {"StorageRootWin", [] { return static_cast<Node*>(StorageRootWin::create()); }, 2, "仓库帮助"},
        {"StoreLayer", [] { return static_cast<Node*>(StoreLayer::create()); }, 3, "商城帮助"},
        {"FriendsWin", [] { return static_cast<Node*>(FriendsWin::create()); }, 4, "好友帮助"},
        {"HireWin", [] { return static_cast<Node*>(HireWin::create()); }, 5, "雇佣帮助"},
        {"StarCardView", [] { return static_cast<Node*>(StarCardView::create()); }, 6, "星卡帮助"},
        {"RankingLayer", [] { return static_cast<Node*>(RankingLayer::create()); }, 7, "排行帮助"},
        {"ClothingWin", [] { return static_cast<Node*>(ClothingWin::create()); }, 8, "服装帮助"},
        {"PartyListWin", [] { return static_cast<Node*>(PartyListWin::create()); }, 9, "派对帮助"},
        {"EmailRootWin", [] { return static_cast<Node*>(createAutoreleased<EmailRootWin>()); }, 10, "邮件帮助"},
        {"EmailWin", [] { return static_cast<Node*>(EmailWin::create()); }, 10, "邮件帮助"},
        {"EventActionMainWin", [] { return static_cast<Node*>(EventActionMainWin::create()); }, 11, "活动帮助"},
    };
    // Without a frame the page is still chosen and nothing else happens.
    Help::s_iIndex = -1;
    RefPtr<Node> alone(cases[0].make());
    EXPECT_EQ(Help::s_iIndex, 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        RootWin* frame = openFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_FALSE(frame->getHelpButton()->isVisible());
        // Set to no page before each window. Otherwise EmailWin would pass on the 10 that
        // EmailRootWin left behind without choosing anything itself.
        Help::s_iIndex = -1;
        RefPtr<Node> window(c.make());
        ASSERT_NE(window, nullptr);
        // Checked before addContent: creating the window already picks the page and turns on the
        // button of the open frame.
        EXPECT_EQ(Help::s_iIndex, c.page);
        EXPECT_TRUE(frame->getHelpButton()->isVisible());
        EXPECT_TRUE(frame->getHelpButton()->isEnabled());

        frame->addContent(window.get());
        // A window's own request is not answered here: its wait window, which takes every touch, goes first.
        Global::closeWaitWin();
        tapNode(frame->getHelpButton());
        Help* page = helpPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getTitleLabel()->getString(), c.title);
        // Help pages are children of the club and would outlive the frame. One left here would be
        // found first by helpPage in the next round and show the wrong title.
        page->removeFromParentAndCleanup(true);

        // The window leaving the screen takes the button with it.
        window->removeFromParentAndCleanup(true);
        EXPECT_FALSE(frame->getHelpButton()->isVisible());
        frame->close();
    }
}
