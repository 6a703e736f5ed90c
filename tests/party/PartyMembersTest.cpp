// The party member strip (the own head first, the slots, the gaps and scrolling, picking a guest) and the
// invitation window (who is offered, the marks, and the invitation frame the room sends).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PartyServer.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyInviteFriendWin.h"
#include "party/PartyMemberItemCell.h"
#include "party/PartyMemberListWin.h"
#include "party/PartyPlayerObject.h"
#include "party/PartySceneLayer.h"
#include "social/Neighbor.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

using namespace engine;

namespace {

// Opens the member strip and the invitation window in a test scene, presses their buttons by
// calling the handlers, and checks what comes out. Results leave the windows as posted
// notifications, through the callbacks in PartyRoomCalls or, in the one test that enters a real
// room, as a frame recorded by PartyServer. Time has to be stepped after opening before the
// message box is used, and after closing before the window is expected to be gone.
constexpr int kOwn = 10001;

class PartyMembersTest : public PlayerSessionTest {
protected:
    // The base set-up has to run first, because scene() is used here to hang up the node that
    // carries the windows. The name and level set here are what the strip's first head must show.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        Global* hub = Global::instance();
        hub->ownPlayer.id = kOwn;
        hub->ownPlayer.nickname = "夜店老板";
        hub->ownPlayer.res.level = 12;
        hub->ownUserId = "10001";
        hud = Node::create();
        scene()->addChild(hud.get());
    }
    // Runs after every test, so stop() is also called on a server that was never started.
    void TearDown() override {
        PlayerSessionTest::TearDown();
        party.stop();
    }
    // Guest i gets uid 20001 + i and the name "客" + i, so guests(3) holds 20001 to 20003, named
    // "客0" to "客2".
    static Array* guests(int n) {
        Array* members = Array::create();
        for (int i = 0; i < n; ++i) {
            const std::string uid = std::to_string(20001 + i), name = "客" + std::to_string(i);
            members->addObject(
                PartyPlayerObject::create(replyDict({{"uid", uid.c_str()}, {"name", name.c_str()}, {"lvl", "3"}})));
        }
        return members;
    }
    // The list has to hold its own reference to each friend, as n lets go at the end of each turn.
    static Array* friends(std::initializer_list<int> ids) {
        Array* list = Array::create();
        for (int id : ids) {
            const std::string text = std::to_string(id);
            RefPtr<Neighbor> n = adopt(Neighbor::create(replyDict({{"id", text.c_str()}, {"nickName", "友"}})));
            list->addObject(n.get());
        }
        return list;
    }
    // Tests pick cells by index, so they count on the container's children being in display order.
    static std::vector<PartyMemberItemCell*> cells(ScrollView* list) {
        return childrenOf<PartyMemberItemCell>(list->getContainer());
    }
    // Sets only the closing callback; a test that sends invitations adds sendInvite to its copy.
    PartyRoomCalls calls() {
        PartyRoomCalls c;
        c.closed = [this] { ++closed; };
        return c;
    }

    PartyServer party;
    RefPtr<Node> hud;
    // Shared by every window opened with calls(), so a test expecting 1 also proves that closing
    // was not reported twice.
    int closed = 0;
};

}  // namespace

