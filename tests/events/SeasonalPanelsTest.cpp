// The seasonal activity panels over the bundled player, opened by the activity tab's create operations: the
// luxury milestones, the roses, the Lantern Festival, the cash-back, the discount notice, the points exchange
// and the Fools' draw, with the claims they send.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "club/ClubStage.h"
#include "club/UINewMainGameMenuLayer.h"
#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "events/UIFoolsDayLayer.h"
#include "events/UIGirl.h"
#include "events/UIRankActiveLayer.h"
#include "events/UISecondActiveButtonNode.h"
#include "events/UISecondActiveRootLayer.h"
#include "events/UISendIntegralLayer.h"
#include "events/UISpringActiveA.h"
#include "events/UISpringActiveACell.h"
#include "events/UISpringActiveB.h"
#include "events/UISpringFinancial.h"
#include "events/UISpringLove.h"
#include "events/UISpringYuanxiao.h"
#include "events/UIWhiteLove.h"
#include "shell/hub/Global.h"
#include "shell/hub/RootWin.h"
#include "shell/widgets/NumAction.h"
#include "shell/widgets/TipsCCNode.h"
#include "shop/StoreLayer.h"
#include "shop/UIMallLayer.h"
#include "social/SocialLogic.h"
#include "support/FixtureFrames.h"
#include "support/HubTest.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// Opens the activity window for a logged-in player and has its first tab create one panel after
// another. A test sets the hub's player fields or the item counts first, creates the panel, reads
// its labels and buttons, and then presses a button to compare the request that was sent. The
// window keeps the panel on show as its current node, so that is where the helpers look for it and
// where it must be cleared before the next one. The draw at the end runs apart from this, on a
// scene of its own.
class SeasonalPanelsTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        sentBy([this] {
            window = dynamic_cast<UISecondActiveRootLayer*>(
                Global::openSubUI(UISecondActiveRootLayer::kLayoutFile, UISecondActiveRootLayer::kClassName,
                                  UISecondActiveRootLayerLoader::loader(), director()->getRunningScene()));
            // A failed assertion in the lambda leaves only the lambda, so it is repeated after the
            // call to stop SetUp itself.
            ASSERT_NE(window, nullptr);
            window->setOpenMode(1);
            window->createCell();
        });
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The current bubble is found through a static call, so one left behind could be read by
        // the next test.
        TipsCCNode::clear();
        PlayerSessionTest::TearDown();
    }
    // The first tab of the window, or null when the list has none. Its create calls are used for
    // all panels, whichever activity the tab itself stands for.
    UISecondActiveButtonNode* tab() const {
        auto tabs = childrenOf<UISecondActiveButtonNode>(window->getScrollView()->getContainer());
        return tabs.empty() ? nullptr : tabs[0];
    }
    template <class Panel>
    Panel* shown() const {
        // Null means either that no panel is up or that it is of another class, so tests assert on
        // it before use.
        return dynamic_cast<Panel*>(window->getCurrentNode());
    }
    // The own count of an item code, exactly.
    static void own(const char* code, int count) {
        // An item already owned has its count overwritten, because adding would give the sum. One
        // not owned is added only for a count above zero, so asking for 0 of it changes nothing.
        if (ItemObj* item = PlayerLogic::create()->getItemByCode(code)) item->num = count;
        else if (count > 0) SocialLogic::addOwnedItem(code, count);
    }
    // The request the action sent, by name, with its wire fields.
    std::string claimOf(const char* name, const std::function<void()>& action) {
        const std::size_t before = server.requestsNamed(name).size();
        sentBy(action);
        const auto sent = server.requestsNamed(name);
        return sent.size() == before + 1 ? sent.back().params().dump() : "<none>";
    }
    // The window's panel taken away (a claim's reply may have refreshed it already).
    void closePanel() {
        if (engine::Node* panel = window->getCurrentNode()) panel->removeFromParentAndCleanup(true);
        // Cleared even when the panel has already gone, so shown() can't hand out a panel that was
        // taken away.
        window->setCurrentNode(nullptr);
    }
    static std::string tipText() {
        TipsCCNode* tip = TipsCCNode::current();
        // A missing bubble gets a text of its own, to tell it from a bubble whose text is empty.
        return tip && tip->getContentLabel() ? tip->getContentLabel()->getString() : "<no tip>";
    }
    // The nodes of that kind anywhere under the node.
    template <class Kind>
    static std::size_t countUnder(engine::Node* node) {
        std::size_t n = 0;
        for (engine::Node* child : node->getChildren())
            n += (dynamic_cast<Kind*>(child) != nullptr) + countUnder<Kind>(child);
        return n;
    }
    // Not owned here. Once a press has closed the window this pointer mustn't be followed, which
    // is why the tests then ask the hub's pointer instead.
    UISecondActiveRootLayer* window = nullptr;
};

