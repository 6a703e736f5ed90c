// The mailboxes of both generations over the test game server: list layouts, letter buttons, rows that
// hold their records, lists that arrive again, system rows that leave, and the one letter listener.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "club/GameScene.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "mail/EmailLettersCellWin.h"
#include "mail/EmailLettersWin.h"
#include "mail/EmailMsgCellWin.h"
#include "mail/EmailMsgContentWin.h"
#include "mail/EmailMsgTextWin.h"
#include "mail/EmailMsgWin.h"
#include "mail/EmailRootWin.h"
#include "mail/EmailSystemCellWin.h"
#include "mail/EmailSystemTextCellWin.h"
#include "mail/EmailSystemWin.h"
#include "mail/EmailWin.h"
#include "mail/LetterButtonState.h"
#include "mail/MailListLayout.h"
#include "mail/UIEmailLettersCellLayer.h"
#include "mail/UIEmailLettersLayer.h"
#include "mail/UIEmailMsgBgLayer.h"
#include "mail/UIEmailMsgCellLayer.h"
#include "mail/UIEmailMsgContentLayer.h"
#include "mail/UIEmailMsgTextLayer.h"
#include "mail/UIEmailRootLayer.h"
#include "mail/UIEmailSystemBgLayer.h"
#include "mail/UIEmailSystemCellNode.h"
#include "mail/UIEmailSystemTextCellNode.h"
#include "shell/hub/Global.h"
#include "shell/hub/RootWin.h"
#include "social/Neighbor.h"
#include "social/SystemMsg.h"
#include "support/EngineTest.h"
#include "support/HubTest.h"
#include "support/MainScreenSession.h"
#include "support/TouchCatcher.h"

namespace {

using engine::Node;

using MailListLayoutTest = EngineTest;

TEST_F(MailListLayoutTest, RowsOfAFractionOfTheViewFromTheTop) {
    struct Case {
        int count, rowsPerView;
        int rows;
        float rowHeight, contentHeight, firstRowY;
    };
    // A view 700 x 420: a seventh is 60, a quarter 105.
    const Case cases[] = {
        {0, 7, 7, 60, 420, 360},    // empty: seven rows high
        {3, 7, 7, 60, 420, 360},    // the top three of seven
        {10, 7, 10, 60, 600, 540},  // longer than the view
        {3, 4, 4, 105, 420, 315},   // the top three of four
        {9, 4, 9, 105, 945, 840},   // nine quarters of the view
        {1, 4, 4, 105, 420, 315},
    };
    engine::RefPtr<engine::ScrollView> view(
        engine::ScrollView::create(engine::Size(700, 420), engine::Layer::create()));
    // One view serves all the cases, so applyTo must also shrink the content again, as from 600
    // back to 420 after the ten-row case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " rows, " + std::to_string(c.rowsPerView) + " a view");
        const MailListLayout layout = MailListLayout::of(view.get(), c.count, c.rowsPerView);
        layout.applyTo(view.get());
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_FLOAT_EQ(layout.rowHeight, c.rowHeight);
        EXPECT_FLOAT_EQ(view->getContentSize().height, c.contentHeight);
        EXPECT_FLOAT_EQ(view->getContentSize().width, 700);
        // Scrolled so that the first row shows at the top.
        EXPECT_FLOAT_EQ(view->getContentOffset().y, -(c.contentHeight - 420));
        // Heights count from the bottom of the content, so row 0 has the largest y and the last
        // row stands at 0. The last row is taken from layout.rows, not from the count, which is
        // why an empty list has one too.
        EXPECT_FLOAT_EQ(layout.placeOf(0).y, c.firstRowY);
        EXPECT_FLOAT_EQ(layout.placeOf(c.rows - 1).y, 0);
    }
}

using MailTouchTest = HubTest;

// Every mail window claims each touch at its priority: the older roots and the message view pass it on,
// the tabs and the newer views keep it from what lies after them.
TEST_F(MailTouchTest, EachWindowClaimsTouchesAtItsPriorityAndSwallowsOrNot) {
    struct Case {
        const char* window;
        // Each window is made inside the loop by its own function, so at most one of them listens
        // for touches at a time.
        std::function<engine::Layer*()> make;
        int priority;
        bool swallows;
    };
    const Case cases[] = {
        {"EmailWin", [] { return static_cast<engine::Layer*>(EmailWin::create()); }, 1, false},
        {"EmailMsgTextWin", [] { return static_cast<engine::Layer*>(EmailMsgTextWin::create()); }, 1, false},
        {"EmailRootWin", [] { return static_cast<engine::Layer*>(engine::createAutoreleased<EmailRootWin>()); }, 1,
         false},
        {"EmailLettersWin", [] { return static_cast<engine::Layer*>(EmailLettersWin::create()); }, 2, true},
        {"EmailMsgWin", [] { return static_cast<engine::Layer*>(EmailMsgWin::create()); }, 2, true},
        {"EmailSystemWin", [] { return static_cast<engine::Layer*>(EmailSystemWin::create()); }, 2, true},
        {"UIEmailRootLayer", [] { return static_cast<engine::Layer*>(UIEmailRootLayer::create()); }, 1, true},
        {"UIEmailLettersLayer", [] { return static_cast<engine::Layer*>(UIEmailLettersLayer::create()); }, 2, true},
        {"UIEmailMsgBgLayer", [] { return static_cast<engine::Layer*>(UIEmailMsgBgLayer::create()); }, 2, true},
        {"UIEmailMsgTextLayer", [] { return static_cast<engine::Layer*>(UIEmailMsgTextLayer::create()); }, 1, true},
        {"UIEmailSystemBgLayer", [] { return static_cast<engine::Layer*>(UIEmailSystemBgLayer::create()); }, 2, true},
    };
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        engine::RefPtr<engine::Layer> window(c.make());
        ASSERT_NE(window, nullptr);
        // The catcher has priority 3, after the 1 and 2 of the windows, so it sees the tap only if
        // the window lets it through.
        testsupport::TouchCatcher* after = testsupport::TouchCatcher::create(3);
        scene()->addChild(after);
        scene()->addChild(window.get());
        ASSERT_TRUE(touches->isRegistered(window.get()));
        EXPECT_EQ(touches->getPriority(window.get()), c.priority);
        // A window's own request is not answered here: its wait window, which takes every touch, goes first.
        Global::closeWaitWin();
        engine::InputDriver::tap(3, 3);
        // A swallowing window leaves the catcher with no touch; one that passes the touch on
        // leaves it with exactly one.
        EXPECT_EQ(after->began, c.swallows ? 0 : 1);
        // Both nodes leave the scene before the next case, otherwise an earlier window could take
        // the next tap and falsify its count.
        window->removeFromParent();
        after->removeFromParent();
    }
}

TEST(LetterButtonStateTest, AnswerByLetterTypeItemKindAndReturnFlag) {
    struct Case {
        // previous is the state the button had before. It comes back unchanged when no rule
        // matches, so a test value of -1 shows clearly whether a rule applied.
        int type, kind, giftReturn, previous, state;
    };
    // For example, type 0 with kind 1 matches no rule and returns its previous 2. A return flag of
    // 2 turns an outfit gift (kind 0) into state 3 but leaves an item gift (kind 1) as it was, so
    // the flag is not treated alike for both kinds.
    const Case cases[] = {
        {0, 2, 0, -1, 4},  {0, 2, 1, -1, 4},                    // friend request: agree
        {1, 0, 0, -1, 1},  {1, 0, 1, -1, 3}, {1, 0, 2, -1, 3},  // outfit gift: receive, any return sends back
        {1, 1, 0, -1, 1},  {1, 1, 1, -1, 3},                    // item gift
        {1, 1, 2, -1, -1},                                      // an item gift returned with another flag: no rule
        {2, 0, 0, -1, 2},  {2, 1, 1, -1, 2},                    // request for an item: give
        {3, 2, 0, -1, 1},                                       // shown like a received gift
        {0, 1, 0, 2, 2},   {2, 2, 0, 3, 3},  {3, 0, 0, -1, -1}, {5, 1, 0, 4, 4},  // no rule: as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.kind) + "/" + std::to_string(c.giftReturn));
        EXPECT_EQ(LetterButtonState::of(c.type, c.kind, c.giftReturn, c.previous), c.state);
    }
}

