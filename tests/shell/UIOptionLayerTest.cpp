// The options window: one page at a time behind four tabs, the scrolling help and about pages, the
// account centre and closing.
#include <gtest/gtest.h>

#include "club/ItemAnimationLayer.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/widgets/UIOptionLayer.h"
#include "social/UISetCsLayer.h"
#include "social/UISettingsLayer.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/InputTest.h"
#include "support/TouchCatcher.h"

using namespace engine;

namespace {

// Builds the options window, presses its buttons through simulated touches and checks which page,
// tab and scroll view state results. Most tests use a window assembled by hand through the same
// binding calls a layout makes, while the last one opens the shipped layout. Settings and service
// pages are children of the window, whereas help and about pages become the container of its
// scroll view. A page switch therefore has to remove the old page and show or hide the view
// together.
class UIOptionLayerTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
        // Lets layouts be opened by bare file name, as "shezhi.ccbi" is below.
        FileUtils::getInstance()->addSearchPath("ccbi");
        // Sent messages and shown boxes are recorded outside the fixture, so both lists start
        // empty for the exact counts checked later.
        platform::clearSentMessages();
        clearShownMessageBoxes();
    }
    void TearDown() override {
        InputTest::TearDown();
        testsupport::FreshCaches::drop();
    }

    // The window as its layout binds it: four tabs across the top, the account button, a 560 x 400 view.
    UIOptionLayer* open() {
        UIOptionLayer* w = UIOptionLayer::create();
        const char* names[] = {"settingsBtn", "helpBtn", "aboutBtn", "m_pCsBtn", "accountCenter"};
        // Entry i handles the button at entry i of the names above, so both arrays must keep the
        // same order.
        const char* handlers[] = {"settingButton", "helpButton", "aboutButton", "onCsBtnClicked",
                                  "onAccountCenterClicked"};
        for (int i = 0; i < 5; ++i) {
            ControlButton* b = ControlButton::create(names[i], "Helvetica", 20);
            b->setPreferredSize(Size(80, 40));
            // The x positions are 60, 150, 240, 330 and 420. At 80 wide the buttons keep a gap of
            // 10, so a tap meets one button only.
            b->setPosition(Point(60.0f + 90 * i, 290));
            b->addTargetWithActionForControlEvents(w, w->onResolveCCBCCControlSelector(w, handlers[i]), 32);
            w->addChild(b);
            EXPECT_TRUE(w->onAssignCCBMemberVariable(w, names[i], b));
        }
        ScrollView* view = ScrollView::create(Size(560, 400));
        w->addChild(view);
        EXPECT_TRUE(w->onAssignCCBMemberVariable(w, "scrollView", view));
        EXPECT_TRUE(w->onAssignCCBMemberVariable(w, "infoArea", Sprite::create()));
        // The window enters the scene last, when its tabs and view are already bound for the first
        // page to use.
        scene()->addChild(w);
        return w;
    }
    // Takes the tab's middle to world space, so it works for any parent, anchor or layout. The
    // press goes through touch dispatch, so a disabled tab ignores it as it would for a player.
    static void tapTab(UIOptionLayer* w, int page) {
        ControlButton* tab = w->getTab(page);
        const Size size = tab->getContentSize();
        Point at = tab->convertToWorldSpace(Point(size.width / 2, size.height / 2));
        InputDriver::tap(at.x, at.y);
    }
    // The rule for tabs is that the current page's tab is the only disabled one, and it is also
    // the selected one.
    static void expectTabs(UIOptionLayer* w, int page) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(w->getTab(i)->isEnabled(), i != page) << "tab " << i;
        EXPECT_EQ(w->getSelectedTab(), w->getTab(page));
        EXPECT_EQ(w->getPage(), page);
    }

    testsupport::FreshFiles m_files;
    testsupport::FreshCaches m_caches;
};

}  // namespace

TEST_F(UIOptionLayerTest, OpensOnTheSettingsPageWithItsTabDisabled) {
    UIOptionLayer* w = open();
    expectTabs(w, UIOptionLayer::kSettingsPage);
    auto* page = dynamic_cast<UISettingsLayer*>(w->getSubPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getParent(), w);
    EXPECT_FALSE(w->getScrollView()->isVisible());
    EXPECT_FALSE(w->getScrollView()->isTouchEnabled());
}

TEST_F(UIOptionLayerTest, TabsSwitchPagesAndEachPageReplacesTheLast) {
    UIOptionLayer* w = open();
    // Holding the first page keeps it alive after the window lets go. Its parent can then still be
    // read, and a new page cannot reuse its address and pass for the old one in the comparison
    // below.
    RefPtr<Node> firstSettings(w->getSubPage());
    ScrollView* view = w->getScrollView();

    tapTab(w, UIOptionLayer::kHelpPage);
    expectTabs(w, UIOptionLayer::kHelpPage);
    EXPECT_EQ(firstSettings->getParent(), nullptr) << "the settings page went";
    // The help page lives in the scroll view, so the window has no sub page while it shows.
    EXPECT_EQ(w->getSubPage(), nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->isTouchEnabled());
    Node* help = view->getContainer();
    ASSERT_NE(dynamic_cast<ItemAnimationLayer*>(help), nullptr);
    EXPECT_EQ(view->getContentSize(), Size(560, 960));
    // Y grows upwards, so an offset of -560 lifts the page's top edge, at 960, to the view's top
    // at 400.
    EXPECT_EQ(view->getContentOffset(), Point(0, 400 - 960)) << "a tall page shows from its top";

    tapTab(w, UIOptionLayer::kAboutPage);
    expectTabs(w, UIOptionLayer::kAboutPage);
    EXPECT_NE(view->getContainer(), help);
    EXPECT_EQ(view->getContentSize(), Size(560, 360));
    // The same formula gives 400 - 360 = 40, which leaves the gap below the page instead of above
    // it.
    EXPECT_EQ(view->getContentOffset(), Point(0, 40)) << "a short page has its top at the top of the view";

    tapTab(w, UIOptionLayer::kSettingsPage);
    expectTabs(w, UIOptionLayer::kSettingsPage);
    ASSERT_NE(dynamic_cast<UISettingsLayer*>(w->getSubPage()), nullptr);
    EXPECT_NE(w->getSubPage(), firstSettings.get()) << "a fresh settings page";
    EXPECT_FALSE(view->isVisible());

    tapTab(w, UIOptionLayer::kServicePage);
    expectTabs(w, UIOptionLayer::kServicePage);
    ASSERT_NE(dynamic_cast<UISetCsLayer*>(w->getSubPage()), nullptr);
    EXPECT_EQ(w->getSubPage()->getParent(), w);
    tapTab(w, UIOptionLayer::kServicePage);  // a disabled tab cannot be pressed
    expectTabs(w, UIOptionLayer::kServicePage);
}