// A club scene the windows open over, and the newer main menu whose shop button the notice presses.
struct StubStage : ClubStage {
    void createOwnerMainGameUI() override {}
    void removeGarbageObjectAndDestroyObject() override {}
    void forgetMarkers() override {}
    void addGarbageObject(GarbageObject*) override {}
    void addDestroyObject(DestroyObject*) override {}
};
struct OverTheClub {
    // The members are built before this body runs, although they are declared below it, so the
    // stage exists when the hub is given it.
    OverTheClub() { Global::instance()->clubStage = stage.get(); }
    // The hub's pointers are cleared before the members are released, so neither is left naming a
    // destroyed node.
    ~OverTheClub() {
        Global::instance()->clubStage = nullptr;
        Global::instance()->mainGameMenuLayer = nullptr;
    }
    engine::RefPtr<StubStage> stage = engine::adopt(new StubStage());
    engine::RefPtr<UINewMainGameMenuLayer> menu{UINewMainGameMenuLayer::create()};
};

using FoolsDrawTest = HubTest;

}  // namespace

TEST_F(SeasonalPanelsTest, MilestoneCellsShowTheirStateFromTheLuxuryAndTheTakenList) {
    struct Case {
        int luxury;
        const char* taken;
        std::vector<int> states;
    };
    // State 0 is not reached, 1 is open to claim and 2 is taken. A luxury of 4999 is one short of
    // the third milestone, while exactly 500 opens the first. In the last case ",5000," marks only
    // the third cell: the entries are matched whole, so 500 and 50000 stay open.
    for (const Case& c : {Case{4999, ",500,1000,", {2, 2, 0, 0, 0, 0, 0}}, Case{500, "", {1, 0, 0, 0, 0, 0, 0}},
                          Case{80000, ",5000,", {1, 1, 2, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.luxury);
        Global::instance()->ownPlayer.res.degree = c.luxury;
        Global::instance()->ownPlayer.event8 = c.taken;
        tab()->createSpringA();
        auto* panel = shown<UISpringActiveA>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getGoldLabel()->getString(), std::to_string(c.luxury));
        engine::ScrollView* list = panel->getList();
        // Four cells fill the view, so the seven are 7h high and the offset that shows the top is
        // -(7h - 4h) = -3h.
        const float h = list->getViewSize().height / 4;
        EXPECT_FLOAT_EQ(list->getContentSize().height, 7 * h);
        EXPECT_FLOAT_EQ(list->getContentOffset().y, -(7 * h - list->getViewSize().height));
        auto cells = childrenOf<UISpringActiveACell>(list->getContainer());
        ASSERT_EQ(cells.size(), 7u);
        for (UISpringActiveACell* cell : cells) {
            // The cell is known by its own index, so the checks don't depend on the order of the
            // container's children.
            const int i = cell->getIndex();
            // Index 0 is at the top, at 6h, and index 6 at the bottom, at 0.
            EXPECT_FLOAT_EQ(cell->getPositionY(), (6 - i) * h) << i;
            EXPECT_EQ(cell->getState(), c.states[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(cell->getButton()->isEnabled(), c.states[static_cast<std::size_t>(i)] == 1) << i;
            EXPECT_EQ(cell->getTakenFlag()->isVisible(), c.states[static_cast<std::size_t>(i)] == 2) << i;
        }
        closePanel();
    }
    // A claim disables its button first and names the milestone.
    Global::instance()->ownPlayer.res.degree = 1200;
    // With 1200 and nothing taken, the 1000 milestone is reached and unclaimed, so the button of
    // index 1 can be pressed.
    Global::instance()->ownPlayer.event8 = "";
    tab()->createSpringA();
    auto cells = childrenOf<UISpringActiveACell>(shown<UISpringActiveA>()->getList()->getContainer());
    UISpringActiveACell* second = cells[1]->getIndex() == 1 ? cells[1] : nullptr;
    // The search over all the cells settles which one has index 1, wherever it stands among the
    // children.
    for (UISpringActiveACell* cell : cells)
        if (cell->getIndex() == 1) second = cell;
    ASSERT_NE(second, nullptr);
    // Tips by the pressed button's tag; an empty code shows none.
    auto* tip = engine::ControlButton::create();
    tip->setTag(1);
    second->addChild(tip);
    // For index 1 and tag 1 the code is "item16", and the bubble shows that item's text.
    second->onTipsBtnClicked(tip, kControlEventTouchUpInside);
    EXPECT_EQ(tipText(), "保护卡，可在商城购买。");
    TipsCCNode::clear();
    EXPECT_EQ(UISpringActiveACell::tipCode(0, 1), "");
    EXPECT_EQ(UISpringActiveACell::tipCode(6, 4), "player14");
    // The claim's reply refreshes the window, which takes the panel away.
    EXPECT_EQ(claimOf("takeEvent8",
                      [&] {
                          // The button is checked inside the action, before the reply is handled.
                          // Afterwards the panel is gone, and the cell with it.
                          second->onClicked(second->getButton(), kControlEventTouchUpInside);
                          EXPECT_FALSE(second->getButton()->isEnabled());
                      }),
              R"({"num":"1000"})");
}

TEST_F(SeasonalPanelsTest, RosesGiftsAndTheCashBackOpenTheirClaimsByCount) {
    struct Roses {
        int count;
        std::vector<int> open;
    };
    // The counts lie on both sides of each step: 8 and 9, 98 and 99, 213 and 214. A higher count
    // keeps the lower claims open, so 99 roses open three buttons.
    for (const Roses& r : {Roses{0, {}}, Roses{1, {1}}, Roses{8, {1}}, Roses{9, {1, 9}}, Roses{98, {1, 9}},
                           Roses{99, {1, 9, 99}}, Roses{213, {1, 9, 99}}, Roses{214, {1, 9, 99, 214}}}) {
        SCOPED_TRACE(r.count);
        // The count is set before the panel is made, as the label and the buttons are read right
        // after that.
        own("item20", r.count);
        tab()->createLove();
        auto* panel = shown<UISpringLove>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCountLabel()->getString(), std::to_string(r.count));
        for (int roses : {1, 9, 99, 214})
            EXPECT_EQ(panel->getRoseButton(roses)->isEnabled(),
                      std::find(r.open.begin(), r.open.end(), roses) != r.open.end())
                << roses;
        // Only at 214 are all four buttons open, so this is where a claim can be seen to close its
        // own button and leave a higher one alone.
        if (r.count == 214) {
            EXPECT_EQ(claimOf("takeEvent9",
                              [&] {
                                  panel->onRose99Clicked(nullptr, kControlEventTouchUpInside);
                                  EXPECT_FALSE(panel->getRoseButton(99)->isEnabled());
                                  EXPECT_TRUE(panel->getRoseButton(214)->isEnabled());
                              }),
                      R"({"num":"99"})");
        }
        closePanel();
    }
    // Ten gifts are needed for the claim. The request says "1" and not the number of gifts.
    for (const int gifts : {9, 10}) {
        SCOPED_TRACE(gifts);
        own("friendsgift", gifts);
        tab()->createYuanxiao();
        auto* panel = shown<UISpringYuanxiao>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCountLabel()->getString(), std::to_string(gifts));
        EXPECT_EQ(panel->getButton()->isEnabled(), gifts == 10);
        if (gifts == 10) {
            EXPECT_EQ(claimOf("takeEvent10",
                              [&] {
                                  panel->onClicked(nullptr, kControlEventTouchUpInside);
                                  EXPECT_FALSE(panel->getButton()->isEnabled());
                              }),
                      R"({"num":"1"})");
        }
        closePanel();
    }
    struct Cash {
        int state;
        int untaken;
        const char* received;
        bool flag;
        bool button;
    };
    // The state alone decides what is shown: 2 the taken mark, 1 the button, 0 neither. The amount
    // doesn't matter to the button, which is open with 0 untaken in state 1 and shut with 3000 in
    // state 0.
    for (const Cash& c :
         {Cash{2, 1000, "2000", true, false}, Cash{1, 0, "0", false, true}, Cash{0, 3000, "0", false, false}}) {
        SCOPED_TRACE(c.state);
        // Both fields are written before the panel is created and are read back from its labels
        // and button.
        Global::instance()->ownPlayer.canTake = c.state;
        Global::instance()->ownPlayer.backCash = c.untaken;
        tab()->createFinancial();
        auto* panel = shown<UISpringFinancial>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getGoldLabel(6)->getString(), c.received);
        EXPECT_EQ(panel->getGoldLabel(7)->getString(), std::to_string(c.untaken));
        EXPECT_EQ(panel->getTakenFlag()->isVisible(), c.flag);
        EXPECT_EQ(panel->getButton()->isEnabled(), c.button);
        if (c.button) {
            EXPECT_EQ(claimOf("takeBackCash",
                              [&] {
                                  panel->onClicked(nullptr, kControlEventTouchUpInside);
                                  EXPECT_FALSE(panel->getButton()->isEnabled());
                              }),
                      R"({"num":"0"})");
        }
        closePanel();
    }
}