TEST(LetterButtonStateTest, PicturesOfEachAnswer) {
    using Look = std::array<std::string, 3>;
    // The position in the table is the state: 0 views, 1 receives, 2 gives, 3 sends back and 4
    // agrees. Both tables must keep this order, since the loop below indexes them with the state.
    const Look older[] = {{"btn_ViewMessage_1.png", "btn_ViewMessage_2.png", "btn_ViewMessage_2.png"},
                          {"btn_Get_From_Friend_1.png", "btn_Get_From_Friend_2.png", "btn_Get_From_Friend_2.png"},
                          {"btn_Give_To_Friend_1.png", "btn_Give_To_Friend_2.png", "btn_Give_To_Friend_2.png"},
                          {"btn_Send_Back_1.png", "btn_Send_Back_2.png", "btn_Send_Back_2.png"},
                          {"btn_Common_Agree_1.png", "btn_Common_Agree_2.png", "btn_Common_Agree_2.png"}};
    const Look newer[] = {{"yj_0026.png", "yj_0045.png", "yj_0052.png"},
                          {"yj_0025.png", "yj_0044.png", "yj_0050.png"},
                          {"yj_0024.png", "yj_0043.png", "yj_0049.png"},
                          {"yj_0023.png", "yj_0042.png", "yj_0048.png"},
                          {"yj_0051.png", "yj_0055.png", "yj_0054.png"}};
    for (int state = 0; state <= 4; ++state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(LetterButtonState::olderLook(state), older[state]);
        EXPECT_EQ(LetterButtonState::newerLook(state), newer[state]);
    }
    // A state outside 0 to 4 gives three empty names. This matters because -1 is a real result
    // when a letter matches no rule and had no state before.
    EXPECT_EQ(LetterButtonState::olderLook(-1), Look{});
    EXPECT_EQ(LetterButtonState::newerLook(5), Look{});
}

// A new mail record held only by the arrays the test makes.
engine::RefPtr<SystemMsg> mailOf(int id, int type, const std::string& text) {
    engine::RefPtr<SystemMsg> mail = engine::adopt(new SystemMsg());
    mail->id = id;
    mail->type = type;
    mail->msg = text;
    // Type 1 is the mail with an attachment, so only it gets the item fields. The count stands
    // twice, in the JSON and in num, and the two agree here.
    if (type == 1) {
        mail->fujian = R"({"code":"item21","type":"1","num":"2"})";
        mail->icon = "ic_item21.png";
        mail->num = 2;
    }
    return mail;
}

engine::Array* arrayOf(const std::vector<engine::RefPtr<engine::Ref>>& items) {
    // The array comes from create() and belongs to the autorelease pool: it lives until the next
    // director step unless somebody holds it. Tests rely on this to show that rows hold their own
    // records.
    auto* array = engine::Array::create();
    for (const auto& item : items) array->addObject(item.get());
    return array;
}

// A label that is missing gives a readable placeholder, so the comparison fails with a message
// instead of crashing the test.
std::string labelText(engine::LabelTTF* label) { return label ? label->getString() : "<no label>"; }

// Every label under the node whose text is that.
bool anyLabelSays(Node* node, const std::string& text) {
    // Searches the node itself and then its children depth first, stopping at the first match.
    // Visibility is not considered: the text of a hidden label counts as well, so tests that care
    // check isVisible separately.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node); label && label->getString() == text) return true;
    for (Node* child : node->getChildren())
        if (anyLabelSays(child, text)) return true;
    return false;
}

class MailboxTest : public MainScreenSession {
protected:
    void SetUp() override {
        MainScreenSession::SetUp();
        // As at program start: a test before may have left a newer mailbox open without its close button.
        UIEmailLettersLayer::m_bOnce = false;
    }
    // create() is used as the way to the shared object: the listener that a mailbox registers is
    // read back through it.
    static PlayerLogic* players() { return PlayerLogic::create(); }
    static void post(const char* name, engine::Ref* object) {
        engine::NotificationCenter::getInstance()->postNotification(name, object);
    }
    template <class Row>
    static std::vector<Row*> rowsIn(engine::ScrollView* view) {
        // Looks only at the direct children of the container, in their child order, and skips
        // nodes of another type. A missing view or container gives an empty list, which the size
        // checks of the callers then report.
        std::vector<Row*> rows;
        if (!view || !view->getContainer()) return rows;
        for (Node* child : view->getContainer()->getChildren())
            if (auto* row = dynamic_cast<Row*>(child)) rows.push_back(row);
        return rows;
    }
    // Counts the children that exist at the moment, whatever their type. In a long list that is
    // the rows built near the view, not the entries listed; the content height tells the latter.
    static unsigned rowCount(engine::ScrollView* view) {
        return view && view->getContainer() ? view->getContainer()->getChildrenCount() : 0;
    }
    // The older mailbox as the main screen's menu opens it, in the shared frame.
    EmailWin* openOlder() {
        // Gives null when no frame came up or when it holds another window, so callers assert on
        // the result before using it.
        screen->menuLogic(12);
        RootWin* frame = frameOnScreen();
        return frame ? dynamic_cast<EmailWin*>(frame->getContent()) : nullptr;
    }
    // The newer mailbox as its mail button opens it, over the club.
    UIEmailRootLayer* openNewer() {
        return dynamic_cast<UIEmailRootLayer*>(
            Global::openSubUI(UIEmailRootLayer::kLayoutFile, UIEmailRootLayer::kClassName,
                              UIEmailRootLayerLoader::loader(), Global::instance()->gameScene));
    }
    template <class W, class L>
    W* openOverClub(const char* file, const char* className) {
        // The loader type builds the window and W is what is expected back; a layout that yields
        // another class gives null.
        return dynamic_cast<W*>(Global::openSubUI(file, className, L::loader(), Global::instance()->gameScene));
    }
    // The list of a window read from its layout over the club.
    template <class W, class L>
    engine::ScrollView* listOverClub() {
        // W must name its own layout file and class. The result is null if the window did not
        // open.
        W* window = openOverClub<W, L>(W::kLayoutFile, W::kClassName);
        return window ? window->getScrollView() : nullptr;
    }
    // Counts all requests of that name that the server still has on record, so the expected
    // numbers add up over the steps of a test.
    std::size_t asked(const char* name) const { return server.requestsNamed(name).size(); }
    // A letter-list reply of n friend requests.
    static std::string friendRequests(int n) {
        std::string list;
        // Ids run from 700 up and a comma precedes each entry but the first. With n = 0 the result
        // is still valid JSON with an empty list.
        for (int i = 0; i < n; ++i)
            list += (i ? "," : "") + std::string(R"({"id":")") + std::to_string(700 + i) +
                    R"(","sender":"20001","senderName":"阿杰","type":"0","msg":"","items":"[]","giftReturn":"0"})";
        return R"({"ret":"0","p":[)" + list + "]}";
    }
};

// The tabbed older mailbox, which nothing in the game opens: built as its layout would build it, with the
// three tab buttons bound, over the club.
class TabbedMailboxTest : public MailboxTest {
protected:
    EmailRootWin* openTabbed() {
        auto* root = engine::createAutoreleased<EmailRootWin>();
        // The order fixes the indexes used by enabled(): 0 for letters, 1 for messages, 2 for
        // system.
        for (const char* name : {"btn_Mail", "btn_Message", "btn_System"}) {
            engine::ControlButton* button = engine::ControlButton::create();
            tabs.push_back(button);
            root->onAssignCCBMemberVariable(root, name, button);
        }
        Global::instance()->gameScene->addChild(root);
        // Loading is reported last, after the buttons are bound and the root is in the scene. The
        // first tab opens from here, and it sets the enabled state of those buttons.
        root->onNodeLoaded(root, nullptr);
        return root;
    }
    // The enabled state of the letters, messages and system buttons.
    std::array<bool, 3> enabled() const { return {tabs[0]->isEnabled(), tabs[1]->isEnabled(), tabs[2]->isEnabled()}; }
    // Empty until openTabbed has run, so enabled() may be called only after it.
    std::vector<engine::ControlButton*> tabs;
};

