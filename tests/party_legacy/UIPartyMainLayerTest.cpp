// The older party overlay read from "paidui.ccbi": number and time formats, the heat bar with the director stepped, the send target and press-to-talk's tick limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "party/PartyPlayerObject.h"
#include "party_legacy/LegacyPartyHub.h"
#include "party_legacy/PartyInfoObject.h"
#include "party_legacy/UIPartyMainLayer.h"
#include "platform/PlatformChannel.h"
#include "social/ScrollLabelCommand.h"
#include "support/HubTest.h"
#include "support/ReplyDict.h"

namespace {

// Stands for the hub: records what the overlay asks of it.
struct FakeHub : LegacyPartyHub {
    // The RefPtr keeps the array alive while getPlayersAry hands out the bare pointer, so a player
    // a test adds is in the same array the overlay gets.
    engine::RefPtr<engine::Array> players{engine::Array::create()};
    std::vector<std::string> calls;
    engine::Array* getPlayersAry() const override { return players.get(); }
    // Text and uid go into one string, so a single comparison of calls checks wording, target and
    // order.
    void sendMessage(const std::string& text, int uid) override {
        calls.push_back(text + " to " + std::to_string(uid));
    }
    void sendSpeech() override { calls.push_back("speech"); }
    bool goHome() override { return true; }
    bool goOther() override { return true; }
    void closeGiveUI() override {}
    int getPartyId() const override { return 7301; }
};

class UIPartyMainLayerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        LegacyPartyHub::setCurrent(&hub);
        overlay = dynamic_cast<UIPartyMainLayer*>(Global::openSubUI(
            UIPartyMainLayer::kLayoutFile, UIPartyMainLayer::kClassName, UIPartyMainLayerLoader::loader(), scene()));
        ASSERT_NE(overlay, nullptr);
        step(0);
    }
    void TearDown() override {
        // hub is a member of this fixture, so the static pointer to it is cleared before it is
        // destroyed.
        LegacyPartyHub::setCurrent(nullptr);
        HubTest::TearDown();
    }
    void stepFor(float seconds, float dt = 0.05f) {
        // The slack of 0.0001 absorbs the rounding of the summed floats: 0.6 s at 0.05 s takes 12
        // steps, where a sum just below 0.6 would otherwise add a thirteenth.
        for (float t = 0; t < seconds - 1e-4f; t += dt) director()->step(dt);
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) director()->step(UIPartyMainLayer::kTick);
    }
    int platformCount(const std::string& name) const {
        int n = 0;
        for (const platform::PlatformMessage& m : platform::sentMessages()) n += m.name == name;
        return n;
    }
    engine::ControlButton* recordButton() const {
        return dynamic_cast<engine::ControlButton*>(findByHandler(overlay, "按住说话"));
    }
    // Compares the title of the normal state, depth first with a parent before its children, and
    // returns the first hit or null. An empty title matches the first button whose title is empty.
    static engine::Node* findByHandler(engine::Node* node, const std::string& title) {
        if (auto* b = dynamic_cast<engine::ControlButton*>(node);
            b && b->getTitleForState(engine::kControlStateNormal) == title)
            return b;
        for (engine::Node* child : node->getChildren())
            if (engine::Node* found = findByHandler(child, title)) return found;
        return nullptr;
    }

    FakeHub hub;
    UIPartyMainLayer* overlay = nullptr;
};

}  // namespace

