// The party chat history (rows newest first, tags, colours, scrolling, the target and sending) and the
// voice entries of the history and of an avatar (their lengths, one playback, the countdown's end).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "party/PartyChatTargetButton.h"
#include "party/PartyMsgHistoryVoiceCell.h"
#include "party/PartyMsgHistoryWin.h"
#include "party/PartyPlayerObject.h"
#include "party/PartyVoiceChatFrame.h"
#include "support/HubTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Drives the party chat history window, the voice cell in its rows and the voice bubble on an
// avatar, without a real party room. The window reaches the room through the callbacks of
// PartyRoomCalls, and the fixture answers them from its own members and records what arrives. The
// tests find the pieces of a row by tag in the list's container. Sound is checked through the
// shared audio engine's call log and music volume, and animations and countdowns advance only when
// a test calls step.
constexpr int kOwn = 500;

// Every value goes in as a string, ids and seconds included. A receiver id of -1 goes with "所有人",
// everyone. Type "1" is a text line; type "2" is a voice, whose msg is the name of its sound file
// and whose length is in voiceTimes.
Dictionary* record(const char* time, const char* from, int fromId, const char* to, int toId, const char* msg,
                   const char* type, const char* seconds = "") {
    Dictionary* r = Dictionary::create();
    r->setObject(String::create(time), "time");
    r->setObject(String::create(from), "from");
    r->setObject(String::create(to), "to");
    r->setObject(String::create(msg), "msg");
    r->setObject(String::createWithFormat("%d", fromId), "fromID");
    r->setObject(String::createWithFormat("%d", toId), "toID");
    r->setObject(String::create(type), "type");
    r->setObject(String::create(seconds), "voiceTimes");
    return r;
}

PartyPlayerObject* member(int uid, int vip) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::createWithFormat("%d", uid), "uid");
    d->setObject(String::createWithFormat("%d", vip), "vip");
    return PartyPlayerObject::create(d);
}

bool sameColour(const Color3B& a, const Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class PartyChatWindowsTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The own player starts without VIP, so a test that needs the VIP colour must raise the
        // level itself.
        Global::instance()->ownPlayer.id = kOwn;
        Global::instance()->ownPlayer.vip = 0;
        members = Array::create();
        // One guest with VIP and one without, because the name colours depend on it. Id 999, used
        // later, is deliberately in neither entry and stands for a guest who has left.
        members->addObject(member(501, 1));
        members->addObject(member(502, 0));
        hud = Node::create();
        scene()->addChild(hud.get());
        history = Array::create();
        // The records run oldest first, and the window shows them reversed: record 2, the voice of
        // 10:02, becomes row 0, and record 0 becomes row 2.
        history->addObject(record("10:00", "甲", 501, "所有人", -1, "大家好", "1"));
        history->addObject(record("10:01", "我", kOwn, "乙", 502, "悄悄话", "1"));
        history->addObject(record("10:02", "乙", 502, "所有人", -1, "5021700000000", "2", "3.7"));
        // The call log is shared, so it is emptied here to let the counts of played sounds start
        // at zero.
        AudioEngine::getInstance()->clearCalls();
    }
    PartyRoomCalls calls() {
        // The callbacks capture the fixture, so they may be called only while the test object
        // lives.
        PartyRoomCalls c;
        c.sendChat = [this](int uid, const std::string& text) { sent.emplace_back(uid, text); };
        c.chatRead = [this] { ++read; };
        c.closed = [this] { ++closed; };
        c.members = [this] { return members.get(); };
        return c;
    }
    PartyMsgHistoryWin* open(Array* records) {
        PartyMsgHistoryWin* win = PartyMsgHistoryWin::show(hud.get(), records, calls());
        EXPECT_NE(win, nullptr);
        return win;
    }
    // A piece's tag is its number times 10000 plus the row, so the receiver (piece 4) of row 2 has
    // tag 40002. Pieces of different kinds cannot collide below 10000 rows. The result is null
    // when the row does not exist, which the tests use to prove that old rows are gone.
    static Node* row(PartyMsgHistoryWin* win, int piece, int i) {
        return win->getList()->getContainer()->getChildByTag(piece * 10000 + i);
    }
    // Counts the logged lines that start with "playEffect " and end with the path; whatever stands
    // between is ignored. The length check must come before the compare: with a line shorter than
    // the path the unsigned subtraction would wrap round and compare would throw.
    static int effectCount(const std::string& path) {
        int n = 0;
        for (const std::string& line : AudioEngine::getInstance()->calls())
            n += line.rfind("playEffect ", 0) == 0 && line.size() > path.size() &&
                 line.compare(line.size() - path.size(), path.size(), path) == 0;
        return n;
    }

    // The references keep these objects alive for the whole test. The window and the members
    // callback get plain pointers from them.
    RefPtr<Array> members, history;
    RefPtr<Node> hud;
    std::vector<std::pair<int, std::string>> sent;
    int read = 0, closed = 0;
};

}  // namespace