TEST_F(MailboxTest, OlderMailboxListsTheLettersAndAcceptsAGift) {
    // Requests are counted from here: settle(before + n) waits for the n-th request after this
    // point, whatever the session sent while starting.
    const std::size_t before = server.requestCount();
    EmailWin* mailbox = openOlder();
    ASSERT_NE(mailbox, nullptr);
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(asked("requsets"), 1u);
    // The open mailbox has entered itself as the receiver of letter answers.
    EXPECT_EQ(players()->getEmail_letters_accept(), mailbox);

    const auto rows = rowsIn<EmailLettersCellWin>(mailbox->getScrollView());
    ASSERT_EQ(rows.size(), 3u);
    const float h = mailbox->getScrollView()->getViewSize().height / 7;
    struct Expected {
        const char* sender;
        const char* text;
        bool itemShown;
        const char* item;
        int state;
    };
    const Expected expected[] = {{"阿杰", "送你一瓶体力药水", true, "体力药水x1", LetterButtonState::kReceive},
                                 {"路过的", "想和您成为好友", false, "", LetterButtonState::kAgree},
                                 {"大熊", "给我一瓶体力药水吧", true, "体力药水x1", LetterButtonState::kGive}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labelText(rows[i]->getIndexLabel()), std::to_string(i + 1));
        // With fewer than seven letters the content is still seven rows high, so the first row
        // stands at 6h and the third at 4h.
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), static_cast<float>(6 - i) * h);  // the top rows of seven
        EXPECT_TRUE(anyLabelSays(rows[i], expected[i].sender));
        EXPECT_TRUE(anyLabelSays(rows[i], expected[i].text));
        EXPECT_EQ(rows[i]->getItemLabel()->isVisible(), expected[i].itemShown);
        if (expected[i].itemShown) {
            EXPECT_EQ(labelText(rows[i]->getItemLabel()), expected[i].item);
        }
        EXPECT_EQ(rows[i]->getButtonState(), expected[i].state);
    }
    EXPECT_TRUE(mailbox->getDeleteButton()->isVisible());
    // Three letters fit into the seven visible rows, so there is nothing further down to point to.
    EXPECT_FALSE(mailbox->getDownTag()->isVisible());

    // Receiving the gift: the answer goes out with the letter, the outcome is shown and the list asked again.
    rows[0]->onButtonAClicked(nullptr, engine::kControlEventTouchUpInside);
    // Two requests follow one press: first the answer to the letter, then a fresh letter list.
    // They are awaited one after the other.
    ASSERT_TRUE(settle(before + 2));
    ASSERT_TRUE(settle(before + 3));
    const auto answers = server.requestsNamed("acceptRequset");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].params()["id"], "501");
    EXPECT_EQ(answers[0].params()["type"], "1");
    // "0" marks an acceptance; the ignore button sends "1" with the same request.
    EXPECT_EQ(answers[0].params()["del"], "0");
    EXPECT_TRUE(anyLabelSays(director()->getRunningScene(), "成功接收礼物"));
    EXPECT_EQ(asked("requsets"), 2u);
    // Three rows and not six: the list that arrived again replaced the earlier rows.
    EXPECT_EQ(rowsIn<EmailLettersCellWin>(mailbox->getScrollView()).size(), 3u);
}

// Ten letters at most are listed; past seven rows the list scrolls and shows its down mark.
TEST_F(MailboxTest, OlderLetterListIsCappedAtTenAndScrollsPastSeven) {
    struct Case {
        int letters, rows;
        bool scrolls;
    };
    // The cases stand on both sides of the two limits: scrolling begins between 7 and 8 letters,
    // and the cap shows between 10 and 11.
    const Case cases[] = {{7, 7, false}, {8, 8, true}, {10, 10, true}, {11, 10, true}};
    // A running count of the requests expected so far. It is raised before each wait, so every
    // round waits for its own reply.
    std::size_t sent = server.requestCount();
    EmailWin* mailbox = openOlder();
    ASSERT_TRUE(mailbox && settle(++sent));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.letters) + " letters");
        // The reply is set before the button is pressed, because pressing it sends the request.
        // The button asks each time, also when the letters tab is already showing.
        server.script("requsets", friendRequests(c.letters));
        mailbox->onLettersBtnClicked(nullptr, engine::kControlEventTouchUpInside);
        ASSERT_TRUE(settle(++sent));
        // Rows are built only near the view: the content height tells how many are listed.
        const float h = mailbox->getScrollView()->getViewSize().height / 7;
        EXPECT_FLOAT_EQ(mailbox->getScrollView()->getContentSize().height, static_cast<float>(c.rows) * h);
        EXPECT_EQ(mailbox->getScrollView()->isTouchEnabled(), c.scrolls);
        EXPECT_EQ(mailbox->getDownTag()->isVisible(), c.scrolls);
    }
}

TEST_F(MailboxTest, IgnoringDisablesTheButtonAtOnceAndSendsTheDeleteFlag) {
    const std::size_t before = server.requestCount();
    EmailWin* mailbox = openOlder();
    ASSERT_TRUE(mailbox && settle(before + 1));
    // at() throws if the second row is missing, which fails the test instead of reading past the
    // end.
    EmailLettersCellWin* row = rowsIn<EmailLettersCellWin>(mailbox->getScrollView()).at(1);
    row->onButtonBClicked(nullptr, engine::kControlEventTouchUpInside);
    // Checked before any waiting: the button is disabled by the press itself and not by the reply.
    EXPECT_FALSE(row->getIgnoreButton()->isEnabled());
    ASSERT_TRUE(settle(before + 2));
    // As with an acceptance, the answer is followed by a second request for the list.
    ASSERT_TRUE(settle(before + 3));
    const auto answers = server.requestsNamed("acceptRequset");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].params()["id"], "502");
    EXPECT_EQ(answers[0].params()["del"], "1");
    EXPECT_TRUE(anyLabelSays(director()->getRunningScene(), "成功删除消息"));
}

TEST_F(MailboxTest, OlderSystemMailLeavesGapsAndARowThatLeavesAsksForTheListAgain) {
    const std::size_t before = server.requestCount();
    EmailWin* mailbox = openOlder();
    ASSERT_TRUE(mailbox && settle(before + 1));
    mailbox->onSystemBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 2));
    EXPECT_EQ(mailbox->getTab(), 2);
    ASSERT_EQ(rowCount(mailbox->getScrollView()), 4u);  // the bundled four mails

    // Types 0, 5 and 1: rows 1 and 3, the second place empty.
    {
        engine::RefPtr<SystemMsg> a = mailOf(1, 0, "公告"), b = mailOf(2, 5, "?"), c = mailOf(3, 1, "奖励");
        // Only mail types 0 and 1 get a row here. The type 5 mail keeps its place and its number,
        // which is why the second row is numbered 3 and stands at 4h.
        post("OPEN_SYSTEM_MSG", arrayOf({a, b, c}));
    }
    engine::ScrollView* view = mailbox->getScrollView();
    const float h = view->getViewSize().height / 7;
    auto texts = rowsIn<EmailSystemTextCellWin>(view);
    auto letters = rowsIn<EmailSystemCellWin>(view);
    ASSERT_EQ(rowCount(view), 2u);  // the list of four was replaced, not added to
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(labelText(texts[0]->getIndexLabel()), "1");
    EXPECT_FLOAT_EQ(texts[0]->getPositionY(), 6 * h);
    EXPECT_EQ(labelText(letters[0]->getIndexLabel()), "3");
    EXPECT_FLOAT_EQ(letters[0]->getPositionY(), 4 * h);

    // The row holds its mail: taking it sends that id after the row left, then the list comes again.
    const std::size_t beforeTake = server.requestCount();
    letters[0]->onButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    // Two requests are expected: the one that takes the mail, and the one for the new list.
    ASSERT_TRUE(settle(beforeTake + 2));
    const auto takes = server.requestsNamed("takeSystemMsg");
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].params()["id"], "3");
    EXPECT_EQ(asked("getSystemMsgs"), 2u);
    // The reply replaces the remaining row with the bundled four mails, so a full list is back in
    // the same view.
    EXPECT_EQ(rowCount(view), 4u);
}

