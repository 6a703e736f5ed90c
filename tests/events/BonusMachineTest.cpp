// The bonus machine over the bundled player: its opening, the three-phase spin, the gold rule and the prize box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "events/BonusesMachineLayer.h"
#include "events/MyDialogBox.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "social/SocialLogic.h"
#include "support/FixtureFrames.h"
#include "support/PlayerSession.h"
#include "support/ReplyDict.h"

namespace {

// One frame at sixty a second. The spin checks below count ticks, and a frame with a positive time
// is one tick, so the tests step by this amount when the tick count matters.
constexpr float kFrame = 1 / 60.f;

// Fourteen prizes: item11 with counts 1 to 14, the fourth a decoration.
std::string prizes(int count = 14) {
    // The comma goes in before each entry but the first, so a count of 0 still gives a valid empty
    // list. Index 3 is the decoration and the others carry i + 1 as their count, so a prize's
    // count tells its position: count 14 sits at position 13.
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (!list.empty()) list += ",";
        list += i == 3 ? R"({"type":"3","num":"1","code":"wc01"})"
                       : R"({"type":"2","num":")" + std::to_string(i + 1) + R"(","code":"item11"})";
    }
    return R"({"ret":0,"p":[)" + list + "]}";
}

// Shared ground for the machine tests. Each one starts logged in with the club scene running,
// because open() looks for the machine among the running scene's children. The helpers drive the
// machine through its click handler and its notifications rather than through real touches.
class BonusMachineTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndLoadOwnClub());
        // The club scene takes over from the loading scene before the card is used.
        for (int i = 0; i < 600 && director()->getRunningScene() != Screens::get().clubScene(); ++i) step(kFrame);
        // The wait above gives up after 600 frames, ten seconds of game time, so this tells a
        // scene that never came from one that came early.
        ASSERT_EQ(director()->getRunningScene(), Screens::get().clubScene());
    }
    // The machine opened as the wishing card opens it.
    BonusesMachineLayer* open(int prizeCount = 14) {
        // The item is added on each opening, so tests that open the machine several times do not
        // depend on what an earlier opening left. The reply has to be scripted before the request
        // goes out.
        SocialLogic::addOwnedItem("item24", 1);
        server.script("takeApple", prizes(prizeCount));
        EXPECT_TRUE(exchange([] { SocialLogic::create()->getRandApple(); }));
        // The last layer found is taken as the one just opened. Null means no machine appeared, so
        // callers assert on the result before using it.
        auto found = childrenOf<BonusesMachineLayer>(director()->getRunningScene());
        return found.empty() ? nullptr : found.back();
    }
    // Calls the handler directly, so a disabled button does not stop the press. Tests that care
    // about the enabled state check it themselves.
    static void press(BonusesMachineLayer* m, engine::ControlButton* button) {
        m->onMenuButtonClicked(button, engine::kControlEventTouchUpInside);
    }
    // Starts a spin without a server exchange by posting the notification the machine listens to.
    // The position travels as a string under "c" and counts from 0, unlike the server's "p", which
    // counts from 1.
    static void draw(int position) {
        auto* shown = engine::Dictionary::create();
        shown->setObject(engine::String::create(std::to_string(position)), "c");
        engine::NotificationCenter::getInstance()->postNotification("BonusesMachine", shown);
    }
    // The ring's cursor frames carry the tags 100 to 113, one for each position. Exactly one may
    // be visible: none or several give -2, which matches no position and so fails the comparison
    // in the caller.
    static int shownCursor(BonusesMachineLayer* m) {
        int shown = -1, count = 0;
        for (int i = 0; i < 14; ++i)
            if (m->getMachine()->getChildByTag(100 + i)->isVisible()) shown = i, ++count;
        return count == 1 ? shown : -2;
    }
    static MyDialogBox* prizeBox(BonusesMachineLayer* m) {
        return dynamic_cast<MyDialogBox*>(m->getChildByTag(301239));
    }
    static std::string prizeName(MyDialogBox* box) {
        engine::Node* panel = box && box->getContent() ? box->getContent()->getChildByTag(123456) : nullptr;
        auto* label = panel ? dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(1044524)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // Frames until the spin stops, each frame's phase kept.
    static std::vector<int> spinPhases(BonusesMachineLayer* m) {
        // The cap of 2000 frames, about 33 seconds, ends the loop if a spin never stops. The phase
        // is read after each step, so the last entry of a finished spin is the phase after
        // stopping.
        std::vector<int> phases;
        while (m->isSpinning() && phases.size() < 2000) {
            step(kFrame);
            phases.push_back(m->getPhase());
        }
        return phases;
    }
};

}  // namespace