TEST_F(PartyChatWindowsTest, RowsRunNewestFirstWithTheirTagsAndNameColours) {
    PartyMsgHistoryWin* win = open(history.get());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->getParent(), hud.get());
    EXPECT_EQ(win->getTag(), 160);
    // The pieces of a row are, in order, the time, the sender, " 对 ", the receiver, " : " and the
    // message, which is a label or a voice cell.
    for (int i = 0; i < 3; ++i)
        for (int piece = 1; piece <= 6; ++piece) EXPECT_NE(row(win, piece, i), nullptr) << piece << " of row " << i;
    EXPECT_EQ(row(win, 1, 3), nullptr);

    auto* time0 = dynamic_cast<LabelTTF*>(row(win, 1, 0));
    auto* time2 = dynamic_cast<LabelTTF*>(row(win, 1, 2));
    ASSERT_TRUE(time0 && time2);
    EXPECT_EQ(time0->getString(), "【10:02】 ");
    EXPECT_EQ(time2->getString(), "【10:00】 ");
    EXPECT_EQ(dynamic_cast<LabelTTF*>(row(win, 3, 1))->getString(), " 对 ");
    EXPECT_EQ(dynamic_cast<LabelTTF*>(row(win, 5, 1))->getString(), " : ");
    EXPECT_GT(time0->getPosition().y, time2->getPosition().y);  // the newest row is at the top
    EXPECT_NE(dynamic_cast<PartyMsgHistoryVoiceCell*>(row(win, 6, 0)), nullptr);
    auto* oldest = dynamic_cast<LabelTTF*>(row(win, 6, 2));
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(oldest->getString(), "大家好");

    struct Case {
        int i;
        Color3B colour;
    };
    // Both names of a row share one colour. Row 0 is a public line from 502, who has no VIP; row 1
    // is a private line, with a colour of its own; row 2 is a public line from 501, who has VIP 1.
    // The time stays white throughout.
    for (const Case& c : {Case{0, {154, 255, 255}}, Case{1, {255, 156, 255}}, Case{2, {255, 165, 70}}}) {
        auto* sender = dynamic_cast<PartyChatTargetButton*>(row(win, 2, c.i));
        auto* receiver = dynamic_cast<PartyChatTargetButton*>(row(win, 4, c.i));
        ASSERT_TRUE(sender && receiver);
        EXPECT_TRUE(sameColour(sender->getLabel()->getColor(), c.colour)) << "row " << c.i;
        EXPECT_TRUE(sameColour(receiver->getLabel()->getColor(), c.colour)) << "row " << c.i;
        EXPECT_TRUE(sameColour(time0->getColor(), Color3B(255, 255, 255)));
    }
    EXPECT_TRUE(sameColour(dynamic_cast<LabelTTF*>(row(win, 6, 1))->getColor(), Color3B(255, 156, 255)));
    EXPECT_FALSE(win->getList()->isTouchEnabled());  // three rows fit: no scrolling

    // A public message of the own VIP player, and one from a guest who has left the room.
    Global::instance()->ownPlayer.vip = 1;
    Array* later = Array::create();
    later->addObject(record("11:00", "丙", 999, "所有人", -1, "再见", "1"));
    later->addObject(record("11:01", "我", kOwn, "所有人", -1, "来了", "1"));
    // Reversed again, the own line of 11:01 is row 0 and the line of the absent guest is row 1.
    // With VIP 1 the own name takes the same colour as 501 had above.
    win->setChatHistory(later);
    EXPECT_TRUE(
        sameColour(dynamic_cast<PartyChatTargetButton*>(row(win, 2, 0))->getLabel()->getColor(), {255, 165, 70}));
    EXPECT_TRUE(
        sameColour(dynamic_cast<PartyChatTargetButton*>(row(win, 2, 1))->getLabel()->getColor(), {0, 255, 255}));
    EXPECT_EQ(row(win, 1, 2), nullptr);     // the old rows are gone
    Global::instance()->ownPlayer.vip = 0;  // VIP counts from level 1
    // The same records are handed over again because the rows must be built anew to pick up the
    // changed VIP level.
    win->setChatHistory(later);
    EXPECT_TRUE(
        sameColour(dynamic_cast<PartyChatTargetButton*>(row(win, 2, 0))->getLabel()->getColor(), {154, 255, 255}));

    Array* many = Array::create();
    for (int i = 0; i < 40; ++i) many->addObject(record("12:00", "甲", 501, "所有人", -1, "刷屏", "1"));
    win->setChatHistory(many);
    ScrollView* list = win->getList();
    EXPECT_TRUE(list->isTouchEnabled());
    const float total = list->getContainer()->getContentSize().height;
    EXPECT_GT(total, list->getViewSize().height);
    // The list rests at its top, where the newest row is. Such an offset is negative when the
    // content is taller than the view: a view of 300 and a content of 1000 would give -700.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->getViewSize().height - total);
}

