// The older star-card windows against the test game server: the collection strip and its tip, the five-card draw with its flip cards, and the two card pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/GameScene.h"
#include "data/StarCardConfig.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/Global.h"
#include "staff/CardLayer.h"
#include "staff/CardSprite.h"
#include "staff/CardTips.h"
#include "staff/SdSprite.h"
#include "staff/ShowItem.h"
#include "staff/StarCard.h"
#include "staff/StarCardCell.h"
#include "staff/StarCardLogic.h"
#include "staff/StarCardMain.h"
#include "staff/StarCardManager.h"
#include "staff/StarCardTips.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/TurnCard.h"
#include "staff/TurnCardLayer.h"
#include "support/PlayerSession.h"
#include "support/TouchCatcher.h"

namespace {

// Each test logs in and enters the player's own club, then opens a window or card and drives it by
// taps through the input driver or by calling its button handlers. Server replies are scripted
// before the action that asks for them, and time moves only by the steps a test takes. Windows are
// found again as children of the game scene, so a lookup that gives null means the window is
// closed. The star-card logic is one shared instance that holds the collection the windows show.
class OlderStarCardTest : public PlayerSessionTest {
protected:
    // A fatal failure here makes the framework skip the test body, so the tests can rely on the
    // club scene being there.
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
    }

    static StarCardLogic* logic() { return StarCardLogic::create(); }
    static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
    // A null sprite counts as not showing the frame, so the result of a failed cast can be passed
    // in directly.
    static bool shows(const engine::Sprite* sprite, const std::string& frame) {
        return sprite && sprite->isFrameDisplayed(frames()->spriteFrameByName(frame));
    }
    static engine::Node* gameScene() { return Global::instance()->gameScene; }