TEST_F(SeasonalPanelsTest, TheDiscountNoticeOffersTheShopOnlyWhileTheDiscountRuns) {
    tab()->createSpringB();
    auto* panel = shown<UISpringActiveB>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMode(), -1);  // the first tab is neither the discount's nor the envelopes'
    for (const bool discount : {true, false}) {
        Global::instance()->shopDiscountOn = discount;
        // The discount flag is read when the panel is set up, so initInfo runs again after each
        // change of it.
        panel->initInfo(0);
        EXPECT_EQ(panel->getButton()->isVisible(), discount);
        EXPECT_EQ(panel->getButton()->isEnabled(), discount);
    }
    // Mode 0 the discount's pictures, mode 1 the envelopes'.
    struct Look {
        int mode;
        const char *title, *content;
    };
    // The frames are asked for up front, before initInfo chooses among the pictures, and the
    // checks compare against the same names.
    for (const char* name : {"hd_170.png", "hd_171.png", "hd_172.png", "hd_173.png"}) testsupport::frameNamed(name);
    for (const Look& look : {Look{0, "hd_171.png", "hd_173.png"}, Look{1, "hd_170.png", "hd_172.png"}}) {
        SCOPED_TRACE(look.mode);
        panel->initInfo(look.mode);
        EXPECT_TRUE(panel->getTitle()->isFrameDisplayed(testsupport::frameNamed(look.title)));
        EXPECT_TRUE(panel->getContent()->isFrameDisplayed(testsupport::frameNamed(look.content)));
    }
    Global::instance()->shopDiscountOn = true;
    // The discount still runs, yet mode 1 hides the button: the mode counts as well as the flag.
    panel->initInfo(1);
    EXPECT_FALSE(panel->getButton()->isVisible());
    // The handler is called directly, since the hidden button couldn't be pressed, to show that it
    // checks the mode for itself.
    panel->onClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(Global::instance()->secondActiveRootLayer, window);  // mode 1 opens nothing
    // While the guide runs the main menu keeps the shop shut; the activity window still goes.
    OverTheClub over;
    engine::Node* club = over.stage.get();
    // Taken before the press, so the check concerns only what the press adds under the stage.
    const std::size_t stores = countUnder<StoreLayer>(club);
    Global::instance()->inGuide = true;
    // The panel was last in mode 1, so it goes back to mode 0, where a press does something.
    panel->initInfo(0);
    panel->onClicked(nullptr, kControlEventTouchUpInside);
    // A frame of no length is run before the result is read, so no animation or timer moves on.
    step(0);
    EXPECT_EQ(countUnder<StoreLayer>(club), stores);
    EXPECT_EQ(Global::instance()->secondActiveRootLayer, nullptr);
    // The guide flag is put back at once, so nothing later in the test's life runs as if in the
    // guide.
    Global::instance()->inGuide = false;
}

