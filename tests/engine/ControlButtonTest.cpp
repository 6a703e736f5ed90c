// Control buttons: the touch sequence and its events, disabled and hidden buttons, zoom while pushed,
// per-state looks, and registration priorities.
#include <string>
#include <vector>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "support/TouchCatcher.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

using Events = std::vector<ControlEvent>;

// Claims every touch at its priority, as a modal window does.
// A target with a member handler, as windows have.
struct Window : Ref {
    Events events;
    void onButton(Ref*, ControlEvent e) { events.push_back(e); }
};

}  // namespace

// A 100 x 40 button centred at (240, 160): x 190..290, y 140..180.
class ControlButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = makeButton(Point(240, 160));
        button->addHandlerForControlEvents(
            [this](Ref* sender, ControlEvent e) {
                EXPECT_EQ(sender, button);
                events.push_back(e);
            },
            kControlEventAll);
    }
    ControlButton* makeButton(const Point& at) {
        ControlButton* b = ControlButton::create("OK", "Helvetica", 20);
        b->setPreferredSize(Size(100, 40));
        b->setPosition(at);
        scene()->addChild(b);
        return b;
    }
    ControlButton* button = nullptr;
    Events events;
};

TEST_F(ControlButtonTest, EventsFollowWhereTheFingerGoesAndEnds) {
    enum Phase { Down, Move, Up, Cancel };
    struct Step {
        Phase phase;
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Events expected;
    };
    const Case cases[] = {
        {"tap", {{Down, 240, 160}, {Up, 240, 160}}, {kControlEventTouchDown, kControlEventTouchUpInside}},
        {"release outside",
         {{Down, 240, 160}, {Move, 250, 165}, {Move, 400, 160}, {Up, 400, 160}},
         {kControlEventTouchDown, kControlEventTouchDragInside, kControlEventTouchDragExit,
          kControlEventTouchUpOutside}},
        {"out and back",
         {{Down, 200, 150}, {Move, 300, 150}, {Move, 310, 150}, {Move, 280, 150}, {Up, 280, 150}},
         {kControlEventTouchDown, kControlEventTouchDragExit, kControlEventTouchDragOutside,
          kControlEventTouchDragEnter, kControlEventTouchUpInside}},
        // The move is the finger's last place; the release point decides.
        {"released just outside after a move inside",
         {{Down, 240, 160}, {Move, 289, 160}, {Up, 291, 160}},
         {kControlEventTouchDown, kControlEventTouchDragInside, kControlEventTouchUpOutside}},
        {"cancel", {{Down, 240, 160}, {Cancel, 240, 160}}, {kControlEventTouchDown, kControlEventTouchCancel}},
        {"down outside", {{Down, 100, 100}, {Move, 240, 160}, {Up, 240, 160}}, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        for (const Step& s : c.steps) {
            switch (s.phase) {
                case Down: InputDriver::touchBegan(0, s.x, s.y); break;
                case Move: InputDriver::touchMoved(0, s.x, s.y); break;
                case Up: InputDriver::touchEnded(0, s.x, s.y); break;
                case Cancel: InputDriver::touchCancelled(0, s.x, s.y); break;
            }
        }
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_FALSE(button->isPushed()) << c.name;
        EXPECT_FALSE(button->isHighlighted()) << c.name;
        EXPECT_EQ(button->getState(), kControlStateNormal) << c.name;
    }
}

TEST_F(ControlButtonTest, DisabledOrHiddenButtonsTakeNoTouchAndSendNothing) {
    auto* below = testsupport::TouchCatcher::create(2);
    scene()->addChild(below);

    button->setEnabled(false);
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    InputDriver::tap(240, 160);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(below->began, 1);  // not claimed, so not swallowed

    button->setEnabled(true);
    Node* holder = Node::create();
    scene()->addChild(holder);
    RefPtr<ControlButton> keep(button);
    button->removeFromParentAndCleanup(false);
    holder->addChild(button);
    holder->setVisible(false);
    InputDriver::tap(240, 160);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(below->began, 2);

    // Disabled while pushed: the touch ends without an event.
    holder->setVisible(true);
    InputDriver::touchBegan(0, 240, 160);
    button->setEnabled(false);
    InputDriver::touchEnded(0, 240, 160);
    EXPECT_EQ(events, (Events{kControlEventTouchDown}));
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(below->began, 2);  // the button swallowed it

    // A button that is not touch enabled is not registered at all.
    button->setEnabled(true);
    button->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher()->isRegistered(button));
    InputDriver::tap(240, 160);
    EXPECT_EQ(below->began, 3);
}