    // Opens the window from its layout file, as the game does, with the game scene as parent. A
    // missing window is reported here but null is still returned, because a fatal assertion cannot
    // be used in a function that returns a value; callers assert again before they use it.
    StarCardMain* openCollection() {
        auto* window = dynamic_cast<StarCardMain*>(Global::openSubUI(
            StarCardMain::kLayoutFile, StarCardMain::kClassName, StarCardMainLoader::loader(), gameScene()));
        EXPECT_NE(window, nullptr);
        return window;
    }
    static CardLayer* layerAt(StarCardMain* window, int i) {
        return static_cast<CardLayer*>(window->getCardLayers()->objectAtIndex(i));
    }
    // Finds a card's place in the strip by its code, so that tests need not assume an order within
    // the owned cards. It gives -1 when no strip card has the code, and that value must not reach
    // layerAt.
    static int index(StarCardMain* window, const std::string& code) {
        for (unsigned i = 0; i < window->getCardLayers()->count(); ++i)
            if (layerAt(window, i)->getCard()->code == code) return static_cast<int>(i);
        return -1;
    }
    // The stars of a strip card as "+" (lit) and "-" (dark).
    static std::string stripStars(CardLayer* layer) {
        std::string out;
        // The five stars carry the tags 101 to 105. A star that shows neither frame becomes "?",
        // so a wrong picture fails the comparison and is not taken for a dark star.
        for (int tag = 101; tag <= 105; ++tag) {
            auto* star = static_cast<engine::Sprite*>(layer->getStarsLayer()->getChildByTag(tag));
            out += shows(star, "kp_0014.png") ? "+" : shows(star, "kp_0013.png") ? "-" : "?";
        }
        return out;
    }
    // Returns the first tip on the game scene, or null when none is open. It cannot tell one tip
    // from two, so a test that cares about duplicates counts the children itself.
    static StarCardTips* openTip() {
        for (engine::Node* child : Global::instance()->gameScene->getChildren())
            if (auto* tip = dynamic_cast<StarCardTips*>(child)) return tip;
        return nullptr;
    }
    template <class T>
    static T* onGameScene() {
        for (engine::Node* child : Global::instance()->gameScene->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Taps the node's own origin. On a flip card this is the middle of the face, since the 150 x
    // 210 front reaches 75 to each side of the card's position and 105 above and below it.
    static void tapAt(const engine::Node* node) {
        const engine::Point at = node->convertToWorldSpace(engine::Point(0, 0));
        engine::InputDriver::tap(at.x, at.y);
    }
    // The draw window over the game scene, as the collection's draw button opens it.
    StarCardManager* openDraw(int type) {
        StarCardManager* draw = StarCardManager::create();
        draw->setDrawType(type);
        gameScene()->addChild(draw);
        return draw;
    }
    // Steps in frames of 1/60 s until the condition holds; the seconds it took, or -1.
    float secondsUntil(const std::function<bool()>& condition, float limit = 5) {
        // The condition is tested before the first step, so one that already holds gives 0. A
        // result is a whole number of frames, which is why callers allow for at least one frame
        // (about 0.017 s) of difference.
        for (float t = 0; t <= limit; t += 1.0f / 60) {
            if (condition()) return t;
            step(1.0f / 60);
        }
        return -1;
    }
    // Looks up the collection's record for the code. Despite the name it does not check ownership:
    // a catalogue card the player lacks is returned too, with its owned flag off.
    static StarCard* owned(const char* code) { return logic()->getStarCardByCode(code); }
};

}  // namespace

// ---- the collection ----

TEST_F(OlderStarCardTest, StripShowsEveryCardOwnedFirstWithItsFaceAndStars) {
    StarCardMain* window = openCollection();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(frames()->isSheetLoaded("kapai.plist"));
    EXPECT_TRUE(frames()->isSheetLoaded("starcard.plist"));
    EXPECT_EQ(window->getCounterLabel()->getString(), "今日抽取次数：100/50");

    const unsigned count = window->getCardLayers()->count();
    // The count is asserted fatally because the checks below index into the layers.
    ASSERT_EQ(count, 12u);
    ASSERT_EQ(window->getCards()->count(), 12u);
    // The view is 900 wide: a step of 180 for the content, the face's width (150) for the positions.
    EXPECT_FLOAT_EQ(window->getStrip()->getContentSize().width, 12 * 180);
    EXPECT_FLOAT_EQ(window->getStrip()->getContentSize().height, 260);
    for (unsigned i = 0; i < count; ++i) {
        CardLayer* layer = layerAt(window, static_cast<int>(i));
        EXPECT_EQ(layer->getTag(), static_cast<int>(i));
        EXPECT_FLOAT_EQ(layer->getPositionX(), 150.0f * i);
        // Three cards are owned, so indices 0 to 2 are in full colour and index 3 is the first
        // grey one. Other tests pick their owned and unowned cards by these positions.
        EXPECT_EQ(layer->getCard()->owned, i < 3) << i;  // owned first
        EXPECT_TRUE(shows(layer->getFace(), "StarCard_Front_" + std::to_string(layer->getCard()->rank) + ".png")) << i;
        EXPECT_EQ(layer->getFace()->getColor(),
                  layer->getCard()->owned ? engine::Color3B(255, 255, 255) : engine::Color3B(127, 127, 127));
    }
    // Looked up by code, because only the split between owned and unowned cards is fixed here.
    CardLayer* linXiao = layerAt(window, index(window, "star01"));  // level 2, rank 1
    EXPECT_EQ(linXiao->getNameLabel()->getString(), "林晓");
    EXPECT_EQ(linXiao->getValueLabel()->getString(), "7");
    EXPECT_EQ(stripStars(linXiao), "++---");
    EXPECT_EQ(stripStars(layerAt(window, index(window, "star07"))), "+++++");  // level 5
    CardLayer* unowned = layerAt(window, 3);
    EXPECT_EQ(stripStars(unowned), "-----");  // level 0
    EXPECT_EQ(unowned->getIcon()->getColor(), engine::Color3B(127, 127, 127));

    // Closing drops both sheets.
    window->onCloseButtonClicked(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(onGameScene<StarCardMain>(), nullptr);
    EXPECT_FALSE(frames()->isSheetLoaded("kapai.plist"));
    // Checks a single frame as well as the sheet's entry, so that frames left behind in the cache
    // would be noticed.
    EXPECT_FALSE(frames()->hasSpriteFrame("StarCard_Back.png"));
}

TEST_F(OlderStarCardTest, AnEmptyCollectionGivesAnEmptyStrip) {
    // Must come before the window opens, since the window reads its cards from the shared logic.
    // The next call to create() then builds a fresh instance without the collection loaded at
    // login.
    StarCardLogic::destroyInstance();  // a new logic that has cached nothing
    StarCardMain* window = openCollection();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCardLayers()->count(), 0u);
    EXPECT_FLOAT_EQ(window->getStrip()->getContentSize().width, 0);
    // A few frames are run to show that the window's per-frame work copes with having no card
    // layers.
    step(1.0f / 60, 3);
    window->upgradeCardData(nullptr);  // no card to redraw
    // The counter reads the same as with the full collection, so its text does not depend on there
    // being cards.
    EXPECT_EQ(window->getCounterLabel()->getString(), "今日抽取次数：100/50");
}

TEST_F(OlderStarCardTest, OnlyAnOwnedCardOpensItsTipAndTheStripWaitsForItToClose) {
    // Starts recording the tip-closed notification before the window exists, so that the later
    // count covers the whole test.
    watch(StarCardMain::kTipClosed);
    StarCardMain* window = openCollection();
    ASSERT_NE(window, nullptr);
    step(0);

    // An unowned card: nothing.
    layerAt(window, 5)->onCardTouched(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(openTip(), nullptr);
    EXPECT_FALSE(window->isTipOpen());

    // A drag across the strip is no tap.
    CardLayer* first = layerAt(window, 0);
    // The point is the middle of the first card's 150 x 210 face, taken in world coordinates while
    // the strip is not scrolled.
    const engine::Point from = first->convertToWorldSpace(engine::Point(75, 105));
    // Two moves of 40 carry the finger 80 to the left in all, so the touch ends as a scroll and
    // the card button must not fire.
    engine::InputDriver::touchBegan(0, from.x, from.y);
    engine::InputDriver::touchMoved(0, from.x - 40, from.y);
    engine::InputDriver::touchMoved(0, from.x - 80, from.y);
    engine::InputDriver::touchEnded(0, from.x - 80, from.y);
    step(0);
    EXPECT_EQ(openTip(), nullptr);
    // The drag may have scrolled the strip. Putting it back makes the stored world point lie on
    // the first card again for the tap that follows.
    window->getStrip()->setContentOffset(engine::Point(0, 0));

    // A real tap on an owned card opens its tip at the window's centre and freezes the strip.
    engine::InputDriver::tap(from.x, from.y);
    step(0);
    StarCardTips* tip = openTip();
    ASSERT_NE(tip, nullptr);
    // The tip holds the strip's own card record, not a copy, so both work on the same level and
    // rank.
    EXPECT_EQ(tip->getSelectCard(), first->getCard());
    EXPECT_EQ(tip->getPosition(), engine::Point(512, 384));
    EXPECT_TRUE(window->isTipOpen());
    EXPECT_EQ(window->getSelectedIndex(), 0);
    EXPECT_FALSE(window->getStrip()->isTouchEnabled());

    // A second tap while it is open opens nothing more.
    layerAt(window, 1)->onCardTouched(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(childrenOf<StarCardTips>(gameScene()).size(), 1u);
    EXPECT_EQ(window->getSelectedIndex(), 0);

    // Closing the tip lets the strip move and open tips again.
    tip->btn_btn_Close(nullptr, engine::kControlEventTouchUpInside);
    step(0);
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_FALSE(window->isTipOpen());
    EXPECT_TRUE(window->getStrip()->isTouchEnabled());
    layerAt(window, 1)->onCardTouched(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(openTip(), nullptr);
    EXPECT_EQ(window->getSelectedIndex(), 1);
}

TEST_F(OlderStarCardTest, ALevelUpFromTheTipRedrawsTheSelectedCard) {
    StarCardMain* window = openCollection();
    ASSERT_NE(window, nullptr);
    // A level-1 card has room to rise, and its change from one lit star to two is easy to tell
    // apart.
    const int at = index(window, "star04");  // level 1, rank 3
    ASSERT_GE(at, 0);
    EXPECT_EQ(stripStars(layerAt(window, at)), "+----");
    layerAt(window, at)->onCardTouched(nullptr, engine::kControlEventTouchUpInside);
    StarCardTips* tip = openTip();
    ASSERT_NE(tip, nullptr);
    // A level-up takes three confirmations: the level-up button, the tip's own OK and the message
    // box. The request is sent by the last one, so the reply can still be scripted after the first
    // two.
    tip->on_btn_LevelUp(nullptr, 0);
    tip->on_btn_LevelupOK(nullptr, 0);
    server.script("starCardLvUp", R"({"ret":"0","p":[]})");
    MsgBoxWin* box = lastBox();
    ASSERT_NE(box, nullptr);
    // The box's OK is clicked inside the exchange, so the request and its reply are both handled
    // before the checks that follow.
    ASSERT_TRUE(exchange([box] { box->on_ok_click(nullptr, 0); }));
    ASSERT_EQ(server.requestsNamed("starCardLvUp").size(), 1u);
    EXPECT_EQ(server.requestsNamed("starCardLvUp")[0].params()["code"], "star04");
    // The reply carries no card data, so the new level comes from the client raising its own
    // record: level 1 becomes 2, and the strip card is redrawn as "++---".
    EXPECT_EQ(stripStars(layerAt(window, at)), "++---");
    EXPECT_FALSE(window->isTipOpen());  // the confirmed tip closed itself
}

TEST_F(OlderStarCardTest, DrawButtonsCloseTheCollectionAndOpenTheDrawOfTheirKind) {
    struct Case {
        int tag;
        int type;
    };
    // Tag 101 opens the free draw and 102 the paid one. Tag 0 belongs to neither button and shows
    // that other tags fall through to the paid draw.
    for (const Case& c : {Case{101, StarCardLogic::kFreeDraw}, Case{102, StarCardLogic::kPaidDraw},
                          Case{0, StarCardLogic::kPaidDraw}}) {
        SCOPED_TRACE(c.tag);
        StarCardMain* window = openCollection();
        ASSERT_NE(window, nullptr);
        // A loose button is enough here, because the handler takes the kind of draw from the
        // sender's tag.
        engine::ControlButton* button = engine::ControlButton::create();
        button->setTag(c.tag);
        window->doGetCardBtnClicked(button, engine::kControlEventTouchUpInside);
        step(0);
        // The collection must be gone by the time the draw is up, so the two are never open
        // together.
        EXPECT_EQ(onGameScene<StarCardMain>(), nullptr);
        StarCardManager* draw = onGameScene<StarCardManager>();
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->getDrawType(), c.type);
        // The draw loads the sheets the collection dropped on leaving.
        EXPECT_EQ(draw->getWaitingCards()->count(), 5u);
        draw->onCloseGetCard(nullptr, engine::kControlEventTouchUpInside);
        step(0);
        EXPECT_EQ(onGameScene<StarCardManager>(), nullptr);
        // The draw releases its sheet on closing, so each round of the loop starts with nothing
        // left over from the one before.
        EXPECT_FALSE(frames()->isSheetLoaded("kapai.plist"));
    }
}

// ---- the draw ----

TEST_F(OlderStarCardTest, APickDrawsOnceAndTheCardsTurnInOrder) {
    StarCardManager* draw = openDraw(StarCardLogic::kFreeDraw);
    // The window is given a frame on the scene before its cards are read or tapped.
    step(0);
    EXPECT_EQ(draw->getText()->getString(), "请选择一张您要抽取的卡牌");
    EXPECT_EQ(draw->getCloseButton()->getAnchorPoint(), engine::Point(1, 1));
    for (int i = 0; i < 5; ++i) {
        CardSprite* card = draw->getCard(i);
        ASSERT_NE(card, nullptr);
        // The first card is at 0.6 * 75 + 30.72 = 75.72 and each next one 0.6 * 201.2 = 120.72
        // further on, which puts the fifth at 558.6.
        EXPECT_NEAR(card->getPositionX(), 0.6f * (75 + i * (150 + 51.2f)) + 30.72f, 0.01) << i;
        EXPECT_FLOAT_EQ(card->getPositionY(), 384);
        // Cards start face down: the back is shown and the front stays hidden until the turn.
        EXPECT_FALSE(card->getFront()->isVisible());
        EXPECT_TRUE(card->getBack()->isVisible());
    }

    // A tap on card 2 picks it and sends the free draw; a second pick sends nothing.
    CardSprite* picked = draw->getCard(2);
    // The pick goes through a real touch, so this also covers the card passing its tap on to the
    // window. A free draw is sent as type 1; the paid one is type 2.
    ASSERT_TRUE(exchange([picked] { tapAt(picked); }));
    ASSERT_EQ(server.requestsNamed("drawStarCard").size(), 1u);
    EXPECT_EQ(server.requestsNamed("drawStarCard")[0].params()["type"], "1");
    EXPECT_EQ(draw->getPickedIndex(), 2);
    EXPECT_TRUE(picked->isChosen());
    // Both ways into a pick are tried, a touch on another card and a direct call, because either
    // could start a second draw.
    tapAt(draw->getCard(0));
    draw->openCardHandle(4);
    step(0);
    EXPECT_EQ(server.requestsNamed("drawStarCard").size(), 1u);

    // The picked card shows the drawn star (rank 2) and turns; the text names it.
    EXPECT_EQ(draw->getText()->getString(), "恭喜您抽到了王磊 X 1!");
    EXPECT_TRUE(picked->getFliping());
    EXPECT_EQ(picked->getItem()->code, "star02");
    EXPECT_TRUE(shows(picked->getFront(), "img_Card_Back_2.png"));
    EXPECT_NE(findLabel(picked->getFront(), "王磊"), nullptr);
    // A result brings five items for five cards. The picked card and the drawn item leave their
    // lists together, so the four left over still pair up one to one.
    EXPECT_EQ(draw->getWaitingCards()->count(), 4u);
    EXPECT_EQ(draw->getWaitingItems()->count(), 4u);
    // The turn runs on the front as a sequence under the tag 7002. Looking it up there lets its
    // planned length be checked as well as the time it really takes.
    auto* orbit = dynamic_cast<engine::Sequence*>(picked->getFront()->getActionByTag(7002));
    ASSERT_NE(orbit, nullptr);
    EXPECT_NEAR(orbit->getDuration(), 0.5f, 1e-4);
    // The tolerance is a little more than one frame, as the end of the turn is only seen at the
    // next step.
    EXPECT_NEAR(secondsUntil([&] { return !picked->getFliping(); }), 0.5f, 0.02f);
    EXPECT_TRUE(picked->getFront()->isVisible());
    EXPECT_FALSE(picked->getBack()->isVisible());

    // The other four turn 1.1, 1.2, 1.3 and 1.4 s after the result, in card-array order.
    float at = 0.5f;
    int shown = 0;
    // Tag 2 is left out because it was the picked card and has already turned.
    for (int tag : {0, 1, 3, 4}) {
        CardSprite* card = draw->getCard(tag);
        at += secondsUntil([&] { return card->getFliping(); });
        // The tolerance is wider than for a single turn because the rounding to whole frames adds
        // up over the waits.
        EXPECT_NEAR(at, 1.1f + 0.1f * shown, 0.04f) << tag;
        // A card has its item by the time it starts turning, so its front is dressed before it
        // comes into view.
        EXPECT_NE(card->getItem(), nullptr) << tag;
        ++shown;
    }
    EXPECT_EQ(draw->getWaitingCards()->count(), 0u);
    EXPECT_EQ(draw->getWaitingItems()->count(), 0u);
}

TEST_F(OlderStarCardTest, ADrawWithoutResultLetsThePlayerPickAgain) {
    StarCardManager* draw = openDraw(StarCardLogic::kPaidDraw);
    step(0);
    // Any non-zero code stands for a refusal. The window must then give up the pick, or the player
    // would be stuck with five closed cards.
    server.script("drawStarCard", Reply::json(R"({"ret":"150"})"));
    ASSERT_TRUE(exchange([draw] { draw->openCardHandle(1); }));
    // The paid draw goes out as type 2.
    EXPECT_EQ(server.requestsNamed("drawStarCard")[0].params()["type"], "2");
    EXPECT_FALSE(draw->isDrawStarted());
    while (MsgBoxWin* box = lastBox()) box->removeFromParentAndCleanup(true);

    // A result without cards shows nothing and keeps the window ready.
    ASSERT_TRUE(exchange([draw] { draw->openCardHandle(1); }));
    // A second request proves that the pick after the refusal was accepted and not just that the
    // flag was reset.
    ASSERT_EQ(server.requestsNamed("drawStarCard").size(), 2u);
    // That second draw used this window up, so the checks for empty results need a new one.
    draw->onCloseGetCard(nullptr, 0);
    StarCardManager* again = openDraw(StarCardLogic::kFreeDraw);
    step(0);
    // The reply reports success but holds no card list at all.
    server.script("drawStarCard", Reply::json(R"({"ret":"0","p":{"status":"1"}})"));
    ASSERT_TRUE(exchange([again] { again->openCardHandle(3); }));
    EXPECT_FALSE(again->isDrawStarted());
    // The second form of an empty result has a card list with nothing in it. It is posted by hand
    // to reach the window directly, without a server reply.
    auto* empty = engine::Dictionary::create();
    empty->setObject(engine::Array::create(), "cardArray");
    // A pick must be in progress first, since the point is that the empty result ends it.
    again->openCardHandle(3);
    engine::NotificationCenter::getInstance()->postNotification("STARCARD_DRAW", empty);
    // Notifications are delivered within the post call, so the flag can be read without a step.
    EXPECT_FALSE(again->isDrawStarted());
    // No card was used up, so a later draw can still fill all five.
    EXPECT_EQ(again->getWaitingCards()->count(), 5u);
    for (int tag = 0; tag < 5; ++tag) EXPECT_FALSE(again->getCard(tag)->getFliping());
}

TEST_F(OlderStarCardTest, AFlipCardClaimsOnlyTouchesOnItsFrontAndDressesItemsAndStars) {
    // No window is opened in this test, so the sheets have to be loaded by hand before a card can
    // be created.
    frames()->addSpriteFramesWithFile("kapai.plist");
    frames()->addSpriteFramesWithFile("starcard.plist");
    // A missing frame makes creation return null instead of giving a card with an empty side.
    EXPECT_EQ(CardSprite::create("StarCard_Front_1.png", "no_such.png", 0.5f), nullptr);
    CardSprite* card = CardSprite::create("StarCard_Front_1.png", "StarCard_Back.png", 0.5f);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getSize(), engine::Size(150, 210));
    card->setPosition(300, 300);
    // The catcher counts the touches that get past the card, so an unchanged count means the card
    // swallowed the tap.
    testsupport::TouchCatcher* below = testsupport::TouchCatcher::create(5);
    director()->getRunningScene()->addChild(below);
    director()->getRunningScene()->addChild(card);
    step(0);
    // The front reaches 75 to the side and 105 down from the card's position, so offsets of 74 and
    // 104 are just inside its corner.
    engine::InputDriver::tap(300 + 74, 300 - 104);  // inside the 150 x 210 front
    EXPECT_EQ(below->began, 0);
    EXPECT_TRUE(card->isChosen());
    engine::InputDriver::tap(300 + 76, 300);  // just outside
    EXPECT_EQ(below->began, 1);
    // A tap outside passes through to the layer below and leaves the earlier choice standing.
    EXPECT_TRUE(card->isChosen());

    // An item wears the generic frame; a star card the frames of its rank in the collection.
    ShowItem* item = ShowItem::create();
    item->kind = ShowItem::kKindItem;
    item->name = "星卡碎片";
    card->setCardInfo(item);
    EXPECT_TRUE(shows(card->getFront(), "img_Card_Back_0.png"));
    bool generic = false;
    // The front frame is a child of the front sprite, beside labels and other nodes. Children that
    // are not sprites cast to null and simply do not match.
    for (engine::Node* child : card->getFront()->getChildren())
        generic |= shows(dynamic_cast<engine::Sprite*>(child), "img_Card_Front_0.png");
    EXPECT_TRUE(generic);
    EXPECT_NE(findLabel(card->getFront(), "星卡碎片"), nullptr);

    // Setting up the card again drops the children added for the previous item; otherwise the old
    // frame and name would remain under the new ones.
    card->initCard("StarCard_Front_1.png");
    EXPECT_EQ(card->getFront()->getChildrenCount(), 0u);
    ShowItem* star = ShowItem::create();
    star->kind = ShowItem::kKindStarCard;
    star->code = "star04";  // rank 3 in the collection
    // The item's own rank differs from the collection's on purpose. Frame number 3 below proves
    // that the card takes the rank from the collection's record.
    star->rank = 1;
    star->name = "star";
    card->setCardInfo(star);
    EXPECT_TRUE(shows(card->getFront(), "img_Card_Back_3.png"));
    // The two turns go in opposite directions, so the side left showing at the end tells which of
    // them won.
    card->openCard();
    card->closeCard();  // a turn started during another takes over
    EXPECT_TRUE(card->getFliping());
    // A value above 0 means that the turn took some time and did finish: 0 would mean it was
    // already over, and -1 that it timed out.
    EXPECT_GT(secondsUntil([card] { return !card->getFliping(); }), 0);
    EXPECT_TRUE(card->getBack()->isVisible());
    EXPECT_FALSE(card->getFront()->isVisible());
}

TEST_F(OlderStarCardTest, IntermediateLayerTurnsItsPickAndTheRestThenDrawsAgain) {
    frames()->addSpriteFramesWithFile("kapai.plist");
    // Records these two notifications, which the layer posts for a shown result and for drawing
    // again, so they can be counted later.
    keep({"UpdataPlayerCard", "Check_Free_Coin_Button"});
    TurnCardLayer* layer = TurnCardLayer::CreateLayer();
    gameScene()->addChild(layer);
    EXPECT_EQ(layer->getChildrenCount(), 0u);  // it lays out no cards itself
    // Loaded from its layout without a parent, because the test puts it into the layer itself with
    // a chosen order and tag.
    auto* mine = dynamic_cast<TurnCard*>(
        Global::openSubUI(TurnCard::kLayoutFile, TurnCard::kClassName, TurnCardLoader::loader(), nullptr));
    ASSERT_NE(mine, nullptr);
    mine->initCard("StarCard_Back.png", 0.5f);
    layer->addChild(mine, 0, 0);
    // Being a child of the layer is not enough: the layer turns the cards in this list, so each
    // card is entered in both places.
    layer->getCards()->addObject(mine);
    for (int tag = 1; tag < 5; ++tag) {
        // The other four are plain flip cards, so the layer has to handle both card classes in one
        // list.
        CardSprite* card = CardSprite::create("StarCard_Front_1.png", "StarCard_Back.png", 0.5f);
        layer->addChild(card, 0, tag);
        layer->getCards()->addObject(card);
    }
    // This card is in neither the layer nor its list. It only serves to show that a later pick
    // does not replace the first.
    auto* other = TurnCard::create();
    layer->openCardHandle(mine);
    layer->openCardHandle(other);  // the first pick stands
    EXPECT_EQ(layer->getSelectedCard(), mine);

    // The draw is asked of the logic directly. The layer reacts to the result, using the pick it
    // has already stored.
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kFreeDraw); }));
    EXPECT_TRUE(mine->getFliping());
    EXPECT_EQ(mine->getData()->code, "star02");
    ASSERT_NE(layer->getResultWindow(), nullptr);
    EXPECT_EQ(layer->getResultWindow()->getParent(), layer);
    // The cards were added at order 0, so the result window is drawn above them.
    EXPECT_EQ(layer->getResultWindow()->getZOrder(), 2);
    EXPECT_EQ(keptNamed("UpdataPlayerCard").size(), 1u);
    // The picked card leaves the list once it turns, and the four that remain are the ones still
    // to be opened.
    EXPECT_EQ(layer->getCards()->count(), 4u);
    // Runs two seconds, which is time enough for the delayed turns of the other four cards.
    step(1.0f / 60, 120);
    for (int tag = 1; tag < 5; ++tag)
        EXPECT_NE(static_cast<CardSprite*>(layer->getChildByTag(tag))->getItem(), nullptr) << tag;
    EXPECT_TRUE(mine->getChooseMark()->isVisible());

    // Drawing again: the result window goes and every card turns down, listed again.
    engine::NotificationCenter::getInstance()->postNotification("ExtractAgain", nullptr);
    EXPECT_EQ(layer->getResultWindow(), nullptr);
    EXPECT_EQ(keptNamed("Check_Free_Coin_Button").size(), 1u);
    // The pick is cleared along with the window, which opens the layer to a new choice.
    EXPECT_FALSE(layer->isSelected());
    EXPECT_EQ(layer->getCards()->count(), 5u);
    EXPECT_TRUE(mine->getFliping());
    // One second lets the turn back down come to its end before the visible side is checked.
    step(1.0f / 60, 60);
    EXPECT_TRUE(mine->getBack()->isVisible());
    // A result nobody picked for is not shown.
    ASSERT_TRUE(exchange([] { logic()->extractCard(StarCardLogic::kFreeDraw); }));
    // Drawing again cleared the earlier pick, so the layer has no card to show this result on and
    // leaves everything as it is.
    EXPECT_EQ(layer->getResultWindow(), nullptr);
    EXPECT_FALSE(mine->getFliping());
}