// Outside the guide the notice opens the store as the main menu's shop button does.
TEST_F(SeasonalPanelsTest, TheDiscountNoticeOpensTheStoreThroughTheMainMenu) {
    tab()->createSpringB();
    auto* panel = shown<UISpringActiveB>();
    ASSERT_NE(panel, nullptr);
    Global::instance()->shopDiscountOn = true;
    // With the discount running and mode 0 the button is on offer, the only combination in which a
    // press leads to the shop.
    panel->initInfo(0);
    OverTheClub over;
    engine::Node* club = over.stage.get();
    const std::size_t stores = countUnder<StoreLayer>(club);
    panel->onClicked(nullptr, kControlEventTouchUpInside);
    step(0);
    // One more store than before, under the club stage and not under the activity window.
    EXPECT_EQ(countUnder<StoreLayer>(club), stores + 1);
    EXPECT_EQ(Global::instance()->secondActiveRootLayer, nullptr);  // the shop took the activity window's place
}

// Tip bubbles and the points panel's mall go under the current root node, not over the activity window.
TEST_F(SeasonalPanelsTest, TipsAndTheMallOpenUnderTheCurrentRootNode) {
    RootWin* frame = RootWin::create();
    director()->getRunningScene()->addChild(frame);
    // The hub must already name this frame, or the parents compared below would prove nothing.
    ASSERT_EQ(Global::instance()->rootWin, frame);
    // This reference keeps the button alive while it is between panels, when no parent holds it.
    engine::RefPtr<engine::ControlButton> tip(engine::ControlButton::create());  // moves from panel to panel
    tip->setTag(1);
    tab()->createSpringA();
    auto cells = childrenOf<UISpringActiveACell>(shown<UISpringActiveA>()->getList()->getContainer());
    // Tag 1 has a tip code in the cell of index 1 but none in that of index 0, where no bubble
    // would appear.
    for (UISpringActiveACell* cell : cells)
        if (cell->getIndex() == 1) {
            cell->addChild(tip.get());
            cell->onTipsBtnClicked(tip.get(), kControlEventTouchUpInside);
        }
    // The tip's parent, then the bubble and the panel go.
    auto tipParent = [&] {
        engine::Node* parent = TipsCCNode::current() ? TipsCCNode::current()->getParent() : nullptr;
        TipsCCNode::clear();
        tip->removeFromParent();
        closePanel();
        return parent;
    };
    EXPECT_EQ(tipParent(), frame) << "milestone tip";
    tab()->createYuanxiao();
    shown<UISpringYuanxiao>()->addChild(tip.get());
    shown<UISpringYuanxiao>()->onTipsBtnClicked(tip.get(), kControlEventTouchUpInside);
    EXPECT_EQ(tipParent(), frame) << "lantern tip";
    tab()->createLove();
    shown<UISpringLove>()->addChild(tip.get());
    shown<UISpringLove>()->onTipsBtnClicked(tip.get(), kControlEventTouchUpInside);
    EXPECT_EQ(tipParent(), frame) << "rose tip";
    tab()->createSendIntegralUI();
    // This press opens the mall, which must be found once under the frame and not at all under the
    // window.
    shown<UISendIntegralLayer>()->onClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(childrenOf<UIMallLayer>(frame).size(), 1u);
    EXPECT_TRUE(childrenOf<UIMallLayer>(window).empty());
}

