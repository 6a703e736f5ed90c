// The horn broadcast window over the own club and the test game server: the kind radio buttons, the empty-text
// notice that hides the edit box, and a sent broadcast that scrolls as the player's own marquee.
#include <gtest/gtest.h>

#include <string>

#include "club/GameScene.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/Global.h"
#include "social/ScrollLabelTTF.h"
#include "social/UIBroadcastLayer.h"
#include "support/PlayerSession.h"

namespace {

using engine::kControlEventTouchUpInside;

// Logs in for each test, so every window opens over a real club scene and its requests reach the
// test server. A fatal failure in SetUp keeps the test body from running with a null club.
class HornWindowTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
        club = dynamic_cast<GameScene*>(director()->getRunningScene());
        ASSERT_NE(club, nullptr);
    }
    // The window as the club's horn button opens it.
    UIBroadcastLayer* open() {
        Global::openBroadcast();
        UIBroadcastLayer* found = nullptr;
        // Keeps the last match among the club's children, and null if the window was not added.
        for (engine::Node* child : club->getChildren())
            if (auto* w = dynamic_cast<UIBroadcastLayer*>(child)) found = w;
        // An ASSERT cannot be used in a function that returns a value, so callers have to check
        // the returned pointer themselves.
        EXPECT_NE(found, nullptr);
        EXPECT_TRUE(Global::instance()->broadcastOpen);
        return found;
    }
    // Types through the input driver, so the box applies its own length limit, and Return ends the
    // editing. A failed ASSERT leaves only this helper; the calling test goes on.
    static void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->beginEditing());
        ASSERT_TRUE(engine::InputDriver::typeText(text));
        ASSERT_TRUE(engine::InputDriver::pressReturn());
    }
    static engine::ControlButton* kindButton(UIBroadcastLayer* window, const char* title) {
        return findButton(window, title);
    }

    GameScene* club = nullptr;
};

TEST_F(HornWindowTest, TheKindButtonsMarkOneKindAndAnEmptyTextOnlyGetsTheNotice) {
    UIBroadcastLayer* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getType(), 0);
    EXPECT_EQ(window->getMsgType(), 0);
    engine::ControlButton* normal = kindButton(window, "普通喇叭");
    ASSERT_NE(normal, nullptr);
    // The mark is held statically, not per window, so it is asked of the class.
    EXPECT_EQ(UIBroadcastLayer::markedButton(), normal);
    EXPECT_EQ(window->getEditBox()->getMaxLength(), 40);
    EXPECT_EQ(window->getEditBox()->getPlaceHolder(), "输入信息");

    struct Press {
        const char* title;
        int kind;
    };
    // Each press moves to a kind other than the current one, and the last returns to 0, so normal
    // is also proved to be selectable and not just the starting value.
    for (const Press p : {Press{"爱心喇叭", 1}, Press{"帝王喇叭", 4}, Press{"生日喇叭", 2}, Press{"普通喇叭", 0}}) {
        engine::ControlButton* button = kindButton(window, p.title);
        ASSERT_NE(button, nullptr) << p.title;
        button->sendActionsForControlEvents(kControlEventTouchUpInside);
        EXPECT_EQ(window->getMsgType(), p.kind) << p.title;
        EXPECT_EQ(UIBroadcastLayer::markedButton(), button) << p.title;
    }

    // Nothing typed: the notice, the window stays and its edit box hides while the notice shows.
    const std::size_t before = server.requestCount();
    window->onSendBtnClicked(nullptr, kControlEventTouchUpInside);
    // Runs a frame without letting time pass, before the notice is looked for.
    step(0);
    MsgBoxWin* notice = nullptr;
    for (engine::Node* child : club->getChildren())
        if (auto* box = dynamic_cast<MsgBoxWin*>(child)) notice = box;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(textOf(notice), "用了小喇叭至少说点什么吧！");
    EXPECT_FALSE(window->getEditBox()->isVisible());
    EXPECT_EQ(window->getParent(), club);
    EXPECT_TRUE(Global::instance()->broadcastOpen);
    // Takes the notice away directly instead of pressing its button; the edit box must come back
    // however the notice goes.
    notice->removeFromParentAndCleanup(true);
    step(0);
    EXPECT_TRUE(window->getEditBox()->isVisible());
    EXPECT_EQ(server.requestCount(), before);

    // The box keeps at most 40 characters.
    type(window->getEditBox(), std::string(41, 'a'));
    EXPECT_EQ(window->getMessageLabel()->getString(), std::string(40, 'a'));
    window->onCancelBtnClicked(nullptr, kControlEventTouchUpInside);
    EXPECT_FALSE(Global::instance()->broadcastOpen);
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(HornWindowTest, ASentBroadcastScrollsAsTheOwnMarqueeWithoutAJoinButton) {
    Global::instance()->ownPlayer.vip = 2;
    // The sent text and the marquee both start with this name, so it is read from the player
    // instead of being written into the expectations.
    const std::string nickname = Global::instance()->ownPlayer.nickname;
    UIBroadcastLayer* window = open();
    ASSERT_NE(window, nullptr);
    type(window->getEditBox(), "今晚派对不见不散");
    EXPECT_EQ(window->getMessageLabel()->getString(), "今晚派对不见不散");
    kindButton(window, "帝王喇叭")->sendActionsForControlEvents(kControlEventTouchUpInside);
    // The answer must be in place before the send, which exchange then follows through to its
    // reply.
    server.script("broadcast", R"({"ret":"0"})");
    EXPECT_TRUE(exchange([&] { window->onSendBtnClicked(nullptr, kControlEventTouchUpInside); }));
    EXPECT_FALSE(Global::instance()->broadcastOpen);
    const auto sent = server.requestsNamed("broadcast");
    ASSERT_EQ(sent.size(), 1u);
    // The window puts the nickname and 说: in front of the typed text before sending, so the server
    // receives the finished line.
    EXPECT_EQ(sent[0].params()["msg"], nickname + "说:今晚派对不见不散");
    EXPECT_EQ(sent[0].params()["msgType"], "4");
    // Only a party horn has a party to name; for the king horn the field is still sent, but empty.
    EXPECT_EQ(sent[0].params()["addInfo"], "");

    ScrollLabelTTF* shown = nullptr;
    // The queue looks for new broadcasts once a second, so three one-second steps leave room for a
    // check that has just passed.
    for (int second = 0; second < 3 && !shown; ++second) {
        director()->step(1.0f);
        shown = dynamic_cast<ScrollLabelTTF*>(club->getChildByTag(1122));
    }
    ASSERT_NE(shown, nullptr) << "no horn marquee over the club";
    EXPECT_EQ(shown->getTextLabel()->getString(), nickname + "说:今晚派对不见不散");
    EXPECT_EQ(shown->getPartyButton(), nullptr);
    const float start = shown->getTextLabel()->getPositionX();
    for (int i = 0; i < 10; ++i) director()->step(0.03f);
    // Compares positions instead of expecting a distance, so the check holds at whatever scale the
    // club runs.
    EXPECT_LT(shown->getTextLabel()->getPositionX(), start);
}

}  // namespace