TEST_F(BonusMachineTest, OpensOnTheWishingCardWithTheRingFilled) {
    BonusesMachineLayer* m = open();
    ASSERT_NE(m, nullptr);
    // The number starts at 1 before anything is drawn, and an accepted draw raises it to 2.
    EXPECT_EQ(m->getSpinNumber(), 1);
    EXPECT_EQ(shownCursor(m), 0);
    ASSERT_EQ(m->getHints()->count(), 14u);
    // A hint is name, picture and count, each followed by a bar. The closing bar matters to
    // splitStr, checked below.
    EXPECT_EQ(stringOf(m->getHints()->objectAtIndex(0)), "体力药水|ic_item11.png|1|");
    EXPECT_EQ(stringOf(m->getHints()->objectAtIndex(13)), "体力药水|ic_item11.png|14|");
    // A decoration's picture is its decoration icon.
    EXPECT_EQ(stringOf(m->getHints()->objectAtIndex(3)), "炫彩舞池|ic_wc01.png|1|");

    engine::RefPtr<engine::Array> pieces(engine::Array::create());
    BonusesMachineLayer::splitStr("a|b.png|3|", "|", pieces.get());
    // Three pieces, not four: the bar at the end adds no empty piece.
    ASSERT_EQ(pieces->count(), 3u);
    EXPECT_EQ(stringOf(pieces->objectAtIndex(1)), "b.png");
    BonusesMachineLayer::splitStr("x|", "|", pieces.get());
    // The same array is passed again and holds 1 piece rather than 4, so splitStr empties its
    // output before filling it.
    EXPECT_EQ(pieces->count(), 1u);

    // The close button removes the window.
    press(m, m->getCloseButton());
    EXPECT_TRUE(childrenOf<BonusesMachineLayer>(director()->getRunningScene()).empty());
}

