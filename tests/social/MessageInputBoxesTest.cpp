// The three message input boxes over the test game server: their length limits, the label that holds the
// text between edits, what each sends by type, the empty-text refusals and the hub's broadcast-open flag.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "social/HintLeaveMessageWin.h"
#include "social/Neighbor.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewExchange.h"
#include "support/MainScreenSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// Appends whole pieces, so the count is in characters even where one character takes several
// bytes: repeat("字", 40) is 40 characters and 120 bytes in UTF-8. Zero or fewer times gives an
// empty string.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Opens the boxes through the hub and then looks them up in the scene tree, so the tests work on
// the box that is really on screen. The lookups return null when no box is there, which is why the
// tests assert on the pointer before using it.
class MessageInputBoxesTest : public MainScreenSession {
protected:
    // The base session must be up before the friend is made. The id 20001 is the value the send
    // test expects in the "id" field of a message.
    void SetUp() override {
        MainScreenSession::SetUp();
        buddy = engine::adopt(new Neighbor());
        buddy->id = 20001;
        buddy->nickName = "阿杰";
    }

    // The boxes as the hub's openers put them on screen.
    static UISeneMessageBoxLayer* messageBox() {
        // Message boxes are looked for under the hub's gameScene, while the redeem box and the
        // notices are looked for under the running scene. The last match is taken.
        std::vector<UISeneMessageBoxLayer*> all = childrenOf<UISeneMessageBoxLayer>(Global::instance()->gameScene);
        return all.empty() ? nullptr : all.back();
    }
    static ViewExchange* exchangeBox() {
        std::vector<ViewExchange*> all = childrenOf<ViewExchange>(director()->getRunningScene());
        return all.empty() ? nullptr : all.back();
    }
    // Type 1 needs a friend to write to and goes through the friend opener; types 2 and 3 are
    // handed on to the broadcast opener. Both paths end in the same class, so one lookup serves
    // all three.
    UISeneMessageBoxLayer* openMessageBox(int type) {
        if (type == 1) {
            Global::sendMsgToFriends(buddy.get());
        } else {
            Global::openBroadcastForSuperView(Global::instance()->gameScene, type, 77);
        }
        step(0);
        return messageBox();
    }
    HintLeaveMessageWin* openLeaveMessage() {
        // The cast gives null if the layout yields nothing or another class. The friend is set
        // only on a real box, and the caller is left to check the result.
        auto* box = dynamic_cast<HintLeaveMessageWin*>(
            Global::openSubUI("hint_LeaveMessage.ccbi", "HintBoxLeaveMessageLayer", HintLeaveMessageWinLoader::loader(),
                              director()->getRunningScene()));
        if (box) box->setNeighbor(buddy.get());
        step(0);
        return box;
    }
    // Types the text into the box as a player would: a touch begins the editing, the return key ends it.
    static void type(engine::EditBox* box, const std::string& text) {
        // A fatal assertion leaves this helper only, not the test that called it, so the test goes
        // on to its own expectations after a failure here. These macros also need the function to
        // return void.
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->beginEditing());
        ASSERT_TRUE(engine::InputDriver::typeText(text));
        ASSERT_TRUE(engine::InputDriver::pressReturn());
    }
    // The notice boxes on the running scene (the club's), oldest first.
    static std::vector<MsgBoxWin*> notices() { return childrenOf<MsgBoxWin>(director()->getRunningScene()); }
    // A missing sprite or a frame name absent from the cache counts as not shown, so a sheet that
    // was not loaded fails the check instead of passing it.
    static bool titleShows(engine::Sprite* sprite, const char* frame) {
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }

    // Keeps the friend alive for the whole test, because the boxes are given the raw pointer.
    engine::RefPtr<Neighbor> buddy;
};