TEST_F(UIOptionLayerTest, AccountCentreSendsOneMessagePerPressAndLeavesThePage) {
    UIOptionLayer* w = open();
    Node* page = w->getSubPage();
    // Children keep the order in which open() added them, so index 4 is the account button.
    Point at = w->getChildren()[4]->getPosition();
    // Unlike a tab, this button stays enabled after a press, so the second tap must send a message
    // too.
    for (int i = 0; i < 2; ++i) InputDriver::tap(at.x, at.y);
    const std::vector<platform::PlatformMessage> sent = platform::sentMessages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "userCenter");
    EXPECT_FALSE(sent[0].hasText);
    EXPECT_EQ(w->getSubPage(), page);
    expectTabs(w, UIOptionLayer::kSettingsPage);
}

TEST_F(UIOptionLayerTest, TheWindowSwallowsTouchesAndCloseRemovesItWithItsPage) {
    auto* below = testsupport::TouchCatcher::create(1);
    scene()->addChild(below);
    UIOptionLayer* w = open();
    // No button covers this point and the scroll view is off on the settings page, so it is the
    // window itself that takes the touch.
    InputDriver::tap(10, 10);
    EXPECT_EQ(below->began, 0);

    tapTab(w, UIOptionLayer::kHelpPage);
    // Closing removes the window from its parent, which may drop the last reference. This one
    // keeps it valid for the checks that follow.
    RefPtr<UIOptionLayer> keep(w);
    (w->*(w->onResolveCCBCCControlSelector(w, "onCloseButton")))(nullptr, 32);
    EXPECT_EQ(w->getParent(), nullptr);
    InputDriver::tap(10, 10);
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(w->onResolveCCBCCControlSelector(w, "onOpen"), nullptr);
    // Control handlers and menu handlers are looked up separately, so a known control handler name
    // finds nothing here.
    EXPECT_EQ(w->onResolveCCBCCMenuItemSelector(w, "settingButton"), nullptr);
}

TEST_F(UIOptionLayerTest, AMissingOrWrongTabIsReportedAndOnlyTheOtherTabChanges) {
    UIOptionLayer* w = UIOptionLayer::create();
    ControlButton* settings = ControlButton::create("设置", "Helvetica", 20);
    w->addChild(settings);
    w->onAssignCCBMemberVariable(w, "settingsBtn", settings);
    // The result is true because the name is known, although the node is refused and the member
    // stays null. An unknown name returns false, as checked below.
    EXPECT_TRUE(w->onAssignCCBMemberVariable(w, "helpBtn", Sprite::create()));  // not a button
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].title, "Assert error");
    EXPECT_FALSE(w->onAssignCCBMemberVariable(w, "lab_Other", Node::create()));
    scene()->addChild(w);  // no scroll view either
    EXPECT_FALSE(settings->isEnabled());
    // Passes a null tab: the switch must still enable the old tab and drop the settings page, even
    // with no help tab or scroll view to show.
    w->setButton(UIOptionLayer::kHelpPage, w->getTab(UIOptionLayer::kHelpPage));
    EXPECT_EQ(w->getTab(UIOptionLayer::kHelpPage), nullptr);
    EXPECT_TRUE(settings->isEnabled());
    EXPECT_EQ(w->getSubPage(), nullptr);
}

TEST_F(UIOptionLayerTest, TheShippedWindowOpensOnSettingsAndItsTabsSwitchPages) {
    // A 1024 x 768 design, as the shipped layouts are drawn for.
    GLView::shared()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ShowAll);
    auto* w = dynamic_cast<UIOptionLayer*>(
        Global::openSubUI("shezhi.ccbi", "UIOptionLayer", UIOptionLayerLoader::loader(), scene()));
    ASSERT_NE(w, nullptr);
    expectTabs(w, UIOptionLayer::kSettingsPage);
    EXPECT_NE(dynamic_cast<UISettingsLayer*>(w->getSubPage()), nullptr);
    tapTab(w, UIOptionLayer::kHelpPage);
    expectTabs(w, UIOptionLayer::kHelpPage);
    EXPECT_TRUE(w->getScrollView()->isVisible());
    EXPECT_EQ(w->getScrollView()->getViewSize(), Size(560, 312));  // 13/32 of the window's height
    tapTab(w, UIOptionLayer::kServicePage);
    EXPECT_NE(dynamic_cast<UISetCsLayer*>(w->getSubPage()), nullptr);
    EXPECT_FALSE(w->getScrollView()->isVisible());
    // This point is the close button's place in the 1024 x 768 design, so it holds only with the
    // design size set above.
    InputDriver::tap(512, 72);  // close
    EXPECT_EQ(w->getParent(), nullptr);
}