TEST_F(PartyMembersTest, TheStripPutsTheOwnHeadFirstInEqualGapsAndScrollsOnlyWhenTheSlotsAreFull) {
    PartyMemberListWin* win = PartyMemberListWin::show(hud.get(), guests(3), calls());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(hud->getChildByTag(5267), win);
    ScrollView* list = win->getList();
    const float w = list->getViewSize().width;
    std::vector<PartyMemberItemCell*> shown = cells(list);
    ASSERT_EQ(shown.size(), 4u);
    const float c = shown[0]->getContentSize().width;
    ASSERT_GT(w, 7 * c + 16);  // a wide view: 7 slots
    // Seven slots have eight gaps, as there is one at each end. With cells 100 wide and a view of
    // 780, the gap is (780 - 700) / 8 = 10.
    const float gap = (w - 7 * c) / 8;
    // Positions are cell centres. With cells of 100 and gaps of 10 they are 60, 170, 280 and 390.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_FLOAT_EQ(shown[i]->getPosition().x, (c + gap) * static_cast<float>(i) + gap + c / 2) << i;
    EXPECT_EQ(shown[0]->getPlayerId(), kOwn);
    EXPECT_EQ(shown[0]->getNameLabel()->getString(), "夜店老板");
    EXPECT_EQ(shown[0]->getLevelLabel()->getString(), "12");
    EXPECT_FALSE(shown[0]->getHeadButton()->isTouchEnabled());  // the own head cannot be chosen
    EXPECT_TRUE(shown[1]->getHeadButton()->isTouchEnabled());
    EXPECT_EQ(shown[3]->getNameLabel()->getString(), "客2");
    // Four heads fit in seven slots, so the container stays as wide as the view and there is
    // nothing to scroll.
    EXPECT_FLOAT_EQ(list->getContainer()->getContentSize().width, w);
    EXPECT_FALSE(list->isTouchEnabled());

    // The new list replaces the old cells: nine guests and the own head make ten.
    win->setMemberList(guests(9));
    shown = cells(list);
    ASSERT_EQ(shown.size(), 10u);
    // The gap is still the one worked out for seven slots; ten cells with a gap around each
    // overflow the view. With cells of 100 and gaps of 10 that is 1110 against 780.
    EXPECT_FLOAT_EQ(list->getContainer()->getContentSize().width, 11 * gap + 10 * c);
    EXPECT_TRUE(list->isTouchEnabled());

    // A view of exactly 7 cells and 16 points: 6 slots here, still 7 in the invitation window.
    list->setViewSize(Size(7 * c + 16, list->getViewSize().height));
    // Setting the list again makes the strip lay itself out for the changed view size.
    win->setMemberList(guests(2));
    // Six slots leave 7c + 16 - 6c = c + 16 points for seven gaps. With cells of 100 the gap is
    // about 16.6.
    EXPECT_FLOAT_EQ(cells(list)[0]->getPosition().x, (16 + c) / 7 + c / 2);
    PartyInviteFriendWin* invite = PartyInviteFriendWin::show(hud.get(), Array::create(), calls());
    ASSERT_NE(invite, nullptr);
    invite->getList()->setViewSize(Size(7 * c + 16, invite->getList()->getViewSize().height));
    invite->setInviteFriend(friends({201}));
    // Seven slots leave only 16 points for eight gaps, so the gap is 2 whatever the cell width.
    EXPECT_FLOAT_EQ(cells(invite->getList())[0]->getPosition().x, 16.0f / 8 + c / 2);
}