TEST(UIPartyMainLayerFormats, NumbersLevelsAndTimes) {
    // Up to 99999 the value prints in full; from 100000 it is counted in units of 万 (10000) and
    // the rest is dropped: 123456 / 10000 gives 12.
    const std::pair<int, const char*> resources[] = {{0, "0"}, {99999, "99999"}, {100000, "10万"}, {123456, "12万"}};
    for (const auto& [value, text] : resources) EXPECT_EQ(UIPartyMainLayer::resourceText(value), text) << value;
    struct Heat {
        int heat;
        const char* level;
        float percent;
    };
    // A level is 500 heat and the percentage is what is left over: 1700 is 3 levels and 200, and
    // 200 / 500 is 40 percent. The label is capped at 99, since 60000 would otherwise be level
    // 120.
    const Heat heats[] = {{0, "LV: 00", 0},     {499, "LV: 00", 99.8f},   {500, "LV: 01", 0},
                          {1700, "LV: 03", 40}, {49999, "LV: 99", 99.8f}, {60000, "LV: 99", 0}};
    for (const Heat& h : heats) {
        EXPECT_EQ(UIPartyMainLayer::levelText(h.heat), h.level) << h.heat;
        EXPECT_NEAR(UIPartyMainLayer::heatPercent(h.heat), h.percent, 1e-3) << h.heat;
    }
    // Ten hours, 36000 s, is the last value shown as a clock; one second more gives the infinity
    // sign, and 0 or less gives no text.
    const std::pair<long long, const char*> times[] = {
        {36000, "10:00:00"}, {36001, "∞"}, {59, "00:00:59"}, {0, ""}, {-5, ""}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(UIPartyMainLayer::remainingText(seconds), text) << seconds;
    // 600 is level 1 and 1700 is level 3, so two passes. A start still at level 0 (400 or 0) and a
    // falling value give none.
    const std::pair<std::pair<int, int>, int> ups[] = {
        {{600, 1700}, 2}, {{400, 1700}, 0}, {{0, 1700}, 0}, {{1700, 600}, 0}};
    for (const auto& [range, n] : ups) EXPECT_EQ(UIPartyMainLayer::levelUps(range.first, range.second), n);
}

// The bar plays its full passes first, then settles; the level label changes at once.
TEST_F(UIPartyMainLayerTest, TheHeatBarPlaysItsLevelUpsThenSettles) {
    // 600 heat is one level and 100 of the next 500, hence the 20 percent expected once the bar
    // has moved.
    auto* info =
        PartyInfoObject::createWith(replyDict({{"name", "周末派对"}, {"cn", "老板"}, {"hot", "600"}, {"mic", "1"}}));
    overlay->setPartyInfo(info);
    ASSERT_NE(overlay->heatBar(), nullptr);
    stepFor(0.6f);
    EXPECT_NEAR(overlay->heatBar()->getPercentage(), 20, 0.5);
    EXPECT_NE(findLabel(overlay, "周末派对"), nullptr);
    EXPECT_NE(findLabel(overlay, "LV: 01"), nullptr);

    overlay->updateHotValue(1700);
    EXPECT_NE(findLabel(overlay, "LV: 03"), nullptr);
    // A pass takes 0.5 s, so after 0.75 s the first is over and the second has run for 0.25 s.
    stepFor(0.75f);
    EXPECT_NEAR(overlay->heatBar()->getPercentage(), 50, 3) << "halfway through the second full pass";
    // This makes 1.6 s in all: 1 s for the two passes, and 0.6 s for the run up to 40.
    stepFor(0.85f);
    EXPECT_NEAR(overlay->heatBar()->getPercentage(), 40, 0.5);
    // The divisor is 101, not 100, so even a full bar would put the marker at 100/101 of the
    // width, just inside the right edge.
    const float hotWidth = overlay->heatMarker()->getParent()->getContentSize().width;
    EXPECT_NEAR(overlay->heatMarker()->getPosition().x, hotWidth * 40 / 101, 0.5);

    // A first value of 400 shows no pass: 400 to 1700 settles within half a second.
    overlay->updateHotValue(300);
    stepFor(0.6f);
    // 300 is level 0, so no pass is played and the bar goes straight from 60 to 40; with passes it
    // would still be in the second one after 0.55 s.
    overlay->updateHotValue(1700);
    stepFor(0.55f);
    EXPECT_NEAR(overlay->heatBar()->getPercentage(), 40, 0.5);
}

// Going home empties the horn queue and closes the chat and the member list; the button is pressed once.
TEST_F(UIPartyMainLayerTest, GoingHomeClosesTheRoomsWindowsAndItsHorns) {
    ScrollLabelCommand::create()->addLabel("派对喇叭", 3, "7301", false);
    overlay->onMemberButtonClicked();
    ASSERT_NE(overlay->getChildByTag(UIPartyMainLayer::kMemberListTag), nullptr);
    engine::RefPtr<engine::ControlButton> button(engine::ControlButton::create());
    overlay->onGoHomeButtonClicked(button.get(), engine::kControlEventTouchUpInside);
    EXPECT_TRUE(ScrollLabelCommand::create()->getLabels().empty());
    EXPECT_EQ(overlay->getChildByTag(UIPartyMainLayer::kMemberListTag), nullptr);
    EXPECT_EQ(overlay->uiOpenCount(), 0);
    EXPECT_FALSE(button->isEnabled());
}

// Title and uid are checked apart: the title comes from the hub's players, while the uid shows in
// what sendMessage receives. onChanageSayObject sets the target back to everyone, which the hub
// sees as -1.
TEST_F(UIPartyMainLayerTest, TheSendTargetFollowsTheChosenPlayer) {
    hub.players->addObject(PartyPlayerObject::create(replyDict({{"uid", "20001"}, {"name", "夜猫子"}})));
    overlay->onChanageSayObject();
    overlay->setTypedText("大家好");
    overlay->onSendMessageClicked();
    overlay->setToSayUID(20001);
    EXPECT_NE(findByHandler(overlay, "夜猫子"), nullptr);
    overlay->setTypedText("你好");
    overlay->onSendMessageClicked();
    overlay->onSendMessageClicked();  // nothing typed: nothing sent
    overlay->onChanageSayObject();
    EXPECT_NE(findByHandler(overlay, "对所有人"), nullptr);
    overlay->setToSayUID(42);  // no longer in the room: an empty title, but the message still goes there
    EXPECT_NE(findByHandler(overlay, ""), nullptr);
    overlay->setTypedText("在吗");
    overlay->onSendMessageClicked();
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"大家好 to -1", "你好 to 20001", "在吗 to 42"}));
}