TEST_F(ControlButtonTest, ZoomsWhilePushedInsideFromItsOwnScale) {
    button->setScale(0.5f);  // the button is 50 x 20: x 215..265
    EXPECT_TRUE(button->getZoomOnTouchDown());
    InputDriver::touchBegan(0, 240, 160);
    EXPECT_TRUE(button->isPushed());
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.55f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 0.55f);
    InputDriver::touchMoved(0, 300, 160);  // out
    EXPECT_TRUE(button->isPushed());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    InputDriver::touchMoved(0, 240, 160);  // back
    EXPECT_FLOAT_EQ(button->getScale(), 0.55f);
    InputDriver::touchEnded(0, 240, 160);
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    EXPECT_FALSE(button->isPushed());

    // A selected button does not zoom; nor one with zoom off.
    button->setSelected(true);
    EXPECT_EQ(button->getState(), kControlStateSelected);
    InputDriver::touchBegan(0, 240, 160);
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    InputDriver::touchEnded(0, 240, 160);
    button->setSelected(false);
    button->setZoomOnTouchDown(false);
    InputDriver::touchBegan(0, 240, 160);
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);

    // Leaving the scene mid-touch: no longer pushed, so hold-to-repeat stops.
    button->setZoomOnTouchDown(true);
    InputDriver::touchEnded(0, 240, 160);
    InputDriver::touchBegan(0, 240, 160);
    button->retain();
    button->removeFromParentAndCleanup(false);
    EXPECT_FALSE(button->isPushed());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    button->release();
}

TEST_F(ControlButtonTest, TitlesColoursSizesAndBackgroundsPerStateFallBackToNormal) {
    button->setTitleForState("Press", kControlStateHighlighted);
    button->setTitleColorForState(Color3B(255, 0, 0), kControlStateNormal);
    button->setTitleColorForState(Color3B(0, 0, 255), kControlStateDisabled);
    button->setTitleTTFSizeForState(30, kControlStateNormal);
    EXPECT_EQ(button->getTitleForState(kControlStateNormal), "OK");
    EXPECT_EQ(button->getTitleForState(kControlStateHighlighted), "Press");
    EXPECT_EQ(button->getTitleForState(kControlStateDisabled), "OK");
    EXPECT_EQ(button->getTitleForState(kControlStateSelected), "OK");
    EXPECT_EQ(button->getTitleColorForState(kControlStateSelected), Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(kControlStateDisabled), 30);

    LabelTTF* label = button->getTitleLabel();
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_FLOAT_EQ(label->getFontSize(), 30);
    button->setHighlighted(true);
    EXPECT_EQ(label->getString(), "Press");
    EXPECT_EQ(label->getColor(), Color3B(255, 0, 0));
    button->setHighlighted(false);
    button->setEnabled(false);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getColor(), Color3B(0, 0, 255));
    button->setEnabled(true);

    // The preferred size is the button's size while the title fits in it.
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_EQ(label->getPosition(), Point(50, 20));
    // A longer title widens the button beyond it: 10 ASCII characters x 0.5 x 30.
    button->setTitleForState("ABCDEFGHIJ", kControlStateNormal);
    EXPECT_EQ(button->getContentSize(), Size(150, 40));
    button->setTitleForState("OK", kControlStateNormal);
    // Without a preferred size the background hugs the title plus the margins.
    button->setPreferredSize(Size());
    EXPECT_EQ(button->getContentSize(),
              Size(30 + 2 * ControlButton::kDefaultMarginH, 36 + 2 * ControlButton::kDefaultMarginV));
    button->setPreferredSize(Size(100, 40));

    // Backgrounds: each state's own frame, else the normal one, all stretched to the preferred size.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    Scale9Sprite* normal = button->getBackgroundSprite();
    ASSERT_TRUE(
        button->setBackgroundSpriteFrameForState(frames->spriteFrameByName("r2.png"), kControlStateHighlighted));
    EXPECT_FALSE(
        button->setBackgroundSpriteFrameForState(frames->spriteFrameByName("nope.png"), kControlStateDisabled));
    EXPECT_EQ(button->getBackgroundSpriteForState(kControlStateDisabled), normal);
    Scale9Sprite* pressed = button->getBackgroundSpriteForState(kControlStateHighlighted);
    ASSERT_NE(pressed, normal);
    EXPECT_EQ(pressed->getSpriteFrame(), frames->spriteFrameByName("r2.png"));
    EXPECT_FALSE(pressed->isVisible());
    InputDriver::touchBegan(0, 240, 160);
    EXPECT_EQ(button->getBackgroundSprite(), pressed);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_EQ(pressed->getContentSize(), Size(100, 40));
    InputDriver::touchEnded(0, 240, 160);
    EXPECT_EQ(button->getBackgroundSprite(), normal);
    EXPECT_FALSE(pressed->isVisible());
}