// Every tip code of the milestone, lantern and rose panels, and every milestone picture.
TEST_F(SeasonalPanelsTest, EveryTipCodeAndMilestonePicture) {
    // A row is a cell index and a column a button tag. An empty text means that the cell has no
    // tip for that tag, and those places are checked as strictly as the filled ones.
    const char* const codes[7][5] = {
        {"springgift02", "", "", "", ""},
        {"springgift03", "item16", "", "", ""},
        {"springgift03", "item43", "", "", ""},
        {"springgift03", "zs_spring_p2", "", "", ""},
        {"springgift04", "zyspring", "yxspring", "", ""},
        {"springgift04", "wtspring", "wcspring", "djspring", ""},
        {"springgift04", "sfspring", "zs_spring_q", "zs_spring_s", "player14"},
    };
    for (int cell = 0; cell < 7; ++cell)
        for (int tag = 0; tag < 5; ++tag)
            EXPECT_EQ(UISpringActiveACell::tipCode(cell, tag), codes[cell][tag]) << cell << "/" << tag;
    const char* const love[] = {"item16",   "item41",      "item14",       "zyloving",
                                "yxloving", "zs_loving_p", "zs_loving_q1", "zs_loving_s"};
    for (int tag = 0; tag < 8; ++tag) EXPECT_EQ(UISpringLove::tipCode(tag), love[tag]) << tag;
    // The first tag past the list gives an empty code and doesn't read beyond the end. The same
    // goes for tag 6 of the lantern panel below.
    EXPECT_EQ(UISpringLove::tipCode(8), "");
    const char* const lantern[] = {"springgift04", "item40", "item14", "item52", "item43", "coins"};
    for (int tag = 0; tag < 6; ++tag) EXPECT_EQ(UISpringYuanxiao::tipCode(tag), lantern[tag]) << tag;
    EXPECT_EQ(UISpringYuanxiao::tipCode(6), "");

    const char* const pictures[] = {"hd_174.png", "hd_175.png", "hd_176.png", "hd_177.png",
                                    "hd_178.png", "hd_179.png", "hd_180.png"};
    // Both lists run in the order of the cell index, so index 2 is the milestone 5000 with the
    // picture hd_176.png.
    const int milestones[] = {500, 1000, 5000, 10000, 30000, 50000, 80000};
    // The pictures are asked for before the panel is created, because the cells choose theirs
    // while being built.
    for (const char* picture : pictures) testsupport::frameNamed(picture);
    tab()->createSpringA();
    auto cells = childrenOf<UISpringActiveACell>(shown<UISpringActiveA>()->getList()->getContainer());
    ASSERT_EQ(cells.size(), 7u);
    for (UISpringActiveACell* cell : cells) {
        const int i = cell->getIndex();
        SCOPED_TRACE(i);
        EXPECT_TRUE(cell->getShowSprite()->isFrameDisplayed(testsupport::frameNamed(pictures[i])));
        EXPECT_EQ(UISpringActiveACell::milestoneOf(i), milestones[i]);
    }
}