TEST_F(BonusMachineTest, EachPrizeSitsOnItsCursorFrameWithItsCount) {
    // Pictures whose sizes tell the axes apart, and the font halved on the smaller display modes.
    engine::SpriteFrame* item = testsupport::frameNamed("ic_item11.png");
    // The original size is used because the expected scales and label places below are worked out
    // from the whole picture.
    const engine::Size picture = item->getOriginalSize();
    for (const auto& [mode, font] : {std::pair{0, 20.f}, std::pair{1, 10.f}, std::pair{2, 10.f}, std::pair{3, 20.f}}) {
        SCOPED_TRACE(mode);
        // Set before the machine opens, so the ring and the prize box of this round are both built
        // under the same mode.
        Global::instance()->displayMode = mode;
        BonusesMachineLayer* m = open();
        ASSERT_NE(m, nullptr);
        // The ring filled again over cursor frames 90 wide and 50 high.
        auto* list = engine::Array::create();
        for (int i = 0; i < 14; ++i) {
            const std::string num = std::to_string(i + 1);
            list->addObject(replyDict({{"type", "2"}, {"num", num.c_str()}, {"code", "item11"}}));
            // Width and height differ on purpose: with a square frame, a scale that mixed up the
            // axes would still pass.
            m->getMachine()->getChildByTag(100 + i)->setContentSize(engine::Size(90, 50));
        }
        engine::NotificationCenter::getInstance()->postNotification("BonusesMachine_init", list);
        std::vector<engine::Sprite*> shown;
        // Cursor frames are sprites too, so tags 100 to 113 are left out and only the prize
        // pictures remain.
        for (engine::Node* child : m->getMachine()->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && (child->getTag() < 100 || child->getTag() > 113))
                shown.push_back(sprite);
        // The second filling adds to the first and does not replace it: 14 from the opening and 14
        // from the notification.
        ASSERT_EQ(shown.size(), 28u);
        for (int i : {0, 13}) {
            // Index 14 + i picks from the second filling. The first 14 were scaled to the frames'
            // earlier size and would not match 90 by 50.
            engine::Sprite* prize = shown[static_cast<std::size_t>(14 + i)];
            engine::Node* frame = m->getMachine()->getChildByTag(100 + i);
            EXPECT_EQ(prize->getPosition(), frame->getPosition()) << i;
            EXPECT_EQ(prize->getZOrder(), 0);
            // The frame lies above the picture, so the cursor stays visible over the prize it
            // marks.
            EXPECT_EQ(frame->getZOrder(), 1);
            EXPECT_FLOAT_EQ(prize->getScaleX(), 0.7f * 90 / picture.width) << i;
            EXPECT_FLOAT_EQ(prize->getScaleY(), 0.7f * 50 / picture.height) << i;
            const auto labels = childrenOf<engine::LabelTTF>(prize);
            ASSERT_EQ(labels.size(), 1u);
            const engine::LabelTTF* count = labels[0];
            EXPECT_EQ(count->getString(), "X" + std::to_string(i + 1));
            EXPECT_EQ(count->getFontName(), "Arial");
            EXPECT_FLOAT_EQ(count->getFontSize(), font);
            // Half the label's width in from the picture's right edge. On a picture 80 wide, a
            // label 20 wide sits at x = 70.
            EXPECT_FLOAT_EQ(count->getPosition().x, picture.width - count->getContentSize().width * 0.5f);
            EXPECT_FLOAT_EQ(count->getPosition().y, count->getContentSize().height * 0.3f);
        }

        // The prize box: the picture in the panel's centre, its count below its right edge.
        m->addHint("ic_item11.png", "体力药水", "2");
        // The box attaches its content 0.3 s after it is made, so the panel can be looked up only
        // after this step.
        step(0.31f);
        engine::Node* panel = prizeBox(m)->getContent()->getChildByTag(123456);
        ASSERT_NE(panel, nullptr);
        engine::Sprite* boxed = nullptr;
        // The panel may hold other sprites, so the prize is recognised by the frame it displays.
        for (auto* sprite : childrenOf<engine::Sprite>(panel))
            if (sprite->isFrameDisplayed(item)) boxed = sprite;
        ASSERT_NE(boxed, nullptr);
        EXPECT_EQ(boxed->getPosition(),
                  engine::Point(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
        const auto labels = childrenOf<engine::LabelTTF>(boxed);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), "X2");
        EXPECT_FLOAT_EQ(labels[0]->getFontSize(), font);
        EXPECT_FLOAT_EQ(labels[0]->getPosition().x, picture.width - labels[0]->getContentSize().width * 0.5f);
        // The sign is the difference from the ring: there the count sits 0.3 of its height above
        // the picture's bottom edge, here the same distance below it.
        EXPECT_FLOAT_EQ(labels[0]->getPosition().y, -labels[0]->getContentSize().height * 0.3f);
        press(m, m->getCloseButton());
    }
}

