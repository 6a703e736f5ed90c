// The party list windows of both generations and the creation forms over the test game server: the row
// layouts, taps and drags, locked parties and their masked password boxes, the guest counts and costs, the
// pickers, the hot tab and the guide's row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/ClubStage.h"
#include "club/ViewMainMenu.h"
#include "data/SaveUserInfo.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "guide/NewGuideLogic.h"
#include "party/HintPartyCreateWin.h"
#include "party/HintPartyInputPasswordWin.h"
#include "party/PartyListItemWin.h"
#include "party/PartyListWin.h"
#include "party/PartyLogic.h"
#include "party/TipPartyListItemWin.h"
#include "party/UIJoinItemLayer.h"
#include "party/UIJoinPasswordLayer.h"
#include "party/UIPartyCreateLayer.h"
#include "party/UIPartyJoinLayer.h"
#include "party/UIPartyLayer.h"
#include "party/UIStyleListLayer.h"
#include "party/UITimeListLayer.h"
#include "shell/hub/RootWin.h"
#include "support/LogCapture.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// The defaults describe an open party without a VIP demand, so a test names just the fields it
// cares about. A party counts as locked through isFree 0; the password may be left empty even
// then.
struct Row {
    int id;
    int isFree = 1;
    int vip = 0;
    const char* password = "";
};

// A "searchParty" reply listing the rows, in that order.
std::string listReply(const std::vector<Row>& rows) {
    std::string out = R"({"ret":"0","p":[)";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const std::string id = std::to_string(r.id);
        // Numbers go out as JSON strings too. The values are pasted in without escaping, so a
        // password with a quote or a backslash would break the reply.
        out += std::string(i ? "," : "") + R"({"objID":")" + id + R"(","name":"派对)" + id + R"(","password":")" +
               r.password + R"(","city":"武汉市","playerName":"主人)" + id +
               R"(","maxPlayerNumber":"50","curNum":"12","isFree":")" + std::to_string(r.isFree) + R"(","vip":")" +
               std::to_string(r.vip) + R"(","lhj":"1","dcj":"0","icon":"head101.png"})";
    }
    return out + "]}";
}

// Ids run up from 8000, so plainRows(3) gives 8000, 8001 and 8002; a count of zero gives an empty
// list.
std::vector<Row> plainRows(int count) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back({8000 + i});
    return rows;
}

// Opens either generation of the list over a scripted server reply and offers helpers to find
// rows, type into edit boxes and read back what was sent. The openers can return null, so tests
// assert the window before they go on.
class PartyListWindowsTest : public MainScreenSession {
protected:
    void SetUp() override {
        MainScreenSession::SetUp();
        keep({"Message_SystemError_OK"});
        // Above the 35 that creating a party asks for, so the level stands in the way just where a
        // test lowers it.
        Global::instance()->ownPlayer.res.level = 40;
    }
    // The window is closed and the guide flag cleared while the session still stands; both live in
    // the shared Global instance, so the base class takes its turn last.
    void TearDown() override {
        if (RootWin* frame = Global::instance()->rootWin) frame->close();
        Global::instance()->inGuide = false;
        step(0);
        MainScreenSession::TearDown();
    }

    // The older list as the feature menu opens it, once its first list has come.
    PartyListWin* openOlder(const std::vector<Row>& rows) {
        // The reply must be scripted before the window opens, because opening it already sends the
        // list request.
        server.script("searchParty", listReply(rows));
        // A failed ASSERT inside the lambda leaves the lambda alone, not this method. The pointer
        // then stays null and the caller's own check stops the test.
        PartyListWin* window = nullptr;
        EXPECT_TRUE(exchange([&] {
            screen->onMenuControlBtnClicked(nullptr);
            RootWin* frame = frameOnScreen();
            auto* menu = frame ? dynamic_cast<ViewMainMenu*>(frame->getContent()) : nullptr;
            ASSERT_NE(menu, nullptr);
            menu->onPartyBtnClicked(nullptr, kControlEventTouchUpInside);
            window = dynamic_cast<PartyListWin*>(frame->getContent());
        }));
        return window;
    }
    // The newer party window on the club's scene, once its join list has its first list.
    UIPartyLayer* openNewer(const std::vector<Row>& rows) {
        server.script("searchParty", listReply(rows));
        UIPartyLayer* window = nullptr;
        EXPECT_TRUE(exchange([&] {
            window = dynamic_cast<UIPartyLayer*>(
                Global::openSubUI("paidui_ui.ccbi", "UIPartyLayer", UIPartyLayerLoader::loader(), stage()));
        }));
        return window;
    }
    static engine::Node* stage() { return Global::instance()->clubStage; }
    // Null when no window was opened or when its content is something else, such as the creation
    // form.
    static UIPartyJoinLayer* joinList(UIPartyLayer* window) {
        return window ? dynamic_cast<UIPartyJoinLayer*>(window->getContent()) : nullptr;
    }
    // Rows carry the tag 100 plus their index, so index 1 is looked up as 101. A missing row or
    // one of another class gives null.
    template <class RowClass>
    static RowClass* rowAt(engine::ScrollView* list, int index) {
        return list ? dynamic_cast<RowClass*>(list->getContainer()->getChildByTag(100 + index)) : nullptr;
    }
    // Types the text into the box as a player would.
    static void type(engine::EditBox* box, const std::string& text) {
        // A failed ASSERT here returns from this helper but not from the test, which goes on with
        // whatever text the box holds.
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->beginEditing());
        ASSERT_TRUE(engine::InputDriver::typeText(text));
        ASSERT_TRUE(engine::InputDriver::pressReturn());
    }
    // What the last request of that name sent for the key.
    std::string sent(const char* request, const char* key) const {
        const auto all = server.requestsNamed(request);
        return all.empty() ? "<none>" : all.back().params().value(key, "<missing>");
    }
    // Walks the node and its descendants, looking for the text as part of a label's string or of a
    // button's normal title. What an edit box returns from getText is not looked at, so a typed
    // password held there does not count as shown.
    static bool shownAnywhere(engine::Node* node, const std::string& text) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node);
            label && label->getString().find(text) != std::string::npos)
            return true;
        if (auto* button = dynamic_cast<engine::ControlButton*>(node);
            button && button->getTitleForState(engine::kControlStateNormal).find(text) != std::string::npos)
            return true;
        for (engine::Node* child : node->getChildren())
            if (shownAnywhere(child, text)) return true;
        return false;
    }
};