// The window lies at z 100000 and is modal; love then king leaves only king marked; with the kind untouched and
// a text of spaces only, the broadcast goes out as kind 0.
TEST_F(HornWindowTest, AnUntouchedKindSendsNormalAndTheMarkMovesBetweenTheRadioFrames) {
    UIBroadcastLayer* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getZOrder(), 100000);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(touches->getPriority(window), 1);
    EXPECT_TRUE(touches->swallows(window));
    // Passing null shows that the window claims a touch without looking at where it lies, which is
    // what keeps touches from the club beneath.
    EXPECT_TRUE(window->ccTouchBegan(nullptr, nullptr));
    EXPECT_TRUE(window->getEditBox()->getFontColor() == engine::Color3B(200, 200, 200));

    // Compares the frame on the button's normal background with the cached one of that name. A
    // missing background or frame counts as not shown instead of crashing.
    auto shows = [](engine::ControlButton* button, const char* frame) {
        engine::Scale9Sprite* back = button->getBackgroundSpriteForState(engine::kControlStateNormal);
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
        return back && wanted && back->getSpriteFrame() && back->getSpriteFrame()->isSameAs(wanted);
    };
    engine::ControlButton* normal = kindButton(window, "普通喇叭");
    engine::ControlButton* love = kindButton(window, "爱心喇叭");
    engine::ControlButton* king = kindButton(window, "帝王喇叭");
    ASSERT_TRUE(normal && love && king);
    EXPECT_TRUE(shows(normal, "img_Radio_Selected.png"));
    // Goes from love to king without passing through normal, so a mark that was set but not
    // cleared would leave two buttons selected.
    love->sendActionsForControlEvents(kControlEventTouchUpInside);
    king->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_TRUE(shows(normal, "img_Radio_Frame.png"));
    EXPECT_TRUE(shows(love, "img_Radio_Frame.png"));
    EXPECT_TRUE(shows(king, "img_Radio_Selected.png"));
    EXPECT_EQ(window->getMsgType(), 4);
    // Closed while king is marked, so the next window proves that neither the kind nor the mark
    // carries over.
    window->onCancelBtnClicked(nullptr, kControlEventTouchUpInside);

    window = open();
    ASSERT_NE(window, nullptr);
    // Spaces count as text: they get past the empty-text notice and are sent untrimmed.
    type(window->getEditBox(), "   ");
    const std::string nickname = Global::instance()->ownPlayer.nickname;
    server.script("broadcast", R"({"ret":"0"})");
    EXPECT_TRUE(exchange([&] { window->onSendBtnClicked(nullptr, kControlEventTouchUpInside); }));
    const auto sent = server.requestsNamed("broadcast");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params()["msg"], nickname + "说:   ");
    EXPECT_EQ(sent[0].params()["msgType"], "0");
}

// Only a window of type 0 sends; any other type closes without a request.
TEST_F(HornWindowTest, AWindowOfAnotherTypeClosesWithoutSending) {
    for (int windowType : {0, 1}) {
        SCOPED_TRACE(windowType);
        UIBroadcastLayer* window = open();
        ASSERT_NE(window, nullptr);
        window->setType(windowType);
        type(window->getEditBox(), "喇叭");
        // Requests pile up over both rounds. In the second the count is already 1 and must stay 1,
        // so only the difference tells whether this window sent anything.
        const std::size_t before = server.requestsNamed("broadcast").size();
        server.script("broadcast", R"({"ret":"0"})");
        // The result is not checked, because with type 1 there is no request to wait for.
        sentBy([&] { window->onSendBtnClicked(nullptr, kControlEventTouchUpInside); });
        EXPECT_FALSE(Global::instance()->broadcastOpen);
        EXPECT_EQ(server.requestsNamed("broadcast").size(), before + (windowType == 0 ? 1 : 0));
    }
}