// Target 4 lies inside the ring, while 0 and 13 are its two ends, where an error in wrapping round
// would show.
TEST_F(BonusMachineTest, ASpinRunsItsThreePhasesAndStopsOnTheDrawnPrize) {
    for (int target : {4, 0, 13}) {
        SCOPED_TRACE(target);
        BonusesMachineLayer* m = open();
        ASSERT_NE(m, nullptr);
        draw(target);
        ASSERT_TRUE(m->isSpinning());
        EXPECT_EQ(m->getSpinNumber(), 2);
        EXPECT_FALSE(m->getStartButton()->isEnabled());
        EXPECT_FALSE(m->getCloseButton()->isEnabled());

        // Phase 0 for ten ticks at 0.3 s a position, then fifty of speeding up, then at least fifty of
        // slowing down; a frame of no time is no tick.
        step(0, 5);
        EXPECT_EQ(m->getTickCount(), 0);
        // Entry f holds the state after tick f + 1, so index 9 is the tenth tick and index 59 the
        // sixtieth. The indexes below follow from that.
        std::vector<float> delays;
        std::vector<int> phases;
        while (m->isSpinning() && phases.size() < 2000) {
            step(kFrame);
            phases.push_back(m->getPhase());
            delays.push_back(m->getStepDelay());
        }
        // An assertion that ends the test, because the checks below read up to index 100 and would
        // run past the end of a shorter spin.
        ASSERT_GE(phases.size(), 110u);
        for (std::size_t f = 0; f < 9; ++f) EXPECT_EQ(phases[f], 0) << f;
        // The tenth tick itself already switches to phase 1, so only nine entries read 0. Likewise
        // the sixtieth tick, index 59, already reads 2.
        EXPECT_EQ(phases[9], 1);
        EXPECT_FLOAT_EQ(delays[8], 0.3f);
        EXPECT_EQ(phases[58], 1);
        EXPECT_EQ(phases[59], 2);
        EXPECT_FLOAT_EQ(delays[18], 0.3f);
        EXPECT_NEAR(delays[19], 0.07f, 1e-5);  // the tenth run tick: 0.3 - 0.23
        // Taking another 0.23 from 0.07 would give -0.16, so the delay needs its floor at 0.
        EXPECT_FLOAT_EQ(delays[29], 0);        // the twentieth: held at 0
        EXPECT_FLOAT_EQ(delays[64], 0);
        EXPECT_NEAR(delays[65], 0.1f, 1e-5);  // the sixth slowing tick
        EXPECT_NEAR(delays[77], 0.3f, 1e-5);  // the eighteenth
        // The delay reaches 0.1 at the sixth slowing tick and 0.3 at the eighteenth. The same rate
        // would give 0.4 at the twenty-fourth, so the cap is what keeps it at 0.3.
        EXPECT_NEAR(delays[83], 0.3f, 1e-5);  // the twenty-fourth: held at 0.3
        EXPECT_NEAR(delays[100], 0.3f, 1e-5);
        for (std::size_t f = 59; f + 1 < phases.size(); ++f) ASSERT_EQ(phases[f], 2) << f;
        EXPECT_EQ(phases.back(), -1);
        // Only a lower bound, since the spin must also end on the drawn position and its length
        // can differ with the target.
        EXPECT_GE(phases.size(), 10u + 50u + 50u);

        EXPECT_EQ(m->getCursor(), target);
        EXPECT_EQ(shownCursor(m), target);
        EXPECT_TRUE(m->getStartButton()->isEnabled());
        EXPECT_TRUE(m->getCloseButton()->isEnabled());
        // The prize box shows the drawn prize 0.3 s after it is made; stopped, the cursor stays.
        MyDialogBox* box = prizeBox(m);
        ASSERT_NE(box, nullptr);
        // The box exists as soon as the spin stops, but its content has no parent yet and so is
        // not on screen.
        EXPECT_EQ(box->getContent()->getParent(), nullptr);
        step(0.31f);
        EXPECT_EQ(box->getContent()->getParent(), box);
        EXPECT_EQ(prizeName(box), target == 3 ? "炫彩舞池" : "体力药水");
        // Thirty frames are half a second, longer than the slowest delay of 0.3 s, so a cursor
        // still running would have moved by now.
        step(kFrame, 30);
        EXPECT_EQ(m->getCursor(), target);
        press(m, m->getCloseButton());
    }
}