// The list is rebuilt for every new line: the names' button frame is looked up once a rebuild, so a missing
// frame is told once a window (not four times a name), and a present one dresses every name button.
TEST_F(PartyChatWindowsTest, TheNameButtonsFrameIsLookedUpOnceAndAMissingOneToldOnce) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "frame present" : "frame missing");
        // The frame cache is shared, so the frame is removed at the start of each pass; otherwise
        // one left behind would spoil the missing case.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("img_Transparent.png");
        SpriteFrame* frame = nullptr;
        if (present) {
            frame = SpriteFrame::createWithTexture(Texture2D::createBlank(Size(8, 8), PixelFormat::RGBA8888),
                                                   Rect(0, 0, 8, 8));
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "img_Transparent.png");
        }
        // The capture starts before the window opens, so a message logged during the opening is
        // counted too.
        testsupport::LogCapture log;
        Array* records = Array::create();
        PartyMsgHistoryWin* win = open(records);
        // The window is rebuilt 99 times with 1 to 99 rows, which makes 4950 rows in all. A lookup
        // for each name would repeat the message thousands of times.
        for (int i = 0; i < 99; ++i) {
            records->addObject(record("12:00", "甲", 501, "所有人", -1, "刷屏", "1"));
            win->setChatHistory(records);
        }
        int told = 0;
        for (const auto& line : log.lines())
            told += line.text.find("sprite frame not found: img_Transparent.png") != std::string::npos;
        EXPECT_EQ(told, present ? 0 : 1);
        // Pieces 2 and 4 are the two name buttons; rows 0 and 98 are the first and last of the 99.
        for (int piece : {2, 4})
            for (int i : {0, 98}) {
                auto* name = dynamic_cast<PartyChatTargetButton*>(row(win, piece, i));
                ASSERT_NE(name, nullptr);
                ASSERT_NE(name->getButton(), nullptr) << "a bare button still takes the tap";
                for (ControlState state : {kControlStateNormal, kControlStateHighlighted, kControlStateDisabled}) {
                    Scale9Sprite* back = name->getButton()->getBackgroundSpriteForState(state);
                    // One comparison serves both passes: without the frame both sides are null,
                    // and with it the button must hold the very same frame object.
                    EXPECT_EQ(back ? back->getSpriteFrame() : nullptr, frame) << piece << " " << i;
                }
            }
        win->removeFromParentAndCleanup(true);
    }
}