TEST_F(MailboxTest, NewerSystemRowLeavesAndTheRestCloseUpNoticesFirst) {
    struct Case {
        // The records are numbered 10 to 12 in this order, so the id taken is 10 plus this index.
        int pressed;                     // 0 to 2 of [text, attachment, text]
        std::vector<std::string> order;  // texts from the top after the removal
        int takenId;
    };
    // Pressing the attachment leaves the two notices in order. Pressing the first notice leaves an
    // attachment followed by a notice, and closing up then moves the notice ahead of it; that case
    // shows the reordering.
    const Case cases[] = {
        {1, {"公告一", "公告二"}, 11},
        {0, {"公告二", "奖励"}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        auto* tab = openOverClub<UIEmailSystemBgLayer, UIEmailSystemBgLayerLoader>(UIEmailSystemBgLayer::kLayoutFile,
                                                                                   UIEmailSystemBgLayer::kClassName);
        ASSERT_NE(tab, nullptr);
        {
            // Only the rows hold the mails once the list is gone.
            engine::RefPtr<SystemMsg> a = mailOf(10, 0, "公告一"), b = mailOf(11, 1, "奖励"),
                                      d = mailOf(12, 0, "公告二");
            post("OPEN_SYSTEM_MSG", arrayOf({a, b, d}));
        }
        director()->step(0);  // drains the autorelease pool: the posted array is gone
        engine::ScrollView* view = tab->getScrollView();
        ASSERT_EQ(rowCount(view), 3u);
        // The rows have just been built, so the child order is still the order of the list.
        Node* pressed = view->getContainer()->getChildren()[c.pressed];
        const std::size_t before = server.requestCount();
        // The two kinds of row are pressed through different handlers: an attachment is collected
        // with its own button, a notice is removed with its delete button.
        if (auto* row = dynamic_cast<UIEmailSystemCellNode*>(pressed))
            row->onButtonClicked(nullptr, engine::kControlEventTouchUpInside);
        else
            static_cast<UIEmailSystemTextCellNode*>(pressed)->onDeleteBtnClicked(nullptr,
                                                                                 engine::kControlEventTouchUpInside);
        // The row is gone right after the press, before any reply has been awaited.
        ASSERT_EQ(rowCount(view), 2u);
        const float h = view->getViewSize().height / 4;
        std::vector<std::pair<float, std::string>> shown;
        for (Node* child : view->getContainer()->getChildren()) {
            std::string text;
            std::string index;
            if (auto* row = dynamic_cast<UIEmailSystemCellNode*>(child)) {
                text = row->getMail()->msg;
                index = labelText(row->getIndexLabel());
            } else if (auto* row = dynamic_cast<UIEmailSystemTextCellNode*>(child)) {
                text = row->getMail()->msg;
                index = labelText(row->getIndexLabel());
            }
            // Turns the height back into a place from the top, with four rows a view: y = 3h gives
            // place 0 and y = 2h gives place 1. Adding 0.5 before the cast rounds, so a small
            // float error does not shift the place.
            const int place = static_cast<int>(3 - child->getPositionY() / h + 0.5f);
            EXPECT_EQ(index, std::to_string(place + 1)) << text;
            shown.push_back({child->getPositionY(), text});
        }
        // After the removal the child order need not be the order on screen, so the rows are
        // sorted by height, the highest first.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].second, c.order[0]);
        EXPECT_EQ(shown[1].second, c.order[1]);
        EXPECT_FLOAT_EQ(shown[0].first, 3 * h);
        ASSERT_TRUE(settle(before + 1));
        const auto takes = server.requestsNamed("takeSystemMsg");
        ASSERT_FALSE(takes.empty());
        // The requests of the earlier case are still on record, so the last one is the one that
        // counts.
        EXPECT_EQ(takes.back().params()["id"], std::to_string(c.takenId));
        // The tab and the message boxes over the scene are removed, so the next case opens on a
        // clear club.
        tab->removeFromParentAndCleanup(true);
        for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene()))
            box->removeFromParentAndCleanup(true);
    }
}