TEST_F(SeasonalPanelsTest, ThePointsExchangeSpendsOnlyWhatTheBalanceHolds) {
    // One point short of the exchange, the closest balance that must still be refused.
    Global::instance()->ownPlayer.res.vipjf = 299;
    tab()->createSendIntegralUI();
    auto* panel = shown<UISendIntegralLayer>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getScoreLabel()->getString(), "299");
    // The refusal happens before anything is sent, so no request is counted and the player sees a
    // notice instead.
    EXPECT_EQ(claimOf("exchangeJf", [&] { panel->on300Clicked(nullptr, kControlEventTouchUpInside); }), "<none>");
    auto notices = childrenOf<NumAction>(director()->getRunningScene());
    ASSERT_FALSE(notices.empty());
    // The newest notice is the last child, so earlier ones on the scene don't matter.
    EXPECT_EQ(notices.back()->getString(), "积分不足，充值可获取积分");
    // The balance follows the change notice.
    Global::instance()->ownPlayer.res.vipjf = 300;
    // The notice carries no value: the panel reads the balance from the hub's player, which is why
    // the field is written first.
    engine::NotificationCenter::getInstance()->postNotification("ACTIVE2_CHANGE_INTEGRAL");
    EXPECT_EQ(panel->getScoreLabel()->getString(), "300");
    // A balance equal to the price is enough, and the request names the amount exchanged.
    EXPECT_EQ(claimOf("exchangeJf", [&] { panel->on300Clicked(nullptr, kControlEventTouchUpInside); }),
              R"({"num":"300"})");
    // Tips by tag; any other tag an empty bubble.
    auto* tip = engine::ControlButton::create();
    panel->addChild(tip);
    for (const auto& [tag, text] :
         {std::pair{4, "使用后获得100万游戏币"}, std::pair{9, "友谊地久天长……"}, std::pair{12, " "}}) {
        tip->setTag(tag);
        panel->onTipsBtnClicked(tip, kControlEventTouchUpInside);
        EXPECT_EQ(tipText(), text) << tag;
        // Read before clear() takes the bubble away. The parent here is the panel itself.
        EXPECT_EQ(TipsCCNode::current()->getParent(), panel);
        TipsCCNode::clear();
    }
}