TEST_F(BonusMachineTest, TheFirstSpinIsFreeAndEachFurtherOneNeedsFiftyGold) {
    // The button pictures are compared by frame name further down, so their sheet has to be in the
    // cache first.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pgj.plist"));
    Global* hub = Global::instance();
    // No gold at all, so the first spin can only go through if it costs nothing.
    hub->ownPlayer.res.cash = 0;
    BonusesMachineLayer* m = open();
    ASSERT_NE(m, nullptr);
    engine::ControlButton* start = m->getStartButton();
    // Kept to compare by address: a different sprite after the first spin shows that the button's
    // look was replaced.
    engine::Scale9Sprite* firstLook = start->getBackgroundSpriteForState(engine::kControlStateNormal);

    // Free: "appleWinIndex" with "t" 1; the reply starts the spin on the second prize ("p" counts from 1).
    server.script("appleWinIndex", R"({"ret":0,"p":"2"})");
    server.script("appleWin", R"({"ret":0})");
    ASSERT_EQ(sentBy([&] { press(m, start); }), 2u);  // the draw and the prize's "appleWin"
    EXPECT_EQ(server.requestsNamed("appleWinIndex").back().params()["t"], "1");
    ASSERT_TRUE(m->isSpinning());
    spinPhases(m);
    // "p" 2 becomes cursor 1, one less, because the ring counts from 0.
    EXPECT_EQ(m->getCursor(), 1);
    auto* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(start->getBackgroundSpriteForState(engine::kControlStateNormal)->getSpriteFrame(),
              frames->spriteFrameByName("pgj_007.png"));
    for (engine::ControlState state :
         {engine::kControlStateDisabled, engine::kControlStateSelected, engine::kControlStateHighlighted})
        EXPECT_EQ(start->getBackgroundSpriteForState(state)->getSpriteFrame(),
                  frames->spriteFrameByName("pgj_008.png"));
    EXPECT_NE(start->getBackgroundSpriteForState(engine::kControlStateNormal), firstLook);

    // 49 gold: refused with the box, nothing sent, the start button still on.
    hub->ownPlayer.res.cash = 49;
    // One gold short of the price. Counting the requests shows the refusal happens before the
    // server is asked.
    EXPECT_EQ(sentBy([&] { press(m, start); }), 0u);
    EXPECT_EQ(boxText(lastBox()), "您的金币不足！请去商城充值");
    lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(start->isEnabled());

    // 50 gold: "t" 2; the pictures stay as they are.
    hub->ownPlayer.res.cash = 50;
    engine::Scale9Sprite* secondLook = start->getBackgroundSpriteForState(engine::kControlStateNormal);
    server.script("appleWinIndex", R"({"ret":0,"p":"5"})");
    server.script("appleWin", R"({"ret":0})");
    ASSERT_EQ(sentBy([&] { press(m, start); }), 2u);
    EXPECT_EQ(server.requestsNamed("appleWinIndex").back().params()["t"], "2");
    EXPECT_FALSE(start->isEnabled());
    spinPhases(m);
    EXPECT_EQ(m->getCursor(), 4);
    EXPECT_EQ(childrenOf<MyDialogBox>(m).size(), 1u);
    // The same sprite object as before the press, so the second spin did not set the pictures
    // again.
    EXPECT_EQ(start->getBackgroundSpriteForState(engine::kControlStateNormal), secondLook);
}

// Both cases end in the same error box and leave the machine usable: a position the ring does not
// have, and a ring with fewer than fourteen prizes.
TEST_F(BonusMachineTest, ADrawOffTheRingOrAShortRingGivesTheButtonsBack) {
    // Draws outside 0 to 13 on a full ring.
    for (const char* drawn : {"14", "-1", "x", ""}) {
        SCOPED_TRACE(drawn);
        BonusesMachineLayer* m = open();
        ASSERT_NE(m, nullptr);
        // The draw is posted without a press, so the button is switched off by hand. Otherwise the
        // later check that it is enabled would prove nothing.
        m->getStartButton()->setEnabled(false);  // as after the press
        engine::NotificationCenter::getInstance()->postNotification("BonusesMachine", replyDict({{"c", drawn}}));
        EXPECT_FALSE(m->isSpinning());
        EXPECT_TRUE(m->getStartButton()->isEnabled());
        EXPECT_TRUE(m->getCloseButton()->isEnabled());
        EXPECT_EQ(m->getSpinNumber(), 1);
        EXPECT_EQ(boxText(lastBox()), "系统错误(错误码9001)");
        lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
        // Over three seconds of frames, to show that the refused draw does not start a spin late.
        step(kFrame, 200);
        EXPECT_FALSE(m->isSpinning());
        press(m, m->getCloseButton());
    }

    // Thirteen prizes: the start sends nothing and a draw does not spin.
    BonusesMachineLayer* m = open(13);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getHints()->count(), 13u);
    EXPECT_EQ(sentBy([&] { press(m, m->getStartButton()); }), 0u);
    EXPECT_TRUE(m->getStartButton()->isEnabled());
    EXPECT_EQ(boxText(lastBox()), "系统错误(错误码9001)");
    lastBox()->on_ok_click(nullptr, engine::kControlEventTouchUpInside);
    // Position 5 exists even on thirteen prizes, so the refusal comes from the ring's length and
    // not from the position.
    draw(5);
    EXPECT_FALSE(m->isSpinning());
}