TEST_F(PartyChatWindowsTest, ATappedNameBecomesTheTargetAndSendingGoesToItOrToEveryone) {
    PartyMsgHistoryWin* win = open(history.get());
    ASSERT_NE(win, nullptr);
    step(0.25f, 2);  // the opening animation makes the edit box and silences the music
    ASSERT_NE(win->getEditBox(), nullptr);
    EXPECT_EQ(win->getEditBox()->getMaxLength(), 140);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);

    win->getEditBox()->setText("");
    win->on_btn_Send();
    EXPECT_TRUE(sent.empty());  // an empty text is not sent
    win->on_btn_Target();       // no name chosen yet: still everyone
    // This text is sent while the target is still everyone, so it is recorded with id -1. Sending
    // also empties the edit box.
    win->getEditBox()->setText("一");
    win->on_btn_Send();
    EXPECT_EQ(win->getEditBox()->getText(), "");

    watch("party_select_chat_target");
    // Row 2 is the oldest record, so its sender is 501. The tap posts the choice and also changes
    // the window's own target.
    dynamic_cast<PartyChatTargetButton*>(row(win, 2, 2))->on_btn_touch();  // "甲"
    ASSERT_EQ(posts().size(), 1u);
    auto* chosen = dynamic_cast<Dictionary*>(posts()[0].object);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->valueForKey("id")->getString(), "501");
    EXPECT_EQ(chosen->valueForKey("name")->getString(), "甲");
    EXPECT_EQ(win->getTargetId(), 501);
    EXPECT_FALSE(win->isToEveryone());
    EXPECT_EQ(win->getTargetButton()->getTitleForState(kControlStateNormal), "甲");
    win->getEditBox()->setText("二");
    win->on_btn_Send();
    win->on_btn_Target();  // back to everyone
    EXPECT_EQ(win->getTargetButton()->getTitleForState(kControlStateNormal), "所有人");
    win->getEditBox()->setText("三");
    win->on_btn_Send();
    // Tapping the receiver "所有人" carries id -1, so it leads back to everyone just as the target
    // button does.
    dynamic_cast<PartyChatTargetButton*>(row(win, 4, 2))->on_btn_touch();  // the row's "所有人"
    EXPECT_EQ(win->getTargetId(), -1);
    EXPECT_TRUE(win->isToEveryone());
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::string>>{{-1, "一"}, {501, "二"}, {-1, "三"}}));

    // The window is looked for only after the steps, once the closing animation has had its time.
    // Each callback must have come exactly once, and the music must be back.
    win->on_btn_MoveBack();
    step(0.25f, 2);
    EXPECT_EQ(hud->getChildByTag(PartyMsgHistoryWin::kTag), nullptr);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(PartyChatWindowsTest, AVoiceShowsItsWholeSecondsPlaysOnceAndEndsAfterNineteenTicks) {
    PartyMsgHistoryWin* win = open(history.get());
    ASSERT_NE(win, nullptr);
    auto* cell = dynamic_cast<PartyMsgHistoryVoiceCell*>(row(win, 6, 0));
    ASSERT_NE(cell, nullptr);
    // The fraction is cut off, not rounded: 3.7 seconds show as 3.
    EXPECT_EQ(cell->getTextLabel()->getString(), "3秒");
    const std::string path = files.writable() + "5021700000000.amr";
    ASSERT_EQ(PartyMsgHistoryVoiceCell::voicePath("5021700000000"), path);

    Node* avatar = Node::create();
    scene()->addChild(avatar);
    PartyVoiceChatFrame* bubble = PartyVoiceChatFrame::show(avatar, "5021700000000", 3.7f, true);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(avatar->getChildByTag(10202), bubble);
    EXPECT_EQ(bubble->getZOrder(), 9998);
    EXPECT_EQ(bubble->getButton()->getTitleForState(kControlStateNormal), "3 秒");

    watch("party_stop_voice");
    cell->on_btn_VoiceChat();
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_EQ(effectCount(path), 1);
    step(PartyMsgHistoryVoiceCell::kTick, 10);
    // The second press comes after 10 ticks. The countdown still ends on tick 19 (10 + 8 + 1); had
    // the press restarted it, it would have run on to tick 29.
    cell->on_btn_VoiceChat();  // again while playing: the sound restarts, the countdown goes on
    EXPECT_EQ(effectCount(path), 2);
    step(PartyMsgHistoryVoiceCell::kTick, 8);
    EXPECT_TRUE(cell->isCountingDown());
    step(PartyMsgHistoryVoiceCell::kTick);
    EXPECT_FALSE(cell->isCountingDown());
    // At its end the countdown returns to the full length, ready for another playback.
    EXPECT_FLOAT_EQ(cell->getSecondsLeft(), 3.7f);

    // The bubble silences the music, plays once, then goes away with the music back.
    bubble->on_btn_VoiceButton();
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(cell->getAnimationManager()->getRunningSequenceName(), "Default Timeline");  // the other voice rests
    step(PartyVoiceChatFrame::kTick, 18);
    EXPECT_EQ(avatar->getChildByTag(10202), bubble);
    // The nineteenth tick takes the bubble off the avatar, so from here on its pointer must not be
    // used; the test asks the avatar by tag instead.
    step(PartyVoiceChatFrame::kTick);
    EXPECT_EQ(avatar->getChildByTag(10202), nullptr);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
}