TEST_F(PartyListWindowsTest, BothListsLayTheirRowsFromTheTopAtTheirRowHeights) {
    // Content height is counted in rows with a floor of four: no parties and three parties both
    // give four rows, seven give seven.
    struct Case {
        int parties;
        int rows;  // at least four
    };
    for (const Case c : {Case{0, 4}, Case{3, 4}, Case{7, 7}}) {
        SCOPED_TRACE(std::to_string(c.parties) + " parties");
        // Older: six rows a view.
        PartyListWin* older = openOlder(plainRows(c.parties));
        ASSERT_NE(older, nullptr);
        EXPECT_EQ(sent("searchParty", "type"), "1");
        EXPECT_EQ(sent("searchParty", "parm"), "");
        // Newer: four rows a view.
        UIPartyLayer* newer = openNewer(plainRows(c.parties));
        ASSERT_NE(joinList(newer), nullptr);
        EXPECT_EQ(joinList(newer)->getTag(), 100);
        EXPECT_EQ(newer->getTag(), 999);

        struct Generation {
            engine::ScrollView* list;
            int perView;
        };
        // Both lists go through the same checks and differ just in how many rows fill a view,
        // which sets the row height.
        for (const Generation& g : {Generation{older->getList(), 6}, Generation{joinList(newer)->getList(), 4}}) {
            ASSERT_NE(g.list, nullptr);
            const engine::Size view = g.list->getViewSize();
            // The cast drops the fraction, so rows sit at whole units. A view 500 high with six
            // rows gives 83, and seven rows then make a content height of 581.
            const int rowHeight = static_cast<int>(view.height / g.perView);
            EXPECT_FLOAT_EQ(g.list->getContentSize().width, 820);
            EXPECT_FLOAT_EQ(g.list->getContentSize().height, static_cast<float>(c.rows * rowHeight));
            // This offset brings the top of the content to the top of the view. It turns positive
            // when the content is shorter: four rows of 100 in a view of 600 give 200, so a short
            // list hangs from the top rather than lying at the bottom.
            EXPECT_FLOAT_EQ(g.list->getContentOffset().y, view.height - static_cast<float>(c.rows * rowHeight));
            ASSERT_EQ(g.list->getContainer()->getChildrenCount(), static_cast<unsigned>(c.parties));
            for (int i = 0; i < c.parties; ++i) {
                engine::Node* row = g.list->getContainer()->getChildByTag(100 + i);
                ASSERT_NE(row, nullptr) << i;
                // Positions count up from the bottom of the content. With three parties in four
                // rows, row 0 sits at three row heights, row 2 at one, and the lowest place stays
                // empty.
                EXPECT_EQ(row->getPosition(), engine::Point(0, static_cast<float>((c.rows - i - 1) * rowHeight)));
            }
        }
        // The more-rows mark shows while rows lie below the view.
        step(0);
        EXPECT_EQ(older->getMoreMark()->isVisible(), c.parties > 6);
        // At offset zero the content's lower edge meets the view's lower edge, so no row is left
        // below and the mark has to go, even with seven parties.
        older->getList()->setContentOffset(engine::Point(0, 0));
        step(0);
        EXPECT_FALSE(older->getMoreMark()->isVisible());
        // Both windows are closed before the next case opens its own pair, so its checks do not
        // meet leftovers.
        newer->onCloseButtonClicked(nullptr, kControlEventTouchUpInside);
        Global::instance()->rootWin->close();
        step(0);
    }
}

TEST_F(PartyListWindowsTest, RowsShowTheirPartyAndAPasswordFromTheListIsNeverShownNorLogged) {
    // Capturing starts before the first window opens, so lines logged while the reply is taken in
    // are covered as well.
    testsupport::LogCapture log;
    // One open party, one locked with a password, and one open party that asks for VIP level 7.
    const std::vector<Row> rows = {{7301}, {7303, 0, 0, "k9x"}, {7304, 1, 7}};
    PartyListWin* older = openOlder(rows);
    ASSERT_NE(older, nullptr);
    auto* free = rowAt<PartyListItemWin>(older->getList(), 0);
    auto* locked = rowAt<PartyListItemWin>(older->getList(), 1);
    auto* vip = rowAt<PartyListItemWin>(older->getList(), 2);
    ASSERT_TRUE(free && locked && vip);
    EXPECT_EQ(free->getLabel("lab_PartyMemberCount")->getString(), "人数：12/50");
    EXPECT_EQ(free->getLabel("lab_MessageIndex")->getString(), "No.7301");
    EXPECT_EQ(free->getLabel("lab_PartyName")->getString(), "派对7301");
    EXPECT_EQ(free->getLabel("lab_PartyOwner")->getString(), "主人7301");
    EXPECT_FALSE(free->getLockTag()->isVisible());
    EXPECT_TRUE(locked->getLockTag()->isVisible());
    // The own VIP level 0 admits no party asking for VIP 7.
    EXPECT_TRUE(free->getJoinButton()->isEnabled());
    EXPECT_FALSE(vip->getJoinButton()->isEnabled());

    UIPartyLayer* newer = openNewer(rows);
    auto* newRow = rowAt<UIJoinItemLayer>(joinList(newer)->getList(), 1);
    ASSERT_NE(newRow, nullptr);
    EXPECT_EQ(newRow->getLabel("numTTF")->getString(), "12/50");
    // The label called hotTTF carries the party's id, not a measure of how popular it is.
    EXPECT_EQ(newRow->getLabel("hotTTF")->getString(), "7303");
    EXPECT_EQ(newRow->getLabel("cityTTF")->getString(), "武汉市");
    EXPECT_TRUE(newRow->getLock()->isVisible());
    // The reply sends lhj as "1" and dcj as "0"; the first turns the slot mark on and the second
    // leaves the song mark off.
    EXPECT_TRUE(newRow->getSlotMark()->isVisible());
    EXPECT_FALSE(newRow->getSongMark()->isVisible());

    // The search matches parts of a text, so the password would be found inside a longer label
    // too.
    EXPECT_FALSE(shownAnywhere(director()->getRunningScene(), "k9x"));
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("k9x"), std::string::npos) << line.text;
}