// ---- the card pictures ----

TEST_F(OlderStarCardTest, CardCellLightsItsStarsByRank) {
    frames()->addSpriteFramesWithFile("starcard.plist");
    auto* cell =
        dynamic_cast<StarCardCell*>(Global::openSubUI(StarCardCell::kLayoutFile, StarCardCell::kClassName,
                                                      StarCardCellLoader::loader(), director()->getRunningScene()));
    ASSERT_NE(cell, nullptr);
    // The mark is switched on and the cell put into the scene a second time, to show that entering
    // the scene hides it again.
    cell->getChooseMark()->setVisible(true);
    cell->removeFromParent();
    director()->getRunningScene()->addChild(cell);
    EXPECT_FALSE(cell->getChooseMark()->isVisible());
    // Level and rank differ, so two lit stars can only come from the rank. The strip card of the
    // same star lights all five, as it goes by level.
    StarCard* card = owned("star07");  // level 5, rank 2
    cell->setInfo(card);
    std::string stars;
    for (int i = 1; i <= 5; ++i) {
        // In this layout the stars have the tags 1 to 5, unlike the 101 to 105 of the strip cards.
        auto* sprite = static_cast<engine::Sprite*>(cell->getStarsLayer()->getChildByTag(i));
        stars += shows(sprite, "img_Star_Highlight.png") ? "+" : shows(sprite, "img_Star_Dark.png") ? "-" : "?";
    }
    EXPECT_EQ(stars, "++---");
    EXPECT_EQ(cell->getNameLabel()->getString(), card->config->name);
    EXPECT_EQ(cell->getLuxuryLabel()->getString(), card->config->attributeText(1));
    EXPECT_TRUE(shows(cell->getTypeBadge(), "img_Card_Type_2.png"));
    EXPECT_TRUE(shows(cell->getFront(), "img_Card_Front_2.png"));
    // The frames are compared by pointer: the button must use the cached frame itself in all three
    // states, so that its look does not change when pressed or disabled.
    engine::SpriteFrame* back = frames()->spriteFrameByName("img_Card_Back_2.png");
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        EXPECT_EQ(cell->getBackButton()->getBackgroundSpriteForState(state)->getSpriteFrame(), back) << int(state);
    // Pressing the back of a plain cell must bring up no message box.
    cell->on_btn_StarCardBack(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(lastBox(), nullptr);
}

TEST_F(OlderStarCardTest, CardPictureLightsItsStarsByLevelAndTintsAnUnownedCard) {
    frames()->addSpriteFramesWithFile("starcard.plist");
    EXPECT_EQ(SdSprite::create(nullptr), nullptr);
    // Reads the stars by number from 1 to 5. A hidden star becomes ".", which keeps the unowned
    // card apart from one that only has dark stars.
    auto lit = [](const SdSprite* picture) {
        std::string out;
        for (int i = 1; i <= 5; ++i) {
            engine::Sprite* star = picture->getStar(i);
            out += !star->isVisible() ? "." : shows(star, "img_Star_Highlight.png") ? "+" : "-";
        }
        return out;
    };
    SdSprite* picture = SdSprite::create(owned("star01"));  // level 2, rank 1
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(shows(picture->getCardBg(), "img_Card_Back_1.png"));
    EXPECT_TRUE(shows(picture->getFrontFrame(), "img_Card_Front_1.png"));
    EXPECT_EQ(picture->getNameLabel()->getString(), "林晓");
    EXPECT_EQ(picture->getLuxuryLabel()->getString(), "7");
    EXPECT_EQ(lit(picture), "++---");
    // Each call lights one more star on the picture, here from two to three.
    picture->UpdataStar();
    EXPECT_EQ(lit(picture), "+++--");
    EXPECT_EQ(picture->getLitStars(), 3);

    SdSprite* top = SdSprite::create(owned("star07"));  // level 5
    EXPECT_EQ(lit(top), "+++++");
    // With five stars lit there is none left to light, so the call must change nothing and the
    // count stays at 5.
    top->UpdataStar();
    EXPECT_EQ(top->getLitStars(), 5);
    EXPECT_EQ(lit(top), "+++++");

    // The new record comes with a reference that belongs to the caller. Adopting it takes that
    // reference over without adding another, so it is released at the end of the test.
    engine::RefPtr<StarCard> stranger = engine::adopt(logic()->createStarCard("star02", 0, 0, 2, 0, false));
    ASSERT_NE(stranger, nullptr);
    SdSprite* hidden = SdSprite::create(stranger.get());
    // An unowned card hides its stars altogether, where the strip shows them dark.
    EXPECT_EQ(lit(hidden), ".....");
    EXPECT_EQ(hidden->getCardBg()->getColor(), engine::Color3B(127, 127, 127));
    EXPECT_EQ(hidden->getFrontFrame()->getColor(), engine::Color3B(127, 127, 127));
    // The portrait is tinted fully black, leaving a silhouette, while the two frames are only
    // dimmed to half grey.
    EXPECT_EQ(hidden->getPortrait()->getColor(), engine::Color3B(0, 0, 0));

    // The same picture shows an owned card again in its own colours.
    hidden->InitWithStarCard(owned("star04"));  // level 1, rank 3
    EXPECT_EQ(lit(hidden), "+----");
    EXPECT_TRUE(shows(hidden->getCardBg(), "img_Card_Back_3.png"));
    EXPECT_EQ(hidden->getCardBg()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(hidden->getPortrait()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(hidden->getStarCardData(), owned("star04"));
}

TEST_F(OlderStarCardTest, EmptyTipSwallowsEveryTouch) {
    testsupport::TouchCatcher* below = testsupport::TouchCatcher::create(5);
    director()->getRunningScene()->addChild(below);
    CardTips* tips = CardTips::create();
    // Touch handling is switched on by hand, as this window is created bare, without the flow that
    // normally opens it.
    tips->setTouchEnabled(true);
    director()->getRunningScene()->addChild(tips);
    step(0);
    // The tap is in a corner, away from any content, so the window itself has to swallow it.
    engine::InputDriver::tap(10, 10);
    EXPECT_EQ(below->began, 0);
}