TEST_F(ControlButtonTest, TargetsAreCalledPerEventAndMayBeRemovedOrCloseTheButton) {
    RefPtr<Window> window = adopt(new Window());
    SEL_CCControlHandler handler = cccontrol_selector(Window::onButton);
    button->addTargetWithActionForControlEvents(window.get(), handler,
                                                kControlEventTouchDown | kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(window.get(), handler, kControlEventTouchUpInside);  // once
    EXPECT_EQ(button->getTargetCount(kControlEventTouchUpInside), 2u);  // the window and the fixture's function
    InputDriver::tap(240, 160);
    EXPECT_EQ(window->events, (Events{kControlEventTouchDown, kControlEventTouchUpInside}));

    // Sent by code in order, as guides press buttons.
    window->events.clear();
    button->sendActionsForControlEvents(kControlEventTouchUpInside | kControlEventTouchDown);
    EXPECT_EQ(window->events, (Events{kControlEventTouchDown, kControlEventTouchUpInside}));

    window->events.clear();
    button->removeTargetWithActionForControlEvents(window.get(), handler, kControlEventTouchDown);
    InputDriver::tap(240, 160);
    EXPECT_EQ(window->events, (Events{kControlEventTouchUpInside}));
    button->removeTargetWithActionForControlEvents(nullptr, nullptr, kControlEventAll);
    EXPECT_EQ(button->getTargetCount(kControlEventTouchUpInside), 0u);

    // A handler removing a later one of the same event: the later one is not called.
    int calls = 0;
    int second = 0;
    button->addHandlerForControlEvents([&](Ref*, ControlEvent) { button->removeHandler(second); },
                                       kControlEventTouchUpInside);
    second = button->addHandlerForControlEvents([&](Ref*, ControlEvent) { ++calls; }, kControlEventTouchUpInside);
    InputDriver::tap(240, 160);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(button->getTargetCount(kControlEventTouchUpInside), 1u);

    // A handler that closes the window holding the button (the button's last owner).
    ControlButton* closing = makeButton(Point(100, 60));
    bool later = false;
    closing->addHandlerForControlEvents([&](Ref*, ControlEvent) { closing->removeFromParent(); },
                                        kControlEventTouchUpInside);
    closing->addHandlerForControlEvents([&](Ref*, ControlEvent) { later = true; }, kControlEventTouchUpInside);
    step(1.0f / 60);  // the scene is its only owner now
    InputDriver::tap(100, 60);
    EXPECT_TRUE(later);  // and the button, gone now, was not touched after its handlers ran
}

TEST_F(ControlButtonTest, RegistrationPrioritiesDecideWhichButtonIsAsked) {
    // A second button over the first; registered later at the same priority, it is asked first.
    ControlButton* top = makeButton(Point(240, 160));
    Events topEvents;
    top->addHandlerForControlEvents([&](Ref*, ControlEvent e) { topEvents.push_back(e); }, kControlEventAll);
    EXPECT_EQ(dispatcher()->getPriority(button), kControlTouchPriority);
    InputDriver::tap(240, 160);
    EXPECT_EQ(topEvents.size(), 2u);
    EXPECT_TRUE(events.empty());

    // Re-registered at -1, the first button is asked before the one at 1.
    topEvents.clear();
    button->setTouchPriority(-1);
    EXPECT_EQ(dispatcher()->getPriority(button), -1);
    InputDriver::tap(240, 160);
    EXPECT_EQ(events, (Events{kControlEventTouchDown, kControlEventTouchUpInside}));
    EXPECT_TRUE(topEvents.empty());

    // A message box claims every touch at -1 and registers its button again after itself: the button
    // still answers, the screen below does not.
    events.clear();
    auto* box = testsupport::TouchCatcher::create(-1);
    scene()->addChild(box);
    dispatcher()->removeDelegate(top);
    dispatcher()->addTargetedDelegate(top, -1, true);
    InputDriver::tap(240, 160);
    EXPECT_EQ(topEvents.size(), 2u);
    EXPECT_EQ(box->began, 0);
    EXPECT_TRUE(events.empty());
    InputDriver::tap(20, 20);  // off the button: the box takes it
    EXPECT_EQ(box->began, 1);

    // A menu (-128) is asked before all of them.
    int activated = 0;
    MenuItem* item = MenuItem::create([&](Ref*) { ++activated; });
    item->setContentSize(Size(300, 300));
    Menu* menu = Menu::createWithItem(item);
    scene()->addChild(menu);
    InputDriver::tap(240, 160);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(topEvents.size(), 2u);
}