// 100,000 system mails (within what a reply may carry), notices and mails with attachments in turn: each
// mailbox builds the rows near its view, scrolling shows each place's mail and number, a press takes that
// mail, and in the newer tab the rest close up, notices first, from the top.
TEST_F(MailboxTest, AHundredThousandSystemMailsBuildOnlyTheRowsNearTheView) {
    constexpr int kMails = 100000;
    engine::RefPtr<engine::Array> mails = engine::Array::create();
    // Mail i has the id 100 + i; an even i makes a notice and an odd i a mail with an attachment.
    // The ids and row types expected below are worked out from this.
    for (int i = 0; i < kMails; ++i) mails->addObject(mailOf(100 + i, i % 2, "信" + std::to_string(i)).get());
    // The row classes are tried one after another so that a single function serves both mailboxes.
    auto indexOf = [](Node* row) {
        if (auto* r = dynamic_cast<EmailSystemTextCellWin*>(row)) return labelText(r->getIndexLabel());
        if (auto* r = dynamic_cast<EmailSystemCellWin*>(row)) return labelText(r->getIndexLabel());
        if (auto* r = dynamic_cast<UIEmailSystemTextCellNode*>(row)) return labelText(r->getIndexLabel());
        if (auto* r = dynamic_cast<UIEmailSystemCellNode*>(row)) return labelText(r->getIndexLabel());
        return std::string("<no row>");
    };
    // The rows from the view's top down, with their numbers.
    auto shownFrom = [&](engine::ScrollView* view, int perView) {
        std::vector<std::pair<float, std::string>> rows;
        // The offset is negative while content lies below the view, so its negation is the content
        // height at the view's lower edge. Rows are built beyond the view as well, and these
        // bounds leave them out.
        const float bottom = -view->getContentOffset().y, top = bottom + view->getViewSize().height;
        // A tolerance of 1 absorbs float error: a row exactly at the lower edge counts, one that
        // begins at the upper edge does not.
        for (Node* child : view->getContainer()->getChildren())
            if (child->getPositionY() >= bottom - 1 && child->getPositionY() < top - 1)
                rows.push_back({child->getPositionY(), indexOf(child)});
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.second);
        // Checks on each call that the view is filled without a gap, besides returning the
        // numbers.
        EXPECT_EQ(static_cast<int>(out.size()), perView);
        return out;
    };
    auto numbers = [](int first, int n) {
        std::vector<std::string> out;
        for (int i = first; i < first + n; ++i) out.push_back(std::to_string(i));
        return out;
    };

    const std::size_t before = server.requestCount();
    EmailWin* mailbox = openOlder();
    ASSERT_TRUE(mailbox && settle(before + 1));
    mailbox->onSystemBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 2));
    post("OPEN_SYSTEM_MSG", mails.get());
    engine::ScrollView* view = mailbox->getScrollView();
    const float h = view->getViewSize().height / 7;
    // The content has its full height although few rows exist, so the scroll range fits all the
    // mails.
    EXPECT_FLOAT_EQ(view->getContentSize().height, kMails * h);
    EXPECT_LE(rowCount(view), 12u) << "seven rows a view and a few beyond";
    EXPECT_EQ(shownFrom(view, 7), numbers(1, 7));
    // A list begins at its top with a negative offset; adding 70,000 row heights moves down that
    // many rows, so the first number shown is 70001.
    view->setContentOffset(view->getContentOffset() + engine::Point(0, 70000 * h));
    EXPECT_LE(rowCount(view), 12u);
    EXPECT_EQ(shownFrom(view, 7), numbers(70001, 7));
    auto letters = rowsIn<EmailSystemCellWin>(view);
    // Id 70101 is mail 70001. It is odd, so it has an attachment, and as number 70002 it lies
    // within the seven rows shown.
    auto pressed =
        std::find_if(letters.begin(), letters.end(), [](EmailSystemCellWin* r) { return r->getMail()->id == 70101; });
    ASSERT_NE(pressed, letters.end());
    const std::size_t beforeTake = server.requestCount();
    (*pressed)->onButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(beforeTake + 1));
    ASSERT_FALSE(server.requestsNamed("takeSystemMsg").empty());
    EXPECT_EQ(server.requestsNamed("takeSystemMsg").back().params()["id"], "70101");
    // The older mailbox is closed before the newer tab opens, since both would take the list
    // posted next.
    Global::instance()->rootWin->close();
    step(0);

    auto* tab = openOverClub<UIEmailSystemBgLayer, UIEmailSystemBgLayerLoader>(UIEmailSystemBgLayer::kLayoutFile,
                                                                               UIEmailSystemBgLayer::kClassName);
    ASSERT_NE(tab, nullptr);
    post("OPEN_SYSTEM_MSG", mails.get());
    view = tab->getScrollView();
    const float newer = view->getViewSize().height / 4;
    EXPECT_LE(rowCount(view), 9u) << "four rows a view and a few beyond";
    // The position is reached in one jump, without building the rows passed on the way.
    view->setContentOffset(view->getContentOffset() + engine::Point(0, 50000 * newer));
    EXPECT_EQ(shownFrom(view, 4), numbers(50001, 4));
    auto notices = rowsIn<UIEmailSystemTextCellNode>(view);
    // Id 50100 is mail 50000, an even one and so a notice; with the number 50001 it is the top row
    // of the view.
    auto notice = std::find_if(notices.begin(), notices.end(),
                               [](UIEmailSystemTextCellNode* r) { return r->getMail()->id == 50100; });
    ASSERT_NE(notice, notices.end());
    (*notice)->onDeleteBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // The rest from the top: the 49,999 other notices numbered 1 on, then the 50,000 mails with attachments.
    EXPECT_LE(rowCount(view), 9u);
    EXPECT_FLOAT_EQ(view->getContentSize().height, (kMails - 1) * newer);
    // Removing a mail far down brings the list back to its top, where numbering begins at 1 again.
    EXPECT_EQ(shownFrom(view, 4), numbers(1, 4));
    std::vector<int> ids;
    for (auto* r : rowsIn<UIEmailSystemTextCellNode>(view)) ids.push_back(r->getMail()->id);
    // Rows that are used again need not stand in list order among the children, so the smallest id
    // is found by sorting. Id 100 belongs to the very first notice.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.front(), 100);
    // 49,999 rows down, the first row shown has the number 50000. That is the first mail after the
    // 49,999 remaining notices, so the border between the two groups is at the view's top.
    view->setContentOffset(view->getContentOffset() + engine::Point(0, 49999 * newer));
    const auto across = rowsIn<UIEmailSystemCellNode>(view);
    ASSERT_FALSE(across.empty()) << "the mails with attachments follow the notices";
    EXPECT_EQ(shownFrom(view, 4), numbers(50000, 4));
    tab->removeFromParentAndCleanup(true);
    for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene())) box->removeFromParentAndCleanup(true);
}

// Rows that scroll out are filled again for the mails scrolling in, in both generations: far and back, every
// row shows its own mail's number, notice and count, and an answer from a reused row takes that row's mail.
TEST_F(MailboxTest, ReusedSystemRowsShowAndAnswerTheirOwnMailFarAndBack) {
    constexpr int kMails = 100000;
    engine::RefPtr<engine::Array> mails = engine::Array::create();
    for (int i = 0; i < kMails; ++i) {
        engine::RefPtr<SystemMsg> mail = mailOf(100 + i, i % 2, "信" + std::to_string(i));
        // The count runs from 1 to 7 and differs between neighbouring attachments, so a count left
        // over from another mail would show. Mail 9, for example, gets 9 % 7 + 1 = 3.
        if (i % 2) mail->num = i % 7 + 1;
        mails->addObject(mail.get());
    }
    // The walk goes far down, to the last seven mails, back near the top, to the very top and far
    // down again. It ends at 70000 because the rows pressed afterwards are looked up there.
    const int tops[] = {70000, kMails - 7, 3, 0, 70000};
    // Scrolls the list through the tops, checking every row built at each.
    auto walk = [&](engine::ScrollView* view, int perView, bool newer) {
        // Each stop is reckoned from this first offset and not from the stop before, so the
        // positions do not add up.
        const engine::Point start = view->getContentOffset();
        const float h = view->getViewSize().height / static_cast<float>(perView);
        // The first rows are held for the whole walk. Were one freed, a new node could get the
        // same address and be taken for a reused row.
        std::vector<engine::RefPtr<Node>> firstRows;
        for (Node* child : view->getContainer()->getChildren()) firstRows.emplace_back(child);
        bool reused = false;
        for (int top : tops) {
            SCOPED_TRACE(top);
            view->setContentOffset(start + engine::Point(0, static_cast<float>(top) * h));
            std::set<int> seen;
            for (Node* child : view->getContainer()->getChildren()) {
                // The rows of both mailboxes share this base, which gives access to the mail and
                // the number without knowing the generation.
                auto* row = dynamic_cast<SystemMailRow*>(child);
                // Inside the lambda a failed ASSERT leaves the lambda only; the test itself goes
                // on after the walk.
                ASSERT_NE(row, nullptr);
                const int i = row->getMail()->id - 100;
                seen.insert(i);
                // Counts as reuse when one of the very first nodes now stands for mail 20 or
                // later, which is beyond what is built at the top.
                for (const auto& first : firstRows) reused = reused || (first.get() == child && i >= 20);
                // A row can be refilled only with a mail of its own kind, so its class must still
                // match the mail's parity after reuse.
                const bool attachment = newer ? dynamic_cast<UIEmailSystemCellNode*>(row) != nullptr
                                              : dynamic_cast<EmailSystemCellWin*>(row) != nullptr;
                EXPECT_EQ(attachment, i % 2 == 1) << i;
                EXPECT_EQ(labelText(row->getIndexLabel()), std::to_string(i + 1)) << i;
                EXPECT_TRUE(anyLabelSays(row, "信" + std::to_string(i))) << i;
                if (newer && i % 2) {
                    EXPECT_TRUE(anyLabelSays(row, "x" + std::to_string(i % 7 + 1))) << i;
                }
            }
            // More rows may be built than are visible, but each visible place must be among them.
            for (int i = top; i < top + perView; ++i) EXPECT_EQ(seen.count(i), 1u) << i;
        }
        EXPECT_TRUE(reused) << "the rows read at the top were filled again for mails far below";
    };
    // Reads the last request on record, so it may be called only after a take request has been
    // waited for.
    auto taken = [&] { return server.requestsNamed("takeSystemMsg").back().params()["id"]; };

    const std::size_t before = server.requestCount();
    EmailWin* mailbox = openOlder();
    ASSERT_TRUE(mailbox && settle(before + 1));
    mailbox->onSystemBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 2));
    post("OPEN_SYSTEM_MSG", mails.get());
    walk(mailbox->getScrollView(), 7, false);
    auto older = rowsIn<EmailSystemCellWin>(mailbox->getScrollView());
    // Id 70103 is mail 70003, an odd one, and is visible at the last stop, which shows mails 70000
    // to 70006.
    auto pressed =
        std::find_if(older.begin(), older.end(), [](EmailSystemCellWin* r) { return r->getMail()->id == 70103; });
    ASSERT_NE(pressed, older.end());
    std::size_t beforeTake = server.requestCount();
    (*pressed)->onButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(beforeTake + 1));
    EXPECT_EQ(taken(), "70103");
    Global::instance()->rootWin->close();
    step(0);

    engine::ScrollView* newer = listOverClub<UIEmailSystemBgLayer, UIEmailSystemBgLayerLoader>();
    ASSERT_NE(newer, nullptr);
    post("OPEN_SYSTEM_MSG", mails.get());
    walk(newer, 4, true);
    auto notices = rowsIn<UIEmailSystemTextCellNode>(newer);
    // Id 70102 is mail 70002, an even one and so a notice. Here four rows are visible, mails 70000
    // to 70003, so it is again on screen.
    auto notice = std::find_if(notices.begin(), notices.end(),
                               [](UIEmailSystemTextCellNode* r) { return r->getMail()->id == 70102; });
    ASSERT_NE(notice, notices.end());
    beforeTake = server.requestCount();
    (*notice)->onDeleteBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(beforeTake + 1));
    EXPECT_EQ(taken(), "70102");
    newer->getParent()->removeFromParentAndCleanup(true);
    for (MsgBoxWin* box : childrenOf<MsgBoxWin>(director()->getRunningScene())) box->removeFromParentAndCleanup(true);
}