TEST_F(MessageInputBoxesTest, TheNewerBoxesTakeFortyCharactersAndTheOlderSixteen) {
    // 45 characters exceed both limits, so one text shows both cuts: 40 remain in the newer boxes
    // and 16 in the older one. With a character of three bytes, the result also shows that the
    // limit counts characters and not bytes.
    const std::string text = repeat("字", 45);
    {
        UISeneMessageBoxLayer* box = openMessageBox(1);
        ASSERT_NE(box, nullptr);
        type(box->getEditBox(), text);
        // Between edits the label holds the text and the box is empty.
        EXPECT_EQ(box->getTextLabel()->getString(), repeat("字", 40));
        EXPECT_EQ(box->getEditBox()->getText(), "");
        // Editing again brings the text back into the box, without its placeholder.
        ASSERT_TRUE(box->getEditBox()->beginEditing());
        EXPECT_EQ(box->getEditBox()->getText(), repeat("字", 40));
        EXPECT_EQ(box->getTextLabel()->getString(), "");
        EXPECT_EQ(box->getEditBox()->getPlaceHolder(), "");
        // Ends the second edit before the box is cancelled, so that no editing is left open when
        // the next box starts its own.
        ASSERT_TRUE(engine::InputDriver::pressReturn());
        box->onCancelBtnClicked(nullptr, kControlEventTouchUpInside);
    }
    {
        Global::openExChangeBroadcast();
        ViewExchange* box = exchangeBox();
        ASSERT_NE(box, nullptr);
        type(box->getEditBox(), text);
        EXPECT_EQ(box->getTextLabel()->getString(), repeat("字", 40));
        box->onCancelBtnClicked(nullptr, kControlEventTouchUpInside);
    }
    {
        HintLeaveMessageWin* box = openLeaveMessage();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getEditBox()->getText(), "");
        ASSERT_TRUE(box->getEditBox()->beginEditing());
        EXPECT_FALSE(box->getMessageLabel()->isVisible());  // the label is the placeholder
        ASSERT_TRUE(engine::InputDriver::typeText(text));
        ASSERT_TRUE(engine::InputDriver::pressReturn());
        // The older box keeps its text in the edit box itself, so the result is read there and not
        // from a label: 45 characters typed, 16 kept.
        EXPECT_EQ(box->getEditBox()->getText(), repeat("字", 16));
        EXPECT_FALSE(box->getMessageLabel()->isVisible());
        // Empties the box directly, so the edit that follows begins and ends without text and the
        // end of editing has to decide on the label again.
        box->getEditBox()->setText("");
        ASSERT_TRUE(box->getEditBox()->beginEditing());
        ASSERT_TRUE(engine::InputDriver::pressReturn());
        EXPECT_TRUE(box->getMessageLabel()->isVisible());  // nothing typed: the label shows again
        box->on_btn_Cancel(nullptr, kControlEventTouchUpInside);
    }
}

TEST_F(MessageInputBoxesTest, EachTypeShowsItsTitleAndTheCodeBoxItsPlaceholderAndButton) {
    struct Case {
        int type;
        const char* title;
        const char* placeholder;
    };
    // Types 1 and 3 share a placeholder and differ by title, so the title check is what tells them
    // apart. Type 2 alone has its own placeholder and button pictures.
    const Case cases[] = {
        {1, "xlb_007.png", "输入信息"}, {2, "xlb_013.png", "请输入兑换码"}, {3, "xlb_033.png", "输入信息"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        UISeneMessageBoxLayer* box = openMessageBox(c.type);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getType(), c.type);
        EXPECT_TRUE(titleShows(box->getTitle(), c.title));
        EXPECT_EQ(box->getEditBox()->getPlaceHolder(), c.placeholder);
        EXPECT_EQ(box->getZOrder(), 100000);
        if (c.type == 2) {
            EXPECT_TRUE(shows(box->getSendButton(), "xlb_011.png", engine::kControlStateNormal));
            EXPECT_TRUE(shows(box->getSendButton(), "xlb_012.png", engine::kControlStateHighlighted));
            EXPECT_TRUE(shows(box->getSendButton(), "xlb_012.png", engine::kControlStateDisabled));
        }
        box->onCancelBtnClicked(nullptr, kControlEventTouchUpInside);
    }
    Global::openExChangeBroadcast();
    ViewExchange* exchange = exchangeBox();
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(titleShows(exchange->getTitle(), "img_Exchange.png"));
    EXPECT_EQ(exchange->getEditBox()->getPlaceHolder(), "请输入兑换码");
    // Changing the type of a box that is already open must swap its title at once; no step runs
    // between the call and the check.
    exchange->setType(1);
    EXPECT_TRUE(titleShows(exchange->getTitle(), "img_Message.png"));
    exchange->onCancelBtnClicked(nullptr, kControlEventTouchUpInside);
}

