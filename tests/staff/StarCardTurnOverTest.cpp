// The card draw window against the test game server: the five cards, free and paid draws turned with the orbit camera, the duplicate scenes, drawing again and draws that bring no result.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/ActionInterval.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"
#include "staff/HireStarCell.h"
#include "staff/ShowItem.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/TurnCard.h"
#include "support/PlayerSession.h"

namespace {

class StarCardTurnOverTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
    }

    StarCardTurnOverEffect* openWindow(StarCardLogic::TURNTYPE type) {
        auto* window = dynamic_cast<StarCardTurnOverEffect*>(
            Global::openSubUI(StarCardTurnOverEffect::kLayoutFile, StarCardTurnOverEffect::kClassName,
                              StarCardTurnOverEffectLoader::loader(), director()->getRunningScene()));
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        window->SetType(type);
        window->InitUI();
        return window;
    }
    // Taps a card and waits for the draw's reply to be handled.
    bool drawOn(TurnCard* card) {
        return exchange([card] { tapNode(card->getFrame()); });
    }
    static StarCardLogic* logic() { return StarCardLogic::create(); }
    static int turning(StarCardTurnOverEffect* window) {
        int n = 0;
        for (int tag = 0; tag < 5; ++tag) n += window->getCard(tag)->getFliping() ? 1 : 0;
        return n;
    }
    // The orbit of the half-turn running on a side: "radius dRadius z dZ x dX".
    static std::string orbitOn(engine::Node* side) {
        auto* sequence = dynamic_cast<engine::Sequence*>(side->getActionByTag(TurnCard::kTurnTag));
        if (!sequence) return "none";
        auto* inner = dynamic_cast<engine::Sequence*>(sequence->getActions().front());
        for (engine::FiniteTimeAction* a : inner ? inner->getActions() : sequence->getActions())
            if (auto* o = dynamic_cast<engine::OrbitCamera*>(a))
                return std::to_string(int(o->getRadius())) + " " + std::to_string(int(o->getDeltaRadius())) + " " +
                       std::to_string(int(o->getAngleZ())) + " " + std::to_string(int(o->getDeltaAngleZ())) + " " +
                       std::to_string(int(o->getAngleX())) + " " + std::to_string(int(o->getDeltaAngleX()));
        return "none";
    }
    // Steps in frames of 1/60 s until the condition holds; the seconds it took, or -1.
    float secondsUntil(const std::function<bool()>& condition, float limit = 10) {
        for (float t = 0; t <= limit; t += 1.0f / 60) {
            if (condition()) return t;
            step(1.0f / 60);
        }
        return -1;
    }
    bool againShown(StarCardTurnOverEffect* window) const { return window->getExtractAgainButton()->isVisible(); }
};

}  // namespace

TEST_F(StarCardTurnOverTest, FiveFaceDownCardsSpreadOverTheWindow) {
    StarCardTurnOverEffect* window = openWindow(StarCardLogic::kFreeDraw);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getContentSize().width, 1024);
    const float expected[] = {110.72f, 311.36f, 512, 712.64f, 913.28f};
    for (int tag = 0; tag < 5; ++tag) {
        TurnCard* card = window->getCard(tag);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getContentSize().width, 160);
        EXPECT_NEAR(card->getPositionX(), expected[tag], 0.01);
        EXPECT_FALSE(card->getFace()->isVisible());
        EXPECT_TRUE(card->getBack()->isVisible());
    }
    EXPECT_EQ(window->getClosedCards()->count(), 5u);
    EXPECT_FALSE(window->getWinSomeItemPanel()->isVisible());
    EXPECT_FALSE(window->getWinSameCardPanel()->isVisible());
    EXPECT_FALSE(againShown(window));
    EXPECT_FALSE(window->getStarParticles()->isActive());

    // Another draw type makes no cards.
    StarCardTurnOverEffect* none = openWindow(static_cast<StarCardLogic::TURNTYPE>(3));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getContent()->getChildrenCount(), 0u);
}