TEST_F(BonusMachineTest, ThePrizeBoxShowsForThreeSecondsOrUntilItsButton) {
    BonusesMachineLayer* m = open();
    ASSERT_NE(m, nullptr);
    m->addHint("ic_item11.png", "喇叭", "2");
    MyDialogBox* box = prizeBox(m);
    ASSERT_NE(box, nullptr);
    // Holds the box beyond its removal from the layer, so its parent can still be read afterwards.
    engine::RefPtr<MyDialogBox> kept(box);
    step(0.2f);
    EXPECT_EQ(box->getContent()->getParent(), nullptr);
    // The two steps add up to 0.31 s, just past the delay of 0.3 s.
    step(0.11f);
    EXPECT_EQ(box->getContent()->getParent(), box);
    EXPECT_EQ(prizeName(box), "喇叭");
    // The box does not close on a touch: it swallows it.
    EXPECT_TRUE(box->ccTouchBegan(nullptr, nullptr));
    EXPECT_EQ(box->getParent(), m);
    // Brings the total to 2.31 s since the box was made, about two seconds of showing, so it must
    // still be there. The next step reaches 3.31 s, where the three seconds are over.
    step(1.0f, 2);
    EXPECT_EQ(box->getParent(), m);
    step(0.5f, 2);
    EXPECT_EQ(box->getParent(), nullptr);

    // A second prize replaces the first at once; its button removes it.
    m->addHint("ic_item11.png", "喇叭", "2");
    engine::RefPtr<MyDialogBox> first(prizeBox(m));
    m->addHint("ic_item11.png", "香料", "1");
    // No time passes between the two calls, so the replacement happens inside addHint and does not
    // wait for a frame.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(childrenOf<MyDialogBox>(m).size(), 1u);
    MyDialogBox* second = prizeBox(m);
    ASSERT_NE(second, nullptr);
    // The button sits inside the content, which is attached only after the delay, so it cannot be
    // found earlier.
    step(0.31f);
    auto* button =
        dynamic_cast<engine::ControlButton*>(second->getContent()->getChildByTag(123456)->getChildByTag(1044523));
    ASSERT_NE(button, nullptr);
    m->onMenuButtonClicked2(button, engine::kControlEventTouchUpInside);
    EXPECT_EQ(prizeBox(m), nullptr);

    // A box that closes on touch goes on a touch within its first half second shown only.
    for (float shown : {0.1f, 0.8f}) {
        // Made directly instead of through addHint, to get a box that reacts to touches. The test
        // gives it no tag, yet prizeBox finds it, so the tag is set as the box is created.
        auto* touchy = MyDialogBox::creatMyDialogBox(engine::Node::create(), engine::Size(0, 0), nullptr, nullptr);
        m->addChild(touchy);
        step(0.31f);
        // Counts from the moment the content is up: 0.1 s falls inside the half second and the
        // touch closes the box, 0.8 s falls outside and the box stays. The touch is swallowed in
        // both cases.
        step(shown);
        EXPECT_TRUE(touchy->ccTouchBegan(nullptr, nullptr));
        EXPECT_EQ(prizeBox(m) == nullptr, shown < 0.5f) << shown;
        // A box that outlived its touch is taken away by hand, so none is left on the layer after
        // the round.
        if (prizeBox(m)) prizeBox(m)->removeMe();
    }
}