// The send bar opens the keyboard on the edit box; the return key sends the typed line (at most 40
// characters) to the chosen target and puts the box back off the screen.
TEST_F(UIPartyMainLayerTest, TypingALineAndReturningSendsIt) {
    engine::EditBox* box = overlay->editBox();
    ASSERT_NE(box, nullptr);
    const engine::Point rest = box->getPosition();
    EXPECT_EQ(rest.y, -200);
    EXPECT_FALSE(box->isVisible());
    // A draft is set first: opening moves it into the box and leaves typedText empty, so typing
    // continues after it.
    overlay->setTypedText("半句");
    overlay->onOpenSend();
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(box->isVisible());
    EXPECT_NE(box->getPosition(), rest);
    EXPECT_EQ(box->getText(), "半句") << "editing takes the typed line";
    EXPECT_EQ(overlay->typedText(), "");
    // The draft's 2 characters, this one and 45 letters make 48; the limit of 40 leaves 3 and 37
    // letters. Characters count, not bytes, as each of these Chinese ones takes 3 bytes in UTF-8.
    ASSERT_TRUE(engine::InputDriver::typeText("话" + std::string(45, 'a')));
    ASSERT_TRUE(engine::InputDriver::pressReturn());
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getPosition(), rest);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getText(), "");
    ASSERT_EQ(hub.calls.size(), 1u);
    EXPECT_EQ(hub.calls[0], "半句话" + std::string(37, 'a') + " to -1");
    EXPECT_EQ(overlay->typedText(), "") << "sent lines are cleared";

    overlay->onOpenSend();
    ASSERT_TRUE(engine::InputDriver::pressReturn());  // nothing typed: nothing sent
    EXPECT_EQ(hub.calls.size(), 1u);
}

// Ticks of 0.2 s: under 10 the message is dropped; 10 or more send it and lock the button 5 s; the 21st stops it.
TEST_F(UIPartyMainLayerTest, PressToTalkKeepsItsTickLimits) {
    engine::ControlButton* button = recordButton();
    ASSERT_NE(button, nullptr);
    struct Case {
        int ticks;  // before the release; 0: held until it stops by itself
        bool sent;
    };
    const Case cases[] = {{9, false}, {10, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        hub.calls.clear();
        platform::clearSentMessages();
        overlay->onRecord(button, engine::kControlEventTouchDown);
        EXPECT_TRUE(overlay->isRecording());
        EXPECT_EQ(platformCount("micRecord"), 1);
        if (c.ticks) {
            // 9 ticks are 1.8 s and 10 are 2 s, the two sides of the shortest message that is
            // sent.
            ticks(c.ticks);
            overlay->onRecord(button, engine::kControlEventTouchUpInside);
        } else {
            ticks(20);
            EXPECT_FALSE(overlay->isCoolingDown()) << "20 ticks do not stop it";
            ticks(1);
            EXPECT_TRUE(overlay->isCoolingDown()) << "the 21st tick stops it";
            overlay->onRecord(button, engine::kControlEventTouchUpOutside);  // the later release is ignored
        }
        // One stop is expected in each case: a dropped message still ends the platform's
        // recording, and a release after the automatic stop adds no second one.
        EXPECT_EQ(platformCount("micStop"), 1);
        EXPECT_EQ(overlay->recordingLength(), 0.0f) << "the next recording measures from 0";
        EXPECT_EQ(hub.calls, c.sent ? std::vector<std::string>{"speech"} : std::vector<std::string>{});
        EXPECT_EQ(overlay->isCoolingDown(), c.sent);
        EXPECT_EQ(button->isEnabled(), !c.sent);
        if (!c.sent) continue;
        // The handler is called directly, past the disabled button, so it must itself refuse to
        // record during the lock.
        overlay->onRecord(button, engine::kControlEventTouchDown);  // locked
        EXPECT_EQ(platformCount("micRecord"), 1);
        // 4.9 s and then 0.2 s more bracket the 5 s lock; a following case can record only once it
        // has ended.
        stepFor(4.9f);
        EXPECT_FALSE(button->isEnabled());
        stepFor(0.2f);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(overlay->isCoolingDown());
        EXPECT_EQ(button->getParent()->getChildByTag(UIPartyMainLayer::kRecordTimerTag), nullptr);
    }
}