TEST_F(StarCardTurnOverTest, FreeDrawTurnsTheTouchedCardThenTheOthersAndAddsTheCard) {
    StarCardTurnOverEffect* window = openWindow(StarCardLogic::kFreeDraw);
    ASSERT_NE(window, nullptr);
    TurnCard* touched = window->getCard(2);
    ASSERT_EQ(logic()->getStarCardByCode("star02")->owned, false);
    ASSERT_TRUE(drawOn(touched));
    ASSERT_EQ(server.requestsNamed("drawStarCard").size(), 1u);
    EXPECT_EQ(server.requestsNamed("drawStarCard")[0].params()["type"], "1");
    EXPECT_TRUE(window->isBusy());
    EXPECT_EQ(window->getSelectedCard(), touched);
    EXPECT_TRUE(logic()->getStarCardByCode("star02")->owned);

    // The touched card shows the drawn star and turns: the face orbits in from 270 degrees, the back out from 0.
    EXPECT_EQ(touched->getNameLabel()->getString(), "王磊");
    EXPECT_EQ(touched->getData()->rank, 2);
    EXPECT_TRUE(touched->getFliping());
    EXPECT_EQ(orbitOn(touched->getFace()), "10 0 270 90 0 0");
    EXPECT_EQ(orbitOn(touched->getBack()), "10 0 0 90 0 0");
    EXPECT_EQ(window->getWinCardLabel()->getString(), "星卡-王磊");
    EXPECT_EQ(window->getWinCardTypeLabel()->getString(), "[精华]");
    EXPECT_TRUE(window->getWinSomeItemPanel()->isVisible());
    EXPECT_TRUE(window->getStarParticles()->isActive());

    // A second tap while the draw is under way sends nothing.
    tapNode(window->getCard(0)->getFrame());
    step(0);
    EXPECT_EQ(server.requestsNamed("drawStarCard").size(), 1u);

    const float turned = secondsUntil([&] { return !touched->getFliping(); });
    EXPECT_NEAR(turned, 0.5f, 0.02f);
    EXPECT_TRUE(touched->getFace()->isVisible());
    EXPECT_FALSE(touched->getBack()->isVisible());
    step(1.0f / 60);
    EXPECT_TRUE(touched->getChooseMark()->isVisible());

    // The other four start 1.1, 1.2, 1.3 and 1.4 s after the result, in tag order.
    float at = turned + 1.0f / 60;
    for (int tag : {0, 1, 3, 4}) {
        TurnCard* card = window->getCard(tag);
        const float started = secondsUntil([&] { return card->getFliping(); });
        at += started;
        EXPECT_NEAR(at, 1.1f + 0.1f * (tag < 2 ? tag : tag - 1), 0.03f) << tag;
        EXPECT_NE(card->getData(), nullptr);
    }
    EXPECT_FALSE(againShown(window));
    EXPECT_GT(secondsUntil([&] { return againShown(window); }), 0);
    EXPECT_EQ(turning(window), 0);
    EXPECT_TRUE(window->getExtractAgainButton()->isEnabled());  // one free draw left

    // Drawing again turns every card face down and makes the window ready.
    window->on_btn_ExtractAgain(nullptr, 0);
    EXPECT_FALSE(againShown(window));
    EXPECT_FALSE(window->getWinSomeItemPanel()->isVisible());
    EXPECT_EQ(turning(window), 5);
    EXPECT_GT(secondsUntil([&] { return !window->isBusy(); }), 0);
    EXPECT_EQ(window->getPhase(), 1);
    EXPECT_EQ(window->getClosedCards()->count(), 5u);
    for (int tag = 0; tag < 5; ++tag) EXPECT_TRUE(window->getCard(tag)->getBack()->isVisible());

    // The last free draw: the again button shows, disabled.
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"1","recoveryTime":"1700009000",
        "drawCard":{"code":"star03","level":"0","hire":"0","rank":"1"}}})");
    ASSERT_TRUE(drawOn(window->getCard(4)));
    EXPECT_EQ(logic()->getExtractCardTimesTotal(), 0);
    EXPECT_GT(secondsUntil([&] { return againShown(window); }), 0);
    EXPECT_FALSE(window->getExtractAgainButton()->isEnabled());
}