// The messages tabs' rows and the conversations' bubbles of both generations are filled again as they scroll
// in: far and back, every row stands for its own friend (whom its button opens) and every bubble shows its own
// message on its own side.
TEST_F(MailboxTest, ReusedMessageRowsAndBubblesShowTheirOwnEntryFarAndBack) {
    constexpr int kEntries = 1000;
    engine::RefPtr<engine::Array> friends = engine::Array::create(), messages = engine::Array::create();
    const int own = Global::instance()->ownPlayer.id;
    for (int i = 0; i < kEntries; ++i) {
        engine::RefPtr<Neighbor> person = engine::adopt(new Neighbor());
        person->id = 30001 + i;
        person->nickName = "p" + std::to_string(person->id);
        friends->addObject(person.get());
        auto* message = engine::Dictionary::create();
        // Every third message, beginning with number 0, is the player's own; the others come from
        // friend 20001. Neighbouring bubbles therefore often differ in side, which a row not
        // refilled properly would show.
        message->setObject(engine::String::create(std::to_string(i % 3 ? 20001 : own)), "sendID");
        message->setObject(engine::String::create("第" + std::to_string(i) + "句"), "msg");
        messages->addObject(message);
    }
    auto friendRow = [&](Neighbor* shown, Node* row, int i) {
        // Compares the record itself and not just its text, because the row's button acts on the
        // friend the row holds.
        EXPECT_EQ(shown, friends->objectAtIndex(static_cast<unsigned>(i))) << i;
        EXPECT_TRUE(anyLabelSays(row, "p" + std::to_string(30001 + i))) << i;
        EXPECT_TRUE(anyLabelSays(row, std::to_string(i + 1))) << i;
    };
    // A bubble: the one on the message's side is shown with its text, the other hidden.
    auto bubble = [](Node* ownSide, Node* otherSide, int i) {
        // Own messages are those with i % 3 == 0. Both sides are checked, since a reused row has
        // to hide the side it showed before as well as show the new one.
        EXPECT_EQ(ownSide->isVisible(), i % 3 == 0) << i;
        EXPECT_EQ(otherSide->isVisible(), i % 3 != 0) << i;
        EXPECT_TRUE(anyLabelSays(i % 3 ? otherSide : ownSide, "第" + std::to_string(i) + "句")) << i;
    };
    struct Case {
        const char* name;
        std::function<engine::ScrollView*()> open;
        const char* notification;
        // A plain pointer suffices because the test holds both arrays until its end.
        engine::Array* list;
        int perView;
        std::function<void(Node* row, int i)> check;
    };
    // Only the older messages tab shows seven rows a view; the other three lists show four. The
    // open functions differ as well: the older tab is reached through the mailbox in the shared
    // frame, the others stand directly over the club.
    const Case cases[] = {
        {"older messages tab",
         [this] {
             EmailWin* mailbox = openOlder();
             mailbox->onMessageBtnClicked(nullptr, engine::kControlEventTouchUpInside);
             return mailbox->getScrollView();
         },
         "OPEN_MSG_NEIGHBOR", friends.get(), 7,
         [&](Node* row, int i) { friendRow(dynamic_cast<EmailMsgCellWin*>(row)->getFriend(), row, i); }},
        {"newer messages tab", [this] { return listOverClub<UIEmailMsgBgLayer, UIEmailMsgBgLayerLoader>(); },
         "OPEN_MSG_NEIGHBOR", friends.get(), 4,
         [&](Node* row, int i) { friendRow(dynamic_cast<UIEmailMsgCellLayer*>(row)->getFriend(), row, i); }},
        {"older conversation", [this] { return listOverClub<EmailMsgTextWin, EmailMsgTextWinLoader>(); }, "OPEN_MSG",
         messages.get(), 4,
         [&](Node* row, int i) {
             auto* r = dynamic_cast<EmailMsgContentWin*>(row);
             bubble(r->getLeft(), r->getRight(), i);
         }},
        {"newer conversation", [this] { return listOverClub<UIEmailMsgTextLayer, UIEmailMsgTextLayerLoader>(); },
         "OPEN_MSG", messages.get(), 4,
         [&](Node* row, int i) {
             auto* r = dynamic_cast<UIEmailMsgContentLayer*>(row);
             bubble(r->getOwnerNode(), r->getOtherNode(), i);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is held while its window is closed at the end of the case.
        engine::RefPtr<engine::ScrollView> view(c.open());
        ASSERT_TRUE(view);
        post(c.notification, c.list);
        const engine::Point start = view->getContentOffset();
        const float h = view->getViewSize().height / static_cast<float>(c.perView);
        std::vector<engine::RefPtr<Node>> firstRows;
        for (Node* child : view->getContainer()->getChildren()) firstRows.emplace_back(child);
        bool reused = false;
        // 600 is visited twice, so the rows there are filled once on the way down and once more
        // after the top has been shown.
        for (int top : {600, kEntries - c.perView, 2, 0, 600}) {
            SCOPED_TRACE(top);
            view->setContentOffset(start + engine::Point(0, static_cast<float>(top) * h));
            std::set<int> seen;
            // The place is worked out from the height, since these rows have no common way to ask
            // for it. With 1,000 entries a row at 399h is 999 - 399 = 600; lround absorbs float
            // error in the division.
            for (Node* row : view->getContainer()->getChildren()) {
                // Row i stands (count - 1 - i) rows above the content's bottom.
                const int i = kEntries - 1 - static_cast<int>(std::lround(row->getPositionY() / h));
                seen.insert(i);
                for (const auto& first : firstRows) reused = reused || (first.get() == row && i >= 20);
                c.check(row, i);
            }
            for (int i = top; i < top + c.perView; ++i) EXPECT_EQ(seen.count(i), 1u) << i;
        }
        EXPECT_TRUE(reused) << "the rows read at the top were filled again for entries far below";
        Node* window = view->getParent();
        // The older tab lies in the shared frame, which has to be closed as a whole. The other
        // windows have no frame and are simply removed.
        if (auto* frame = dynamic_cast<RootWin*>(window->getParent())) frame->close();
        else window->removeFromParentAndCleanup(true);
        // A step between the cases lets go of what the closed window left in the autorelease pool.
        director()->step(0);
    }
}

TEST_F(MailboxTest, AListThatArrivesAgainReplacesItsRows) {
    engine::RefPtr<Neighbor> first = engine::adopt(new Neighbor()), second = engine::adopt(new Neighbor());
    first->id = 20001;
    first->nickName = "阿杰";
    second->id = 20640;
    second->nickName = "大熊";
    // Makes a new array of three messages at every call, so the second arrival is a different
    // object with the same content.
    auto thread = [] {
        auto* messages = engine::Array::create();
        for (const char* who : {"20001", "10001", "20001"}) {
            auto* entry = engine::Dictionary::create();
            entry->setObject(engine::String::create(who), "sendID");
            entry->setObject(engine::String::create("你好"), "msg");
            entry->setObject(engine::String::create("11-14 21:26"), "timeStr");
            messages->addObject(entry);
        }
        return messages;
    };
    struct Case {
        const char* name;
        std::function<engine::ScrollView*()> open;
        const char* notification;
        // A function and not a ready list: an array made in advance would sit in the autorelease
        // pool and could be gone before its case begins.
        std::function<engine::Ref*()> list;
        unsigned rows;
    };
    const Case cases[] = {
        {"older messages tab",
         [this] {
             EmailWin* mailbox = openOlder();
             mailbox->onMessageBtnClicked(nullptr, engine::kControlEventTouchUpInside);
             return mailbox->getScrollView();
         },
         "OPEN_MSG_NEIGHBOR",
         [&] {
             return arrayOf({first, second});
         },
         2},
        {"older conversation",
         [this] {
             auto* view = openOverClub<EmailMsgTextWin, EmailMsgTextWinLoader>(EmailMsgTextWin::kLayoutFile,
                                                                               EmailMsgTextWin::kClassName);
             return view->getScrollView();
         },
         "OPEN_MSG", thread, 3},
        {"newer messages tab",
         [this] {
             return openOverClub<UIEmailMsgBgLayer, UIEmailMsgBgLayerLoader>(UIEmailMsgBgLayer::kLayoutFile,
                                                                             UIEmailMsgBgLayer::kClassName)
                 ->getScrollView();
         },
         "OPEN_MSG_NEIGHBOR",
         [&] {
             return arrayOf({first, second});
         },
         2},
        {"newer conversation",
         [this] {
             return openOverClub<UIEmailMsgTextLayer, UIEmailMsgTextLayerLoader>(UIEmailMsgTextLayer::kLayoutFile,
                                                                                 UIEmailMsgTextLayer::kClassName)
                 ->getScrollView();
         },
         "OPEN_MSG", thread, 3},
        {"newer system tab",
         [this] {
             return openOverClub<UIEmailSystemBgLayer, UIEmailSystemBgLayerLoader>(UIEmailSystemBgLayer::kLayoutFile,
                                                                                   UIEmailSystemBgLayer::kClassName)
                 ->getScrollView();
         },
         "OPEN_SYSTEM_MSG",
         [] {
             return arrayOf({mailOf(1, 0, "公告"), mailOf(2, 1, "奖励")});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::ScrollView> view(c.open());
        ASSERT_TRUE(view);
        post(c.notification, c.list());
        // The same kind of list arrives a second time. If rows were added instead of replaced, the
        // count would be 4 or 6 in place of 2 or 3.
        post(c.notification, c.list());
        EXPECT_EQ(rowCount(view.get()), c.rows);
        // Every list sits straight in its window.
        Node* window = view->getParent();
        ASSERT_NE(window, nullptr);
        if (auto* frame = dynamic_cast<RootWin*>(window->getParent())) frame->close();
        else window->removeFromParentAndCleanup(true);
        director()->step(0);
    }
}

TEST_F(MailboxTest, ConversationBubblesShowTheOwnMessagesOnTheirSide) {
    engine::RefPtr<Neighbor> person = engine::adopt(new Neighbor());
    person->id = 20001;
    person->level = 12;
    person->city = "上海";
    person->icon = "head104.png";
    auto* newer = openOverClub<UIEmailMsgTextLayer, UIEmailMsgTextLayerLoader>(UIEmailMsgTextLayer::kLayoutFile,
                                                                               UIEmailMsgTextLayer::kClassName);
    ASSERT_NE(newer, nullptr);
    // Shows the friend's details and also fixes whose conversation is asked for: the id 20001
    // appears in the request below.
    newer->initInfo(person.get());
    EXPECT_EQ(labelText(newer->getLevelLabel()), "12");
    EXPECT_EQ(labelText(newer->getAddressLabel()), "上海");
    const std::size_t before = server.requestCount();
    // The conversation is requested only by this call, so the count is taken just before it.
    newer->requstCreateContent();
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(server.requestsNamed("getAllLiuyan").back().params()["id"], "20001");
    const auto bubbles = rowsIn<UIEmailMsgContentLayer>(newer->getScrollView());
    ASSERT_EQ(bubbles.size(), 2u);  // the bundled thread: the friend's, then the player's own
    const float h = newer->getScrollView()->getViewSize().height / 4;
    // The older message of the thread stands on top, at the height of the fourth row from the
    // bottom.
    EXPECT_FLOAT_EQ(bubbles[0]->getPositionY(), 3 * h);
    EXPECT_TRUE(bubbles[0]->getOtherNode()->isVisible());
    EXPECT_FALSE(bubbles[0]->getOwnerNode()->isVisible());
    EXPECT_TRUE(anyLabelSays(bubbles[0]->getOtherNode(), "今晚来我的店里玩"));
    EXPECT_TRUE(anyLabelSays(bubbles[0]->getOtherNode(), "11-14 21:26"));
    EXPECT_TRUE(bubbles[1]->getOwnerNode()->isVisible());
    EXPECT_FALSE(bubbles[1]->getOtherNode()->isVisible());
    EXPECT_TRUE(anyLabelSays(bubbles[1]->getOwnerNode(), "好的，马上到"));

    // The older bubble: the player's own on the left.
    auto* older =
        openOverClub<EmailMsgTextWin, EmailMsgTextWinLoader>(EmailMsgTextWin::kLayoutFile, EmailMsgTextWin::kClassName);
    ASSERT_NE(older, nullptr);
    older->initInfo(person.get());
    const std::size_t beforeOlder = server.requestCount();
    older->requstCreateContent();
    ASSERT_TRUE(settle(beforeOlder + 1));
    const auto rows = rowsIn<EmailMsgContentWin>(older->getScrollView());
    ASSERT_EQ(rows.size(), 2u);
    // In the older bubble the sides are named by position: the friend's message is on the right
    // and the player's on the left.
    EXPECT_TRUE(rows[0]->getRight()->isVisible());
    EXPECT_FALSE(rows[0]->getLeft()->isVisible());
    EXPECT_TRUE(rows[1]->getLeft()->isVisible());
    EXPECT_TRUE(anyLabelSays(rows[1]->getLeft(), "好的，马上到"));
}

TEST_F(MailboxTest, TheLetterListenerIsClearedOnlyByTheMailboxHoldingIt) {
    // Creating a letters tab is enough to make it the listener; it need not be in a scene.
    engine::RefPtr<EmailLettersWin> older(EmailLettersWin::create());
    EXPECT_EQ(players()->getEmail_letters_accept(), older.get());
    engine::RefPtr<UIEmailLettersLayer> newer(UIEmailLettersLayer::create());
    // There is one listener only: the later tab takes the place from the earlier one without a
    // word to it.
    EXPECT_EQ(players()->getEmail_letters_accept(), newer.get());
    // create() leaves a reference in the autorelease pool. Until it is dropped, setting the test's
    // pointers to null would not destroy the tabs, and the checks below would prove nothing.
    director()->step(0);  // the autorelease pool lets go: the test's holds are the last
    older = nullptr;      // the older tab goes while the newer one listens
    EXPECT_EQ(players()->getEmail_letters_accept(), newer.get());
    // Going away, this tab is still the registered listener and so clears the entry, which would
    // otherwise point to a destroyed object.
    newer = nullptr;
    EXPECT_EQ(players()->getEmail_letters_accept(), nullptr);
}

TEST_F(MailboxTest, NewerMailboxLoadsTheLettersOncePerOpening) {
    std::size_t before = server.requestCount();
    UIEmailRootLayer* root = openNewer();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(asked("requsets"), 1u);
    auto* letters = dynamic_cast<UIEmailLettersLayer*>(root->getTabContent());
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->getChildByTag(UIEmailLettersLayer::kWaitTag), nullptr);  // the indicator went with the reply
    const auto rows = rowsIn<UIEmailLettersCellLayer>(letters->getScrollView());
    ASSERT_EQ(rows.size(), 3u);
    const float h = letters->getScrollView()->getViewSize().height / 4;
    const int states[] = {LetterButtonState::kReceive, LetterButtonState::kAgree, LetterButtonState::kGive};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Four rows fill the newer view, so three letters stand at 3h, 2h and h, with the lowest
        // place empty.
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), static_cast<float>(3 - i) * h);
        EXPECT_EQ(rows[i]->getButtonState(), states[i]);
        EXPECT_EQ(labelText(rows[i]->getIndexLabel()), std::to_string(i + 1));
    }
    EXPECT_FALSE(rows[1]->getItemIcon()->isVisible());  // a friend request shows no item
    EXPECT_TRUE(rows[0]->getItemIcon()->isVisible());

    before = server.requestCount();
    root->onMessageBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // The messages tab sends a request of its own, which is waited for so that it cannot be
    // mistaken for a letter request later.
    ASSERT_TRUE(settle(before + 1));
    EXPECT_NE(dynamic_cast<UIEmailMsgBgLayer*>(root->getTabContent()), nullptr);
    root->onLettersBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    // A plain step instead of settle, because no request is expected here to wait for.
    director()->step(0);
    EXPECT_EQ(asked("requsets"), 1u);  // from memory
    letters = dynamic_cast<UIEmailLettersLayer*>(root->getTabContent());
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(letters->getRowCount(), 3);

    // The close button is used rather than removing the node: closing this way ends the opening,
    // so the next one asks for the letters again.
    root->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(childrenOf<UIEmailRootLayer>(Global::instance()->gameScene).empty());
    before = server.requestCount();
    ASSERT_NE(openNewer(), nullptr);
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(asked("requsets"), 2u);
}