TEST_F(PartyMembersTest, ATappedGuestIsMarkedAloneAndAskedForAndTheListClosesOnItsWay) {
    PartyMemberListWin* win = PartyMemberListWin::show(hud.get(), guests(3), calls());
    ASSERT_NE(win, nullptr);
    std::vector<PartyMemberItemCell*> shown = cells(win->getList());
    watch("party_select_target");
    // Index 0 is the own head, so these two taps choose guests 20001 and 20002, each with a post
    // of its own.
    shown[1]->on_btn_HeadBack();
    shown[2]->on_btn_HeadBack();
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(stringOf(posts()[1].object), "20002");
    // The second tap takes the mark off the first guest: the strip holds one choice at a time.
    EXPECT_FALSE(shown[1]->isMarked());
    EXPECT_TRUE(shown[2]->isMarked());
    win->on_btn_MoveBack();
    // The window leaves its parent only after time has passed.
    step(0.25f, 2);
    EXPECT_EQ(hud->getChildByTag(5267), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(PartyMembersTest, OnlyFriendsOutsideTheRoomAreOfferedAndOnlyMarkedOnesAreInvited) {
    // 20002 is the second of the three guests, so it is dropped as already present. The others
    // keep their order.
    RefPtr<Array> offered = PartyInviteFriendWin::friendsToInvite(friends({100, 201, 20002, 202, 203}), guests(3));
    std::vector<int> ids;
    for (unsigned int i = 0; i < offered->count(); ++i)
        ids.push_back(static_cast<Neighbor*>(offered->objectAtIndex(i))->id);
    EXPECT_EQ(ids, (std::vector<int>{201, 202, 203}));  // no system friend, nobody already in the party

    // Holds a reference to each invitation, so that it can be read after the callback has
    // returned.
    std::vector<RefPtr<Dictionary>> sent;
    PartyRoomCalls c = calls();
    c.sendInvite = [&sent](Dictionary* invite) { sent.emplace_back(invite); };
    PartyInviteFriendWin* win = PartyInviteFriendWin::show(hud.get(), offered.get(), c);
    ASSERT_NE(win, nullptr);
    step(0.25f, 2);  // the opening animation makes the message box
    ASSERT_NE(win->getEditBox(), nullptr);
    std::vector<PartyMemberItemCell*> shown = cells(win->getList());
    ASSERT_EQ(shown.size(), 3u);
    // This window has no own head in front: index 0 is friend 201, and each cell's tag is the
    // friend's id.
    EXPECT_EQ(shown[1]->getTag(), 202);

    win->on_btn_Invite();
    EXPECT_TRUE(sent.empty());  // none marked: nothing happens
    EXPECT_EQ(lastBox(), nullptr);
    shown[0]->on_btn_HeadBack();
    shown[0]->on_btn_HeadBack();  // twice: the mark is gone again
    // Unlike in the strip, marks here are independent, so 202 and 203 stay marked together.
    shown[1]->on_btn_HeadBack();
    shown[2]->on_btn_HeadBack();
    EXPECT_FALSE(shown[0]->isMarked());
    EXPECT_TRUE(shown[2]->isMarked());
    win->getEditBox()->setText("来玩");
    win->on_btn_Invite();
    ASSERT_EQ(sent.size(), 1u);
    auto* ids2 = dynamic_cast<Array*>(sent[0]->objectForKey("ids"));
    ASSERT_NE(ids2, nullptr);
    ASSERT_EQ(ids2->count(), 2u);
    // The ids go out as texts, in the order of the cells.
    EXPECT_EQ(stringOf(ids2->objectAtIndex(0)), "202");
    EXPECT_EQ(stringOf(ids2->objectAtIndex(1)), "203");
    EXPECT_EQ(sent[0]->valueForKey("msg")->getString(), "来玩");
    EXPECT_EQ(boxText(lastBox()), "老板，您已成功发出邀请。");
    step(0.25f, 2);
    EXPECT_EQ(childrenOf<PartyInviteFriendWin>(hud.get()).size(), 0u);
    // One close for the whole test: the earlier press with nobody marked left the window open.
    EXPECT_EQ(closed, 1);
}

TEST_F(PartyMembersTest, TheInvitationGoesToThePartyServerAsOneFrame) {
    party.enableRoom();
    ASSERT_GT(party.start(), 0);
    server.setPartyServer("127.0.0.1", party.port());
    Global::instance()->inParty = true;
    director()->replaceScene(PartySceneLayer::getPartyScene("127.0.0.1", party.port(), 7301));
    // Lets the director switch scenes, so that getLayer() finds the new room.
    director()->step(0);
    PartySceneLayer* room = PartySceneLayer::getLayer();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(pumpUntil([room] { return room->isEntered(); }, 20, 1 / 60.f));

    PartyRoomCalls c;
    // Hands the window's invitation to the room, which sends it to the server, where the other
    // tests only collect it.
    c.sendInvite = [room](Dictionary* invite) { room->sendInvite(invite); };
    PartyInviteFriendWin* win = PartyInviteFriendWin::show(room, friends({201, 202}), c);
    ASSERT_NE(win, nullptr);
    step(0.25f, 2);
    for (PartyMemberItemCell* cell : cells(win->getList())) cell->on_btn_HeadBack();
    win->getEditBox()->setText("来");
    // Entering the room has already produced frames, so the invitation is recognised as the one
    // that comes after this count.
    const std::size_t before = party.frames().size();
    win->on_btn_Invite();
    // The frame travels over a socket and arrives some time after the press, hence the wait before
    // back() is read.
    ASSERT_TRUE(party.waitForFrames(before + 1, 5));
    // Compared as exact text, so key order, indentation and the quotes around the ids all count.
    EXPECT_EQ(party.frames().back().header,
              "{\n    \"m\": \"304\",\n    \"p\": {\n        \"ids\": [\n            \"201\",\n            \"202\"\n   "
              "     ],\n"
              "        \"msg\": \"来\"\n    }\n}");
}

// Typed text stops at 140 characters (not bytes): 139 and 140 go whole, 141 loses the last.
TEST_F(PartyMembersTest, TheInvitationTextStopsAt140Characters) {
    std::vector<RefPtr<Dictionary>> sent;
    PartyRoomCalls c = calls();
    c.sendInvite = [&sent](Dictionary* invite) { sent.emplace_back(invite); };
    // The limit itself and one character to either side of it.
    const std::pair<int, int> typedAndSent[] = {{139, 139}, {140, 140}, {141, 140}};
    for (auto [typed, kept] : typedAndSent) {
        SCOPED_TRACE(typed);
        PartyInviteFriendWin* win = PartyInviteFriendWin::show(hud.get(), friends({201}), c);
        ASSERT_NE(win, nullptr);
        step(0.25f, 2);
        ASSERT_NE(win->getEditBox(), nullptr);
        std::string text;
        // This character takes three bytes in UTF-8, so 140 of them are 420 bytes; a limit counted
        // in bytes would cut far earlier.
        for (int i = 0; i < typed; ++i) text += "酒";
        win->getEditBox()->insertText(text);
        cells(win->getList())[0]->on_btn_HeadBack();
        win->on_btn_Invite();
        ASSERT_FALSE(sent.empty());
        std::string expected;
        for (int i = 0; i < kept; ++i) expected += "酒";
        // All rounds add to the same list, so the last entry is this round's.
        EXPECT_EQ(sent.back()->valueForKey("msg")->getString(), expected);
        while (MsgBoxWin* box = lastBox()) box->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        // Gives the window time to close before the next round opens another on the same node.
        step(0.25f, 2);
    }
}