TEST_F(StarCardTurnOverTest, PaidDuplicatesMergeOrBreakBeforeTheAgainButton) {
    Global::instance()->ownPlayer.res.cash = 50;  // exactly the price
    StarCardTurnOverEffect* window = openWindow(StarCardLogic::kPaidDraw);
    ASSERT_NE(window, nullptr);
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"2","cashDrawNum":"70",
        "drawCard":{"code":"star01","level":"0","hire":"0","rank":"3"}}})");
    ASSERT_TRUE(drawOn(window->getCard(1)));
    EXPECT_EQ(server.requestsNamed("drawStarCard")[0].params()["type"], "2");
    EXPECT_EQ(orbitOn(window->getCard(1)->getFace()), "10 0 270 90 0 0");
    EXPECT_EQ(logic()->getStarCardByCode("star01")->rank, 3);
    EXPECT_EQ(window->getWinCardTypeLabel()->getString(), "[稀有]");

    // Once all five have turned, the merge scene: the new card and the replaced one glide together.
    engine::Node* merge = nullptr;
    EXPECT_GT(secondsUntil([&] { return (merge = window->getContent()->getChildByTag(100)) != nullptr; }), 0);
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(window->getSameCardWordsLabel()->getString(), "您已经具有一张较低档次的");
    EXPECT_EQ(window->getSameCardTogetherLabel()->getString(), "开始自动合成");
    EXPECT_EQ(window->getCardNameLabel()->getString(), "星卡-林晓");
    ASSERT_EQ(merge->getChildrenCount(), 2u);
    // The replaced card shows in the star-card cell as it was (rank 1, level 2), its button off.
    HireStarCell* old = nullptr;
    for (engine::Node* card : merge->getChildren())
        if (auto* cell = dynamic_cast<HireStarCell*>(card)) old = cell;
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->getCardCopy().rank, 1);
    EXPECT_EQ(old->getNameLabel()->getString(), "林晓");
    EXPECT_FALSE(old->getBackButton()->isEnabled());
    step(1.1f / 10, 10);
    for (engine::Node* card : merge->getChildren()) EXPECT_NEAR(card->getPositionX(), 512, 0.5);
    EXPECT_FALSE(againShown(window));
    step(2.0f);
    EXPECT_TRUE(againShown(window));
    EXPECT_TRUE(window->getExtractAgainButton()->isEnabled());
    EXPECT_EQ(window->getContent()->getChildByTag(100), nullptr);
    EXPECT_TRUE(window->getWinSomeItemPanel()->isVisible());

    // A break: the box with the rewards opens 2.5 s after the scene starts, then the button.
    window->on_btn_ExtractAgain(nullptr, 0);
    ASSERT_GT(secondsUntil([&] { return !window->isBusy(); }), 0);
    server.script("drawStarCard", R"({"ret":"0","p":{"status":"3",
        "drawCard":{"code":"star04","level":"0","hire":"0","rank":"1"},"obj":{"items":[{"code":"item41","num":"3"}]}}})");
    Global::instance()->ownPlayer.res.cash = 70;
    ASSERT_TRUE(drawOn(window->getCard(0)));
    ASSERT_GT(secondsUntil([&] { return window->getContent()->getChildByTag(100) != nullptr; }), 0);
    EXPECT_EQ(window->getSameCardTogetherLabel()->getString(), "开始自动分解");
    EXPECT_TRUE(window->getBrokeParticles()->isActive());
    const float boxAfter = secondsUntil([&] { return lastBox() != nullptr; });
    EXPECT_NEAR(boxAfter, 2.5f, 0.05f);
    EXPECT_NE(boxText(lastBox()).find("星卡碎片 * 3"), std::string::npos);
    EXPECT_TRUE(againShown(window));
}

TEST_F(StarCardTurnOverTest, ADrawWithoutResultLeavesTheWindowReadyToDrawAgain) {
    struct Case {
        const char* what;
        StarCardLogic::TURNTYPE type;
        Reply reply;
    };
    const Case cases[] = {
        {"refused", StarCardLogic::kFreeDraw, Reply::json(R"({"ret":"150"})")},
        {"no card named", StarCardLogic::kFreeDraw, Reply::json(R"({"ret":"0","p":{"status":"1"}})")},
        {"gold short at the server", StarCardLogic::kPaidDraw, Reply::json(R"({"ret":"106"})")},
        {"no usable reply", StarCardLogic::kPaidDraw, Reply::raw(500, "<html>busy</html>", "text/html")},
    };
    Global::instance()->ownPlayer.res.cash = 999;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StarCardTurnOverEffect* window = openWindow(c.type);
        ASSERT_NE(window, nullptr);
        server.script("drawStarCard", c.reply);
        ASSERT_TRUE(drawOn(window->getCard(3)));
        EXPECT_FALSE(window->isBusy());
        EXPECT_EQ(window->getSelectedCard(), nullptr);
        EXPECT_EQ(Global::instance()->waitWindow, nullptr);
        EXPECT_EQ(turning(window), 0);
        // The boxes go unanswered: the network box's OK would lead back to login.
        while (MsgBoxWin* box = lastBox()) box->removeFromParentAndCleanup(true);
        step(0);
        // The next tap draws again, and its result turns the card.
        ASSERT_TRUE(drawOn(window->getCard(3)));
        EXPECT_TRUE(window->getCard(3)->getFliping());
        window->removeFromParentAndCleanup(true);
    }
}

TEST_F(StarCardTurnOverTest, AResultAfterAFailedLocalCheckIsNotShown) {
    // A paid draw one short of the price; a free draw with none left.
    const StarCardLogic::TURNTYPE types[] = {StarCardLogic::kPaidDraw, StarCardLogic::kFreeDraw};
    for (const StarCardLogic::TURNTYPE type : types) {
        SCOPED_TRACE(type);
        Global::instance()->ownPlayer.res.cash = 49;
        logic()->updateData(logic()->getTimesTotal(), logic()->getRecoveryTime());  // today's all used
        ASSERT_EQ(logic()->getExtractCardTimesTotal(), 0);
        StarCardTurnOverEffect* window = openWindow(type);
        ASSERT_NE(window, nullptr);
        const std::size_t sent = server.requestsNamed("drawStarCard").size();
        ASSERT_TRUE(drawOn(window->getCard(0)));
        EXPECT_EQ(server.requestsNamed("drawStarCard").size(), sent + 1);  // the server still judges
        EXPECT_FALSE(window->isBusy());
        EXPECT_EQ(turning(window), 0);
        EXPECT_FALSE(window->getWinSomeItemPanel()->isVisible());
        window->removeFromParentAndCleanup(true);
        while (MsgBoxWin* box = lastBox()) box->removeFromParentAndCleanup(true);
    }
}