TEST_F(SeasonalPanelsTest, TheNoticeAndTheUnfinishedPanelsOnlyShow) {
    tab()->createRankUI();
    EXPECT_NE(shown<UIRankActiveLayer>(), nullptr);
    for (int tag : {101, 103, 201, 203}) EXPECT_TRUE(UIGirl::knownTag(tag)) << tag;
    // The two panels accept different tags: 104 is unknown here but known to UIWhiteLove, and 201
    // is the other way round.
    for (int tag : {100, 104, 204}) EXPECT_FALSE(UIGirl::knownTag(tag)) << tag;
    EXPECT_TRUE(UIWhiteLove::knownTag(104));
    EXPECT_FALSE(UIWhiteLove::knownTag(201));
}

// On a bare scene, so that nothing else draws from the seeded source while the draw hops.
TEST_F(FoolsDrawTest, HopsNineteenTimesAtRandomThenLandsOnMarkerTen) {
    auto* panel = dynamic_cast<UIFoolsDayLayer*>(Global::openSubUI(
        UIFoolsDayLayer::kLayoutFile, UIFoolsDayLayer::kClassName, UIFoolsDayLayerLoader::loader(), scene()));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getMovingFlag()->isVisible());
    // A second round shows that the first left nothing behind: the counter, the flags and the
    // running state all start afresh.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // One number for each of the nineteen hops, taken modulo 15 to choose a marker. The values
        // of 15 and above test the reduction: 29 gives marker 14 and 16 gives marker 1.
        engine::Random::scriptNext({3, 29, 14, 0, 7, 8, 9, 10, 11, 12, 13, 1, 2, 4, 5, 6, 16, 17, 18});
        panel->onClicked(nullptr, kControlEventTouchUpInside);
        EXPECT_TRUE(panel->isRunning());
        EXPECT_TRUE(panel->getMovingFlag()->isVisible());
        // The moving mark and the resting one take turns: while the draw runs only the moving one
        // is visible, and after the landing only the other.
        EXPECT_FALSE(panel->getFlag()->isVisible());
        step(UIFoolsDayLayer::kStepSeconds);
        // The press only starts the draw. The first number is used a full step later.
        EXPECT_EQ(panel->getMovingFlag()->getPosition(), panel->markerPosition(3));
        step(UIFoolsDayLayer::kStepSeconds);
        EXPECT_EQ(panel->getMovingFlag()->getPosition(), panel->markerPosition(29 % 15));
        panel->onClicked(nullptr, kControlEventTouchUpInside);  // pressing again while it runs changes nothing
        // Two hops are done. A restart by the second press would have set the counter back.
        EXPECT_EQ(panel->getCounter(), 2);
        // With the two earlier hops these seventeen make nineteen. The scripted numbers are used
        // up, but the draw still runs, because the landing takes a step of its own.
        step(UIFoolsDayLayer::kStepSeconds, 17);
        EXPECT_TRUE(panel->isRunning());
        EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
        // The twentieth step ends the draw. It needs no random number, since the resting mark goes
        // to marker 10 whatever the hops were.
        step(UIFoolsDayLayer::kStepSeconds);
        EXPECT_FALSE(panel->isRunning());
        EXPECT_EQ(panel->getCounter(), 0);
        EXPECT_FALSE(panel->getMovingFlag()->isVisible());
        EXPECT_TRUE(panel->getFlag()->isVisible());
        EXPECT_EQ(panel->getFlag()->getPosition(), panel->markerPosition(10));
    }
}