TEST_F(PartyListWindowsTest, ATapOpensTheTipInModeOneADragDoesNotAndTheTipFollowsTheVipRule) {
    // Eight rows overfill the six-row view, so the list has room to be dragged. The second party
    // asks for VIP 7, which the player at level 0 does not have.
    PartyListWin* older = openOlder({{8000}, {8001, 1, 7}, {8002}, {8003}, {8004}, {8005}, {8006}, {8007}});
    ASSERT_NE(older, nullptr);
    auto* first = rowAt<PartyListItemWin>(older->getList(), 0);
    auto* second = rowAt<PartyListItemWin>(older->getList(), 1);
    ASSERT_TRUE(first && second);
    RootWin* frame = Global::instance()->rootWin;
    // Collected anew on each call, because tips open and close between the checks.
    auto tips = [frame] { return childrenOf<TipPartyListItemWin>(frame); };

    // A drag of the list: neither selected nor a tip.
    first->on_btn_PartyItemBack(nullptr, kControlEventTouchDown);
    // The list moves by 30 between touch down and touch up, and that movement is what makes the
    // row treat the touch as a drag.
    older->getList()->setContentOffset(older->getList()->getContentOffset() + engine::Point(0, 30));
    first->on_btn_PartyItemBack(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(tips().empty());
    EXPECT_FALSE(first->getHighlight()->isVisible());

    // The same two events with the list at rest count as a tap, which selects the row and opens
    // the tip.
    first->on_btn_PartyItemBack(nullptr, kControlEventTouchDown);
    first->on_btn_PartyItemBack(nullptr, kControlEventTouchUpInside);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_TRUE(first->getHighlight()->isVisible());
    EXPECT_EQ(tips()[0]->getCountLabel()->getString(), "12/50");
    EXPECT_TRUE(tips()[0]->getJoinButton()->isEnabled());
    // Placed by its row's height alone: the first row lies high, so the tip opens below it.
    const engine::Point rowWorld = first->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_LT(tips()[0]->getPositionY(), rowWorld.y + first->getContentSize().height);
    // Closed by hand so that the next tap can be checked for exactly one tip.
    tips()[0]->close();

    second->on_btn_PartyItemBack(nullptr, kControlEventTouchDown);
    second->on_btn_PartyItemBack(nullptr, kControlEventTouchUpInside);
    ASSERT_EQ(tips().size(), 1u);
    // Selecting a row takes the highlight off the one before it, so a single row stays lit.
    EXPECT_FALSE(first->getHighlight()->isVisible());
    EXPECT_TRUE(second->getHighlight()->isVisible());
    // The VIP demand does not stop the tip from opening; it just turns off the join button inside
    // it.
    EXPECT_FALSE(tips()[0]->getJoinButton()->isEnabled());
}

TEST_F(PartyListWindowsTest, ALockedPartyAsksForAMaskedPasswordButTheOwnPartyJoinsWithoutOne) {
    // Both parties are locked through isFree 0. The second has the id that is saved next as the
    // player's own party.
    const std::vector<Row> rows = {{7303, 0, 0, "k9x"}, {7310, 0}};
    SaveUserInfo::saveOwnerPartyId(7310);
    PartyListWin* older = openOlder(rows);
    ASSERT_NE(older, nullptr);
    auto* locked = rowAt<PartyListItemWin>(older->getList(), 0);
    auto* own = rowAt<PartyListItemWin>(older->getList(), 1);
    ASSERT_TRUE(locked && own);

    // The own locked party: straight to the check, with no password.
    EXPECT_TRUE(exchange([&] { own->joinParty(); }));
    // The absence of the box is checked as well as the request, since an empty password could also
    // be sent from an open box.
    EXPECT_TRUE(childrenOf<HintPartyInputPasswordWin>(own).empty());
    EXPECT_EQ(sent("partyCheck", "pid"), "7310");
    EXPECT_EQ(sent("partyCheck", "pw"), "");
    // Without this, the later reads could pick up the check for 7310 if the second join sent
    // nothing.
    server.clearRequests();

    locked->joinParty();
    // The older password box hangs on the row that opened it, so it is looked for among that row's
    // children.
    auto boxes = childrenOf<HintPartyInputPasswordWin>(locked);
    ASSERT_EQ(boxes.size(), 1u);
    engine::EditBox* field = boxes[0]->getPasswordBox();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getInputFlag(), engine::EditBoxInputFlag::Password);
    // The box masks its display but keeps the real text, which is what the request must carry.
    type(field, "k9x");
    EXPECT_EQ(field->getDisplayedText(), "***");
    EXPECT_TRUE(exchange([&] { boxes[0]->on_btn_OK(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(sent("partyCheck", "pw"), "k9x");
    EXPECT_EQ(sent("partyCheck", "pid"), "7303");
    // The older box closes once OK is pressed, unlike the newer one, which stays until the player
    // goes back.
    EXPECT_TRUE(childrenOf<HintPartyInputPasswordWin>(locked).empty());
}

TEST_F(PartyListWindowsTest, TheNewerPasswordBoxShowsStarsAndSendsTheTypedPasswordStayingOpen) {
    UIPartyLayer* newer = openNewer({{7303, 0, 0, "k9x"}, {7304}});
    auto* locked = rowAt<UIJoinItemLayer>(joinList(newer)->getList(), 0);
    ASSERT_NE(locked, nullptr);
    locked->onJoinPartyClicked(nullptr, kControlEventTouchUpInside);
    // The newer password box is a child of the stage, not of the row that was pressed.
    auto boxes = childrenOf<UIJoinPasswordLayer>(stage());
    ASSERT_EQ(boxes.size(), 1u);
    UIJoinPasswordLayer* box = boxes[0];
    EXPECT_EQ(box->getPartyId(), 7303);
    EXPECT_EQ(box->getPasswordBox()->getInputFlag(), engine::EditBoxInputFlag::Password);
    EXPECT_EQ(box->getPasswordBox()->getMaxLength(), 8);
    // Four characters but six bytes in UTF-8, as the first takes three. The label must show four
    // stars, so the mask counts characters and not bytes.
    type(box->getPasswordBox(), "密k9x");
    EXPECT_EQ(box->getPasswordLabel()->getString(), "****");
    // After return the edit box is emptied and the label shows the stars, so the layer has to keep
    // the typed text itself for OK and for further editing.
    EXPECT_EQ(box->getPasswordBox()->getText(), "");
    // Editing again brings the typed text back into the (masked) box only.
    ASSERT_TRUE(box->getPasswordBox()->beginEditing());
    EXPECT_EQ(box->getPasswordBox()->getText(), "密k9x");
    EXPECT_EQ(box->getPasswordLabel()->getString(), "");
    // Ending the edit without a change must keep the password; the request below still carries the
    // full text.
    ASSERT_TRUE(engine::InputDriver::pressReturn());
    EXPECT_TRUE(exchange([&] { box->onOkClicked(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(sent("partyCheck", "pw"), "密k9x");
    EXPECT_EQ(sent("partyCheck", "pid"), "7303");
    // Sending the check does not close this box, so a player can correct a password; the back
    // button is what removes it.
    EXPECT_EQ(childrenOf<UIJoinPasswordLayer>(stage()).size(), 1u);
    box->onBackClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(childrenOf<UIJoinPasswordLayer>(stage()).empty());
}

TEST_F(PartyListWindowsTest, TheOlderCreateBoxKeepsFiveToFiftyGuestsAndAsksTheTwoHourCost) {
    Global* hub = Global::instance();
    // One club size and purse, with the cost the box must work out and whether the player can pay
    // it.
    struct Club {
        int columns, rows, coins;
        int cost;
        bool affordable;
    };
    // Two hours cost 800 coins a cell: 100 cells make 80000 and 400 make 320000. For 13 x 7 the
    // plain product would be 72800, and the expected 72000 shows that a remainder is dropped. A
    // purse of exactly 80000 is enough, 79999 is not.
    const Club clubs[] = {{10, 10, 80000, 80000, true},
                          {10, 10, 79999, 80000, false},
                          {20, 20, 500000, 320000, true},
                          {13, 7, 100000, 72000, true}};
    PartyListWin* older = openOlder({});
    ASSERT_NE(older, nullptr);
    for (const Club& c : clubs) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows) + " with " + std::to_string(c.coins));
        // Size and coins are set before the press because the box works out its cost when it
        // opens; the list window itself stays open throughout.
        hub->mapColumns = c.columns;
        hub->mapRows = c.rows;
        hub->ownPlayer.res.coins = c.coins;
        older->on_btn_CreateParty(nullptr, kControlEventTouchUpInside);
        auto boxes = childrenOf<HintPartyCreateWin>(older);
        ASSERT_EQ(boxes.size(), 1u);
        HintPartyCreateWin* box = boxes[0];
        EXPECT_EQ(box->getCost(), c.cost);
        EXPECT_EQ(box->getCostLabel()->getString(), std::to_string(c.cost));
        EXPECT_EQ(box->getCreateButton()->isEnabled(), c.affordable);
        EXPECT_EQ(box->getCostLabel()->getColor(),
                  c.affordable ? engine::Color3B(255, 251, 0) : engine::Color3B(240, 20, 0));
        EXPECT_EQ(box->getPeople(), 10);
        EXPECT_EQ(box->field(HintPartyCreateWin::kPasswordTag)->getInputFlag(), engine::EditBoxInputFlag::Password);
        // The box is closed in each round, or the next one would find two among the children.
        box->btn_btn_Close(nullptr, kControlEventTouchUpInside);
    }
    older->on_btn_CreateParty(nullptr, kControlEventTouchUpInside);
    HintPartyCreateWin* box = childrenOf<HintPartyCreateWin>(older).at(0);
    struct Count {
        int asked, kept;
    };
    // Values outside the range are moved to the nearest limit and not refused: -3 and 4 become 5,
    // 51 becomes 50. The number label has to follow the kept value, not the asked one.
    for (const Count n : {Count{-3, 5}, Count{4, 5}, Count{5, 5}, Count{27, 27}, Count{50, 50}, Count{51, 50}}) {
        box->setPeople(n.asked);
        EXPECT_EQ(box->getPeople(), n.kept) << n.asked;
        EXPECT_EQ(box->getNumberLabel()->getString(), std::to_string(n.kept));
    }
    box->setPeople(50);
    // The buttons keep to the same limits: adding at 50 and reducing at 5 change nothing.
    box->on_btn_NumberAdd(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(box->getPeople(), 50);
    box->setPeople(5);
    box->on_btn_NumberReduce(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(box->getPeople(), 5);

    // The name, password and guests go out; theme, style and duration as 0, the city empty.
    type(box->field(HintPartyCreateWin::kNameTag), "周末狂欢");
    type(box->field(HintPartyCreateWin::kPasswordTag), "abc123");
    EXPECT_EQ(box->field(HintPartyCreateWin::kPasswordTag)->getDisplayedText(), "******");
    box->setPeople(12);
    EXPECT_TRUE(exchange([&] { box->on_btn_CreateParty(nullptr, kControlEventTouchUpInside); }));
    const auto created = server.requestsNamed("searchIdleServer");
    ASSERT_EQ(created.size(), 1u);
    const auto params = created[0].params();
    EXPECT_EQ(params.value("name", ""), "周末狂欢");
    EXPECT_EQ(params.value("password", ""), "abc123");
    EXPECT_EQ(params.value("max", ""), "12");
    EXPECT_EQ(params.value("theme", ""), "0");
    EXPECT_EQ(params.value("style", ""), "0");
    EXPECT_EQ(params.value("ds", ""), "0");
    // The fallback differs from the expected value here, so a request without the city key fails;
    // with an empty fallback it would pass unnoticed.
    EXPECT_EQ(params.value("city", "<missing>"), "");
}

TEST_F(PartyListWindowsTest, BelowLevelThirtyFiveBothFormsShowTheBoxAndSendNothing) {
    Global* hub = Global::instance();
    // One level below the limit, while the coins far exceed the 80000 that a 10 x 10 club costs
    // and both forms get a name. The level is then the one thing left to stop the creation.
    hub->ownPlayer.res.level = 34;
    hub->mapColumns = hub->mapRows = 10;
    hub->ownPlayer.res.coins = 1000000;
    PartyListWin* older = openOlder({});
    older->on_btn_CreateParty(nullptr, kControlEventTouchUpInside);
    HintPartyCreateWin* box = childrenOf<HintPartyCreateWin>(older).at(0);
    type(box->field(HintPartyCreateWin::kNameTag), "周末狂欢");

    UIPartyLayer* newer = openNewer({});
    newer->onMenu2ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* form = dynamic_cast<UIPartyCreateLayer*>(newer->getContent());
    ASSERT_NE(form, nullptr);
    type(form->field(UIPartyCreateLayer::kNameTag), "周末狂欢");

    // Counted after both windows are open, as opening them sends list requests of its own.
    const std::size_t before = server.requestCount();
    // The two handlers belong to unrelated classes, so they are wrapped as plain calls to run
    // through the same checks.
    for (const auto& create :
         std::vector<std::function<void()>>{[&] { box->on_btn_CreateParty(nullptr, kControlEventTouchUpInside); },
                                            [&] { form->onJoinPartyClicked(nullptr, kControlEventTouchUpInside); }}) {
        create();
        step(0);
        const auto shown = childrenOf<MsgBoxWin>(director()->getRunningScene());
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(textOf(shown.back()), "老板！只有达到35级才能创建属于自己的派对哦，我们加油升级吧！");
        // Taken away so that the second form has to bring up a message of its own instead of
        // passing on the first one's.
        shown.back()->removeFromParent();
    }
    EXPECT_EQ(server.requestCount(), before);
    // The refusal leaves the older creation box open, so what was typed is not lost.
    EXPECT_TRUE(childrenOf<HintPartyCreateWin>(older).size() == 1u);
}

TEST_F(PartyListWindowsTest, TheNewerFormCostsByDurationLimitsGuestsByTheClubAndMasksThePassword) {
    Global* hub = Global::instance();
    hub->mapColumns = hub->mapRows = 20;
    // Exactly what one hour costs in a club of 20 x 20, which makes the default duration the limit
    // of what the player can pay.
    hub->ownPlayer.res.coins = 160000;
    hub->ownPlayer.city = "杭州市";
    UIPartyLayer* newer = openNewer({});
    newer->onMenu2ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* form = dynamic_cast<UIPartyCreateLayer*>(newer->getContent());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getTag(), 100);
    EXPECT_FALSE(newer->getCreateTab()->isVisible());
    EXPECT_EQ(form->getMostPeople(), 21);
    EXPECT_EQ(form->getLabel("city")->getString(), "杭州市");
    EXPECT_EQ(form->getLabel("partyTime")->getString(), "01:00:00");

    struct Duration {
        int seconds, cost;
        bool affordable;
    };
    // Cost grows in step with time: for 400 cells half an hour is 80000, one hour 160000 and two
    // hours 320000. With 160000 coins the hour is still affordable, as an equal amount is enough.
    for (const Duration d :
         {Duration{1800, 80000, true}, Duration{3600, 160000, true}, Duration{7200, 320000, false}}) {
        form->setTime(d.seconds);
        EXPECT_EQ(form->getCost(), d.cost) << d.seconds;
        EXPECT_EQ(form->getLabel("partyFunds")->getString(), std::to_string(d.cost));
        EXPECT_EQ(form->getStartButton()->isEnabled(), d.affordable) << d.seconds;
        EXPECT_EQ(form->getLabel("partyFunds")->getColor(),
                  d.affordable ? engine::Color3B(255, 255, 255) : engine::Color3B(255, 0, 0));
    }
    struct Limit {
        int columns, rows, most;
    };
    // The limit does not grow evenly with the area: 100 cells admit 10 guests, while four times as
    // many admit 21. Even a single cell admits one.
    for (const Limit l : {Limit{10, 10, 10}, Limit{19, 19, 20}, Limit{20, 20, 21}, Limit{1, 1, 1}})
        EXPECT_EQ(UIPartyCreateLayer::mostGuests(l.columns, l.rows), l.most) << l.columns << "x" << l.rows;
    // The same price as the older box asks for this club, whose cost is fixed at two hours.
    EXPECT_EQ(UIPartyCreateLayer::costOf(10, 10, 7200), 80000);

    // Guests from 2 up to the club's limit.
    EXPECT_EQ(form->getPeople(), 2);
    form->onDeletePepleClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(form->getPeople(), 2);
    // Thirty presses from 2 would reach 32, so the count has to stop at the club's limit of 21.
    for (int i = 0; i < 30; ++i) form->onAddPepleClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(form->getPeople(), 21);
    EXPECT_EQ(form->getLabel("partyPeople")->getString(), "21");

    // The cost loop left the duration at two hours, which costs 320000 and is more than the player
    // has, so the hour is set again before creating.
    form->setTime(3600);
    type(form->field(UIPartyCreateLayer::kNameTag), "周末狂欢");
    type(form->field(UIPartyCreateLayer::kPasswordTag), "abc123");
    // Typed text is shown as the title of the button for its field; for the password that title is
    // one star a character.
    EXPECT_EQ(form->getNameButton()->getTitleForState(engine::kControlStateNormal), "周末狂欢");
    EXPECT_EQ(form->getPasswordButton()->getTitleForState(engine::kControlStateNormal), "******");
    EXPECT_FALSE(shownAnywhere(newer, "abc123"));
    EXPECT_TRUE(exchange([&] { form->onJoinPartyClicked(nullptr, kControlEventTouchUpInside); }));
    // The at() call throws when no such request was recorded, so a form that sent nothing fails
    // here.
    const auto params = server.requestsNamed("searchIdleServer").at(0).params();
    EXPECT_EQ(params.value("password", ""), "abc123");
    EXPECT_EQ(params.value("name", ""), "周末狂欢");
    EXPECT_EQ(params.value("max", ""), "21");
    EXPECT_EQ(params.value("ds", ""), "3600");
    EXPECT_EQ(params.value("city", ""), "杭州市");
    // Style and theme start at 1 in this form, while the older box sends 0 for both.
    EXPECT_EQ(params.value("style", ""), "1");
    EXPECT_EQ(params.value("theme", ""), "1");
}

TEST_F(PartyListWindowsTest, PickersCloseThroughWidgetCloseAndSetTheForm) {
    Global::instance()->mapColumns = Global::instance()->mapRows = 20;
    Global::instance()->ownPlayer.res.coins = 1000000;
    UIPartyLayer* newer = openNewer({});
    newer->onMenu2ButtonClicked(nullptr, kControlEventTouchUpInside);
    auto* form = dynamic_cast<UIPartyCreateLayer*>(newer->getContent());
    ASSERT_NE(form, nullptr);
    // Typed before a picker opens, to see that the name survives the removal of its edit box.
    type(form->field(UIPartyCreateLayer::kNameTag), "周末狂欢");

    form->onPartyStyleClicked(nullptr, kControlEventTouchUpInside);
    auto* style = dynamic_cast<UIStyleListLayer*>(form->getChildByTag(UIPartyCreateLayer::kStyleTag));
    ASSERT_NE(style, nullptr);
    const engine::Point place = style->getPosition();
    // Opening the style picker takes both edit boxes away, so field() gives null until the picker
    // is closed.
    EXPECT_EQ(form->field(UIPartyCreateLayer::kNameTag), nullptr);
    EXPECT_EQ(form->field(UIPartyCreateLayer::kPasswordTag), nullptr);
    // Pressed again: closed through "WIDGET_CLOSE" and opened anew at the same place.
    watch("WIDGET_CLOSE");
    form->onPartyStyleClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(posts().size(), 1u);
    // The picker is looked up again, because the earlier pointer belongs to the one that has just
    // been closed.
    style = dynamic_cast<UIStyleListLayer*>(form->getChildByTag(UIPartyCreateLayer::kStyleTag));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->getPosition(), place);
    EXPECT_EQ(childrenOf<UIStyleListLayer>(form).size(), 1u);

    // The caption is read before the choice, since choosing closes the picker and its labels go
    // with it.
    const std::string second = dynamic_cast<engine::LabelTTF*>(style->getChildByTag(2))->getString();
    style->onStyle2Clicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(form->getChildByTag(UIPartyCreateLayer::kStyleTag), nullptr);
    EXPECT_EQ(form->getStyleType(), 2);
    EXPECT_EQ(form->getLabel("styleTTF")->getString(), second);
    // The edit boxes are back once the picker has closed, and the name typed earlier still stands
    // on its button.
    ASSERT_NE(form->field(UIPartyCreateLayer::kNameTag), nullptr);
    ASSERT_NE(form->field(UIPartyCreateLayer::kPasswordTag), nullptr);
    EXPECT_EQ(form->getNameButton()->getTitleForState(engine::kControlStateNormal), "周末狂欢");

    // The duration picker leaves the edit boxes; a row sets the duration and the cost.
    form->onPartyTimeClicked(nullptr, kControlEventTouchUpInside);
    auto* time = dynamic_cast<UITimeListLayer*>(form->getChildByTag(UIPartyCreateLayer::kTimeTag));
    ASSERT_NE(time, nullptr);
    EXPECT_NE(form->field(UIPartyCreateLayer::kNameTag), nullptr);
    form->onThemeClicked(nullptr, kControlEventTouchUpInside);  // closes the duration picker first
    EXPECT_EQ(form->getChildByTag(UIPartyCreateLayer::kTimeTag), nullptr);
    ASSERT_NE(form->getChildByTag(UIPartyCreateLayer::kThemeTag), nullptr);
    // Posting the notification from outside closes the picker too, so the form does not depend on
    // a press of its own buttons.
    engine::NotificationCenter::getInstance()->postNotification("WIDGET_CLOSE");
    EXPECT_EQ(form->getChildByTag(UIPartyCreateLayer::kThemeTag), nullptr);
    form->onPartyTimeClicked(nullptr, kControlEventTouchUpInside);
    dynamic_cast<UITimeListLayer*>(form->getChildByTag(UIPartyCreateLayer::kTimeTag))
        ->onTime1Clicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(form->getChildByTag(UIPartyCreateLayer::kTimeTag), nullptr);
    // The first row of the picker stands for 1800 seconds, which for 400 cells brings the cost to
    // 80000.
    EXPECT_EQ(form->getTime(), 1800);
    EXPECT_EQ(form->getCost(), 80000);

    // A chosen city; back to a fresh join list, then a fresh form again.
    engine::NotificationCenter::getInstance()->postNotification("CHOOSE_CITY", engine::String::create("南京市"));
    EXPECT_EQ(form->getLabel("city")->getString(), "南京市");
    // Going back builds a new join list that asks for its parties at once, so the reply has to be
    // ready before the press.
    server.script("searchParty", listReply({}));
    EXPECT_TRUE(exchange([&] { form->onBackBtnClicked(nullptr, kControlEventTouchUpInside); }));
    UIPartyJoinLayer* list = joinList(newer);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(newer->getCreateTab()->isVisible());
    EXPECT_TRUE(newer->getCreateTab()->isEnabled());
    EXPECT_EQ(list->getSelectedTab(), list->getTab(1));
    EXPECT_EQ(sent("searchParty", "type"), "1");
    newer->onMenu2ButtonClicked(nullptr, kControlEventTouchUpInside);
    // The form is a new one, so the pointer is fetched again. The duration of 1800, style 2 and
    // the chosen city are gone, and the defaults are back: one hour, two guests, style 1 and the
    // player's own city.
    form = dynamic_cast<UIPartyCreateLayer*>(newer->getContent());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getTime(), 3600);
    EXPECT_EQ(form->getPeople(), 2);
    EXPECT_EQ(form->getStyleType(), 1);
    EXPECT_EQ(form->getLabel("city")->getString(), Global::instance()->ownPlayer.city);
}

TEST_F(PartyListWindowsTest, TheJoinListsTabsSearchesAndHotTab) {
    // Set before the window opens; the tab that lists type 3 sends this city as its parameter.
    Global::instance()->ownPlayer.city = "杭州市";
    UIPartyLayer* newer = openNewer(plainRows(3));
    UIPartyJoinLayer* list = joinList(newer);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSelectedTab(), list->getTab(1));
    // The selected tab is the disabled one, so pressing it again cannot ask for the same list
    // twice.
    EXPECT_FALSE(list->getTab(1)->isEnabled());

    struct Tab {
        void (UIPartyJoinLayer::*press)(engine::Ref*, engine::ControlEvent);
        int tab;
        const char* type;
        const char* parm;
    };
    // The list starts on tab 1, so the order makes each press move to a different tab and ends on
    // tab 1 again.
    for (const Tab t : {Tab{&UIPartyJoinLayer::onFriendPartyClicked, 3, "2", ""},
                        Tab{&UIPartyJoinLayer::onThemePartyClicked, 4, "3", "杭州市"},
                        Tab{&UIPartyJoinLayer::onPartyOfAllClicked, 1, "1", ""}}) {
        // Two rows where the window started with three, so the count below shows that a new list
        // replaces the old rows and is not added to them.
        server.script("searchParty", listReply(plainRows(2)));
        EXPECT_TRUE(exchange([&] { (list->*t.press)(nullptr, kControlEventTouchUpInside); }));
        EXPECT_EQ(sent("searchParty", "type"), t.type);
        EXPECT_EQ(sent("searchParty", "parm"), t.parm);
        EXPECT_EQ(list->getSelectedTab(), list->getTab(t.tab));
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(list->getTab(i)->isEnabled(), i != t.tab);
        EXPECT_EQ(list->getList()->getContainer()->getChildrenCount(), 2u);
    }
    // A chosen city lists that city's parties with no tab selected.
    server.script("searchParty", listReply(plainRows(1)));
    // The city arrives as a notification and not as a tab press, which is why the highlight has
    // nowhere to go and the four tabs are enabled again.
    EXPECT_TRUE(exchange([&] {
        engine::NotificationCenter::getInstance()->postNotification("CHOOSE_CITY", engine::String::create("南京市"));
    }));
    EXPECT_EQ(list->getCityLabel()->getString(), "南京市");
    EXPECT_EQ(sent("searchParty", "parm"), "南京市");
    EXPECT_EQ(list->getSelectedTab(), nullptr);
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(list->getTab(i)->isEnabled());

    // The hot tab clears the rows and joins at once, listing nothing.
    const std::size_t lists = server.requestsNamed("searchParty").size();
    list->onHotPartyClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(list->getList()->getContainer()->getChildrenCount(), 0u);
    ASSERT_TRUE(server.waitForRequests(server.requestCount()));
    // The outstanding requests are finished before the last one is read. The id "-1" asks to join
    // without naming a party.
    EXPECT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(sent("fastJoin", "id"), "-1");
    EXPECT_EQ(server.requestsNamed("searchParty").size(), lists);
}

// The guide's scripted party is listed without a request; with no guide overlay shown the guide's hook leaves
// the row as it is (the guide machine points its overlay there when it shows one).
TEST_F(PartyListWindowsTest, DuringTheGuideTheScriptedPartyIsListedWithoutARequest) {
    // The flag has to be set before the window opens, because the join list decides while it is
    // being built whether to ask the server.
    Global::instance()->inGuide = true;
    // Only the list's own request counts: the heartbeat may reach the server meanwhile.
    const std::size_t before = server.requestsNamed("searchParty").size();
    auto* newer = dynamic_cast<UIPartyLayer*>(
        Global::openSubUI("paidui_ui.ccbi", "UIPartyLayer", UIPartyLayerLoader::loader(), stage()));
    ASSERT_NE(newer, nullptr);
    // Lets outstanding requests finish before the count is compared. Its result is not checked,
    // since nothing need be pending here.
    deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; });
    EXPECT_EQ(server.requestsNamed("searchParty").size(), before);
    auto* row = rowAt<UIJoinItemLayer>(joinList(newer)->getList(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(joinList(newer)->getList()->getContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(row->getLabel("partyTTF")->getString(), "Lumivane");
    // The picture is compared just when the cache holds the frame; without it the rest of the row
    // is still checked.
    engine::SpriteFrame* head = engine::SpriteFrameCache::getInstance()->spriteFrameByName("head101.png");
    if (head) {
        EXPECT_TRUE(row->getIcon()->isFrameDisplayed(head));
    }
    EXPECT_EQ(row->getJoinButton()->getChildByTag(1000), nullptr);
}

}  // namespace

// The older list's tabs ask for types 1, 2 and 3 and move the highlight to the pressed tab; the search
// asks for type 4 with the typed text as it is and leaves the highlight; quick join asks for any party.
TEST_F(PartyListWindowsTest, TheOlderTabsSearchAndQuickJoinAskTheirTypes) {
    PartyListWin* older = openOlder(plainRows(1));
    ASSERT_NE(older, nullptr);
    ASSERT_NE(older->getTabMark(), nullptr);
    // A tab's handler, the height of the button passed to it and the type it must ask for.
    struct Tab {
        void (PartyListWin::*press)(engine::Ref*, engine::ControlEvent);
        float y;
        const char* type;
    };
    for (const Tab t : {Tab{&PartyListWin::on_btn_FriendParty, 40, "2"},
                        Tab{&PartyListWin::on_btn_SameCityParty, 70, "3"}, Tab{&PartyListWin::on_btn_All, 100, "1"}}) {
        SCOPED_TRACE(t.type);
        engine::Node* button = engine::Node::create();
        button->setPosition(engine::Point(300, t.y));
        older->getTabMark()->getParent()->addChild(button);
        server.script("searchParty", listReply(plainRows(2)));
        EXPECT_TRUE(exchange([&] { (older->*t.press)(button, kControlEventTouchUpInside); }));
        EXPECT_EQ(sent("searchParty", "type"), t.type);
        // The older same-city tab sends type 3 with an empty parameter, whereas the newer one adds
        // the player's city.
        EXPECT_EQ(sent("searchParty", "parm"), "");
        EXPECT_FLOAT_EQ(older->getTabMark()->getPositionY(), t.y);
        EXPECT_EQ(older->getList()->getContainer()->getChildrenCount(), 2u);
        button->removeFromParentAndCleanup(true);
    }
    // The leading space and the trailing letter show that the text is neither trimmed nor turned
    // into a number before it is sent.
    type(older->getSearchBox(), " 7301x");
    server.script("searchParty", listReply(plainRows(1)));
    EXPECT_TRUE(exchange([&] { older->on_btn_SearchID(nullptr, kControlEventTouchUpInside); }));
    EXPECT_EQ(sent("searchParty", "type"), "4");
    EXPECT_EQ(sent("searchParty", "parm"), " 7301x");
    // Still at 100, where the last tab of the loop put it, since a search does not move the mark.
    EXPECT_FLOAT_EQ(older->getTabMark()->getPositionY(), 100);
    EXPECT_EQ(older->getList()->getContainer()->getChildrenCount(), 1u);

    older->on_btn_QuickJoinParty(nullptr, kControlEventTouchUpInside);
    ASSERT_TRUE(server.waitForRequests(server.requestCount()));
    EXPECT_TRUE(deliverUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(sent("fastJoin", "id"), "-1");
}

// A row admits the player from the party's VIP level up and shows that level's mark.
TEST_F(PartyListWindowsTest, ARowAdmitsFromThePartysVipLevelAndShowsItsMark) {
    // With level 1 the three parties ask for one level below, the same and one above; equal is
    // enough, so the first two can be joined.
    Global::instance()->ownPlayer.vip = 1;
    PartyListWin* older = openOlder({{8000, 1, 0}, {8001, 1, 1}, {8002, 1, 2}});
    ASSERT_NE(older, nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* r = rowAt<PartyListItemWin>(older->getList(), i);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getJoinButton()->isEnabled(), i <= 1);
        engine::SpriteFrame* mark =
            engine::SpriteFrameCache::getInstance()->spriteFrameByName("img_VIP_Normal_" + std::to_string(i) + ".png");
        // Asserted first, as a missing frame would leave nothing to compare the row's mark with.
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(r->getVipMark()->isFrameDisplayed(mark));
    }
}