// The newer list is a quarter of the view a row, at least four rows high and at most ten letters long.
TEST_F(MailboxTest, NewerLetterListIsCappedAtTen) {
    struct Case {
        int letters, rows;
        // Kept apart from the row count because they differ for short lists: three letters make
        // three rows, but the content is four rows high.
        float height;  // in rows
    };
    const Case cases[] = {{3, 3, 4}, {4, 4, 4}, {5, 5, 5}, {10, 10, 10}, {11, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.letters) + " letters");
        UIEmailLettersLayer::m_bOnce = false;  // each opening loads its letters
        // The reply is prepared before the mailbox opens, since opening it sends the request.
        server.script("requsets", friendRequests(c.letters));
        const std::size_t before = server.requestCount();
        UIEmailRootLayer* root = openNewer();
        ASSERT_TRUE(root && settle(before + 1));
        auto* letters = dynamic_cast<UIEmailLettersLayer*>(root->getTabContent());
        ASSERT_NE(letters, nullptr);
        // The row count shows the cap by itself; the content height checked below also includes
        // the minimum of four rows.
        EXPECT_EQ(letters->getRowCount(), c.rows);
        const float h = letters->getScrollView()->getViewSize().height / 4;
        EXPECT_FLOAT_EQ(letters->getScrollView()->getContentSize().height, c.height * h);
        root->onCloseBtnClicked(nullptr, engine::kControlEventTouchUpInside);
    }
}