TEST_F(MessageInputBoxesTest, EachBoxSendsByItsTypeAndRefusesAnEmptyCodeOrHorn) {
    struct Case {
        const char* name;
        // The three boxes are different classes, so the opener returns their common base and the
        // loop casts it back to find the right edit box and send handler.
        std::function<engine::Node*()> open;  // the box, on screen
        std::string text;
        const char* request;  // sent, or null
        std::vector<std::pair<const char*, std::string>> fields;
        const char* notice;  // the notice box shown, or null
        bool stays;
        bool flagAfter;  // the hub's broadcast-open flag once it is done
    };
    // Empty text is handled by kind. A friend message is sent with an empty "msg", while a code or
    // horn is refused with a notice and no request. After a refusal types 2 and 3 stay open with
    // the flag still true; the redeem box closes and the flag is false.
    const Case cases[] = {
        {"message",
         [&] { return openMessageBox(1); },
         "你好",
         "liuyan",
         {{"id", "20001"}, {"msg", "你好"}},
         nullptr,
         false,
         false},
        {"empty message",
         [&] { return openMessageBox(1); },
         "",
         "liuyan",
         {{"id", "20001"}, {"msg", ""}},
         nullptr,
         false,
         false},
        {"code",
         [&] { return openMessageBox(2); },
         "GIFT2024",
         "exchange",
         {{"code", "GIFT2024"}},
         nullptr,
         false,
         false},
        {"empty code", [&] { return openMessageBox(2); }, "", nullptr, {}, "兑换码不能为空", true, true},
        {"empty horn", [&] { return openMessageBox(3); }, "", nullptr, {}, "用了小喇叭至少说点什么吧！", true, true},
        {"exchange code",
         [&] {
             Global::openExChangeBroadcast();
             return exchangeBox();
         },
         "GIFT2024",
         "exchange",
         {{"code", "GIFT2024"}},
         nullptr,
         false,
         false},
        // The redeem box goes before its notice, so the notice is not hidden under it.
        {"empty exchange code",
         [&] {
             Global::openExChangeBroadcast();
             return exchangeBox();
         },
         "",
         nullptr,
         {},
         "兑换码不能为空",
         false,
         false},
        // The older box sends an empty message too and leaves the flag alone.
        {"older message",
         [&] {
             Global::instance()->broadcastOpen = true;
             return openLeaveMessage();
         },
         "",
         "liuyan",
         {{"id", "20001"}, {"msg", ""}},
         nullptr,
         false,
         true},
        {"older typed message",
         [&] { return openLeaveMessage(); },
         "晚安",
         "liuyan",
         {{"id", "20001"}, {"msg", "晚安"}},
         nullptr,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the box opens, because a refused code leaves the flag true and would leak
        // into the next case. The "older message" case sets it again inside its opener, after this
        // line, to show that the older box does not clear it.
        Global::instance()->broadcastOpen = false;
        engine::Node* box = c.open();
        ASSERT_NE(box, nullptr);
        // Sending may take the box off the scene. This reference keeps it alive, so its parent can
        // still be asked for in the observer and in the checks after the press.
        engine::RefPtr<engine::Node> held(box);
        auto* newer = dynamic_cast<UISeneMessageBoxLayer*>(box);
        auto* exchange = dynamic_cast<ViewExchange*>(box);
        auto* older = dynamic_cast<HintLeaveMessageWin*>(box);
        // For empty text no edit is begun at all, so the box is sent just as it was opened.
        if (!c.text.empty())
            type(newer ? newer->getEditBox() : exchange ? exchange->getEditBox() : older->getEditBox(), c.text);
        // The server's record carries over from case to case, so the checks compare with counts
        // taken before the press. Where no request is expected, "liuyan" is counted here and
        // "exchange" on the next line, and neither may grow.
        const std::size_t before = server.requestsNamed(c.request ? c.request : "liuyan").size();
        const std::size_t exchangesBefore = server.requestsNamed("exchange").size();
        const unsigned boxesBefore = static_cast<unsigned>(notices().size());
        // Whether the box was still on screen when the notice entered.
        bool boxShownAtNotice = false;
        struct Watcher : engine::Ref {
        } watcher;
        // The watcher serves as the key under which the observer is registered. The callback
        // refers to locals of this pass, so it has to be removed before the pass ends.
        engine::NotificationCenter::getInstance()->addObserver(
            &watcher, "TipOnEnter", [&](engine::Ref*) { boxShownAtNotice = box->getParent() != nullptr; });
        sentBy([&] {
            if (newer) newer->onSendBtnClicked(nullptr, kControlEventTouchUpInside);
            if (exchange) exchange->onSendBtnClicked(nullptr, kControlEventTouchUpInside);
            if (older) older->on_btn_Send(nullptr, kControlEventTouchUpInside);
        });
        if (c.request) {
            const auto sent = server.requestsNamed(c.request);
            // Exactly one new request must have gone out, which makes the last one in the list the
            // one whose fields are compared.
            ASSERT_EQ(sent.size(), before + 1);
            for (const auto& [key, value] : c.fields) EXPECT_EQ(sent.back().params()[key], value) << key;
        } else {
            EXPECT_EQ(server.requestsNamed("liuyan").size(), before);
            EXPECT_EQ(server.requestsNamed("exchange").size(), exchangesBefore);
        }
        if (c.notice) {
            ASSERT_GT(notices().size(), boxesBefore);
            EXPECT_EQ(textOf(notices().back()), c.notice);
            // Checks the order and not just the outcome: a refused type 2 or 3 box is still on
            // screen when its notice enters, while the redeem box has already left its parent.
            EXPECT_EQ(boxShownAtNotice, c.stays);
        }
        engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);
        EXPECT_EQ(box->getParent() != nullptr, c.stays);
        EXPECT_EQ(Global::instance()->broadcastOpen, c.flagAfter);
        // A refused box is still on screen here and has to go, as do the notices, so that the next
        // case starts clear. The notices come as a separate list, so removing them does not
        // disturb the loop.
        if (box->getParent()) box->removeFromParent();
        for (MsgBoxWin* shown : notices()) shown->removeFromParent();
        step(0);
    }
}

}  // namespace