TEST_F(TabbedMailboxTest, EachTabReadsItsOwnLayoutAndOnlyTheSystemButtonAsksForTheSystemMail) {
    std::size_t before = server.requestCount();
    EmailRootWin* root = openTabbed();
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(root->getTab(), 0);
    EXPECT_NE(dynamic_cast<EmailLettersWin*>(root->getTabContent()), nullptr);
    // The button of the open tab is the one disabled, so the tab showing cannot be chosen again;
    // the other two stay enabled.
    EXPECT_EQ((std::array<bool, 3>{false, true, true}), enabled());
    EXPECT_EQ(asked("requsets"), 1u);

    before = server.requestCount();
    root->on_btn_Message(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 1));
    EXPECT_EQ(root->getTab(), 1);
    EXPECT_NE(dynamic_cast<EmailMsgWin*>(root->getTabContent()), nullptr);
    // The tab is a child of the root itself, so childrenOf on the root finds whatever tabs are
    // alive, including one left over.
    EXPECT_EQ(root->getTabContent()->getParent(), root);
    EXPECT_EQ(childrenOf<EmailLettersWin>(root).size(), 0u) << "the letters tab went with the switch";
    EXPECT_EQ((std::array<bool, 3>{true, false, true}), enabled());
    EXPECT_EQ(asked("getAllSendID"), 1u);
    EXPECT_EQ(players()->getEmail_letters_accept(), nullptr) << "the letter listener left with its tab";

    // The system tab: one request, from the button; the tab itself sends none, and the reply fills it.
    before = server.requestCount();
    root->on_btn_System(nullptr, engine::kControlEventTouchUpInside);
    // The request is sent before anything is known of the reply, and the tab is already there when
    // the reply comes, so it can fill its rows.
    ASSERT_TRUE(settle(before + 1));
    auto* system = dynamic_cast<EmailSystemWin*>(root->getTabContent());
    ASSERT_NE(system, nullptr);
    EXPECT_EQ((std::array<bool, 3>{true, true, false}), enabled());
    EXPECT_EQ(asked("getSystemMsgs"), 1u);
    EXPECT_EQ(rowCount(system->getScrollView()), 4u);  // the bundled four mails

    // Back to the letters: read afresh, and asked for again by the new tab.
    before = server.requestCount();
    root->on_btn_Mail(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 1));
    EXPECT_NE(dynamic_cast<EmailLettersWin*>(root->getTabContent()), nullptr);
    EXPECT_EQ(childrenOf<EmailSystemWin>(root).size(), 0u);
    // Unlike the newer mailbox, this one does not keep the letters for a return to the tab: the
    // new tab asks a second time.
    EXPECT_EQ(asked("requsets"), 2u);
    // Still one: leaving the system tab for the letters sends no further request for system mail.
    EXPECT_EQ(asked("getSystemMsgs"), 1u);
}

TEST_F(TabbedMailboxTest, AnAnsweredLetterRebuildsTheRowsFromMemoryWithoutAskingAgain) {
    const std::size_t before = server.requestCount();
    EmailRootWin* root = openTabbed();
    ASSERT_TRUE(settle(before + 1));
    auto* letters = dynamic_cast<EmailLettersWin*>(root->getTabContent());
    ASSERT_NE(letters, nullptr);
    EXPECT_EQ(players()->getEmail_letters_accept(), letters);
    auto rows = rowsIn<EmailLettersCellWin>(letters->getScrollView());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(letters->getDeleteButton()->isVisible());

    // Ignoring the friend request (id 502): the reply takes it out of memory and the rows follow.
    rows[1]->onButtonBClicked(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_TRUE(settle(before + 2));
    // The rows are rebuilt after the answer; the step gives that its turn before they are looked
    // at.
    director()->step(0);
    EXPECT_EQ(asked("acceptRequset"), 1u);
    // This tab differs from the single older mailbox, which asks for the whole list again after
    // each answer.
    EXPECT_EQ(asked("requsets"), 1u) << "no new list request";
    // The rows are collected anew because the earlier pointers belong to rows that have been
    // replaced.
    rows = rowsIn<EmailLettersCellWin>(letters->getScrollView());
    ASSERT_EQ(rows.size(), 2u);
    const float h = letters->getScrollView()->getViewSize().height / 7;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labelText(rows[i]->getIndexLabel()), std::to_string(i + 1));
        // The remaining letters close up: the former third letter now has the number 2 and stands
        // at 5h, with no gap where the ignored one was.
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), static_cast<float>(6 - i) * h);
    }
    EXPECT_TRUE(anyLabelSays(rows[0], "阿杰"));
    EXPECT_TRUE(anyLabelSays(rows[1], "大熊"));
}

}  // namespace
