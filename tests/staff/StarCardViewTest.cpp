// The star-card window in the shared frame for the logged-in player: the carousel's order, swipes and glide, the lower panel, the draw buttons, and the tip's level-up, quality rise and break coming back as notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemObj.h"
#include "data/PlayerLogic.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/Global.h"
#include "shell/hub/RootWin.h"
#include "staff/StarCard.h"
#include "staff/StarCardLogic.h"
#include "staff/StarCardTips.h"
#include "staff/StarCardTurnOverEffect.h"
#include "staff/StarCardView.h"
#include "support/PlayerSession.h"

namespace {

class StarCardViewTest : public PlayerSessionTest {
protected:
    void SetUp() override {
        PlayerSessionTest::SetUp();
        ASSERT_TRUE(loginAndEnterOwnClub());
        keep({"STARCARD_LEVELUP", "STARCARD_TYPEUP", "STARCARD_BREAK"});
        frame = dynamic_cast<RootWin*>(Global::openSubUI("frm_CommonTitle.ccbi", "CommonTitleLayer",
                                                         RootWinLoader::loader(), director()->getRunningScene()));
        ASSERT_NE(frame, nullptr);
        view = dynamic_cast<StarCardView*>(Global::openSubUI(StarCardView::kLayoutFile, StarCardView::kClassName,
                                                             StarCardViewLoader::loader(), nullptr));
        ASSERT_NE(view, nullptr);
        frame->addContent(view);
    }

    static StarCardLogic* logic() { return StarCardLogic::create(); }
    std::vector<std::string> codes() const {
        std::vector<std::string> out;
        for (engine::Ref* o : *view->getCardList()) out.push_back(static_cast<StarCard*>(o)->code);
        return out;
    }
    engine::Node* cell(int i) const { return static_cast<engine::Node*>(view->getCellList()->objectAtIndex(i)); }
    // A point of the card area, in design units, x from the area's left.
    engine::Point inArea(float x) const {
        engine::Layer* area = view->getCardArea();
        return area->convertToWorldSpace(engine::Point(x, area->getContentSize().height / 2));
    }
    // A swipe of dx from the area's centre with no move in between, then the glide to its end.
    void swipe(float dx) {
        const engine::Point from = inArea(512);
        engine::InputDriver::touchBegan(0, from.x, from.y);
        engine::InputDriver::touchEnded(0, from.x + dx, from.y);
        settle();
    }
    void settle() {
        for (int i = 0; i < 300 && view->isSettling(); ++i) step(1.0f / 30);
    }
    StarCardTips* tip() const {
        return dynamic_cast<StarCardTips*>(view->getCardArea()->getChildByTag(StarCardView::kTipTag));
    }
    // Taps the centred card and returns its tip.
    StarCardTips* tapCentred() {
        const engine::Point at = inArea(512);
        engine::InputDriver::tap(at.x, at.y);
        settle();
        return tip();
    }
    // Answers the open box with OK and waits for the request it leads to.
    bool confirm() {
        MsgBoxWin* box = lastBox();
        if (!box) return false;
        return exchange([box] { box->on_ok_click(nullptr, 0); });
    }
    std::string rankCounts() const {
        std::string out;
        for (int r = 1; r <= 4; ++r)
            out += dynamic_cast<engine::LabelTTF*>(view->getContentDown()->getChildByTag(r))->getString() + " ";
        return out;
    }
    static void own(const char* code, int num) {
        ItemObj* item = ItemObj::createForCode(code, 10001);
        item->num = num;
        PlayerLogic::create()->putItem(item);
    }

    RootWin* frame = nullptr;
    StarCardView* view = nullptr;
};

}  // namespace

TEST_F(StarCardViewTest, CollectionPagesThroughOwnedAndUnownedCardsInQualityAndLevelOrder) {
    // Owned: star04 (quality 3), star07 (2), star01 (1, level 2); then the catalogue cards not owned,
    // in the order the logic lists them.
    std::vector<std::string> expected = {"star04", "star07", "star01"};
    for (engine::Ref* o : *logic()->getStarCardInfo(true))
        if (!static_cast<StarCard*>(o)->owned) expected.push_back(static_cast<StarCard*>(o)->code);
    ASSERT_EQ(codes(), expected);
    ASSERT_EQ(view->getCellList()->count(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(StarCardView::cellCard(cell(i))->code, expected[i]);
    EXPECT_EQ(rankCounts(), "1 1 1 0 ");

    // Step 160 x 0.4 + 80; the centred cell largest and on top.
    EXPECT_EQ(view->getStep(), 144);
    EXPECT_EQ(view->getCentreX(), 512);
    EXPECT_EQ(cell(0)->getPositionX(), 512);
    EXPECT_EQ(cell(3)->getPositionX(), 512 + 3 * 144);
    EXPECT_FLOAT_EQ(cell(0)->getScale(), 1.2f);
    EXPECT_EQ(cell(0)->getZOrder(), 12);
    EXPECT_EQ(cell(3)->getZOrder(), 12 - 3);

    // 1.3 steps to the left: s -1.3, m -1, f -30, so two cards on; 1.1 steps to the right: one back.
    swipe(-1.3f * 144);
    EXPECT_EQ(view->getCurrentIndex(), 2);
    EXPECT_EQ(cell(2)->getPositionX(), 512);
    EXPECT_FLOAT_EQ(cell(2)->getScale(), 1.2f);
    swipe(1.1f * 144);
    EXPECT_EQ(view->getCurrentIndex(), 1);
    EXPECT_EQ(StarCardView::cellCard(cell(1))->code, "star07");
    // Far past either end stops at the last or the first card.
    swipe(-40 * 144.0f);
    EXPECT_EQ(view->getCurrentIndex(), 11);
    EXPECT_EQ(cell(11)->getPositionX(), 512);
    swipe(40 * 144.0f);
    EXPECT_EQ(view->getCurrentIndex(), 0);
}

TEST_F(StarCardViewTest, CellsScaleByTheirDistanceWhileTheFingerMoves) {
    // Bounds trunc(1024 x -0.2) = -204 and 1228: cell 5 stands at 1232, outside; four points left puts it
    // exactly on the bound.
    EXPECT_EQ(view->getLeftBound(), -204);
    EXPECT_EQ(view->getRightBound(), 1228);
    EXPECT_FLOAT_EQ(cell(5)->getScale(), 0.4f);
    const engine::Point from = inArea(512);
    engine::InputDriver::touchBegan(0, from.x, from.y);
    engine::InputDriver::touchMoved(0, from.x - 4, from.y);
    EXPECT_EQ(cell(5)->getPositionX(), 1228);
    EXPECT_FLOAT_EQ(cell(5)->getScale(), 0.4f);
    EXPECT_NEAR(cell(0)->getScale(), 1.2f - 4 * 0.8f / 716, 1e-5);
    // Later moves count from the move before, not from where the touch began.
    engine::InputDriver::touchMoved(0, from.x - 10, from.y);
    EXPECT_EQ(cell(0)->getPositionX(), 502);
    // A short swipe pages by its last move too: (-10 + 5 x -6) / 144 gives f = -27, one card on.
    engine::InputDriver::touchEnded(0, from.x - 10, from.y);
    settle();
    EXPECT_EQ(view->getCurrentIndex(), 1);
    EXPECT_EQ(cell(1)->getPositionX(), 512);
}

TEST_F(StarCardViewTest, ATapOnTheCentredOwnedCardOpensItsTip) {
    StarCardTips* shown = tapCentred();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getSelectCard(), logic()->getStarCardByCode("star04"));
    EXPECT_EQ(shown->getZOrder(), StarCardView::kTipDepth);
    EXPECT_FLOAT_EQ(shown->getPositionX(), 512 + 160 * 1.2f / 2 + shown->getContentSize().width / 2);
    shown->btn_btn_Close(nullptr, 0);

    // A card not owned opens nothing.
    swipe(-5 * 144.0f);
    ASSERT_FALSE(logic()->getStarCardByCode(codes()[5])->owned);
    EXPECT_EQ(tapCentred(), nullptr);
}

TEST_F(StarCardViewTest, LowerPanelShowsStarLightFreeDrawsAndTheirCountdown) {
    const PlayerRes& res = Global::instance()->ownPlayer.res;
    ASSERT_GT(res.starlightMax, 0);
    engine::ProgressTimer* bar = view->getStarLightBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), engine::ProgressTimerType::Bar);
    EXPECT_EQ(bar->getBarChangeRate(), engine::Point(1, 0));
    EXPECT_EQ(bar->getParent(), view->getStarLightBack()->getParent());
    EXPECT_FALSE(view->getStarLightFill()->isVisible());
    EXPECT_FLOAT_EQ(bar->getPercentage(), res.starlight * 100.0f / res.starlightMax);
    EXPECT_EQ(view->getStarLightLabel()->getString(),
              std::to_string(res.starlight) + " / " + std::to_string(res.starlightMax));
    EXPECT_EQ(view->getLeftFreeLabel()->getString(), "2/3");
    EXPECT_TRUE(view->getFreeExtractButton()->isEnabled());

    // A maximum of 0 shows an empty bar.
    Global::instance()->ownPlayer.res.starlightMax = 0;
    view->Check_Free_Coin_Button();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);

    // The countdown to the recovery time, ended at 0.
    Global::instance()->serverTime = logic()->getRecoveryTime() - 3;
    view->cardBreak(nullptr);
    EXPECT_TRUE(view->getTimeLeftLabel()->isVisible());
    EXPECT_EQ(view->getTimeLeftLabel()->getString(), "00:00:03");
    Global::instance()->serverTime += 5;
    step(0.5f);
    EXPECT_EQ(view->getTimeLeftLabel()->getString(), "00:00:00");

    // A recovery reply: free draws back and no recovery pending hides the countdown.
    logic()->updateData(0, 0);
    EXPECT_EQ(view->getLeftFreeLabel()->getString(), "3/3");
    step(0.5f);
    EXPECT_FALSE(view->getTimeLeftLabel()->isVisible());
    logic()->updateData(3, 1700009000);
    view->cardBreak(nullptr);
    EXPECT_FALSE(view->getFreeExtractButton()->isEnabled());
}

TEST_F(StarCardViewTest, DrawButtonsShowTheDrawWindowInTheFrameAndEnteringAgainStartsAtTheFirstCard) {
    swipe(-2 * 144.0f);
    ASSERT_EQ(view->getCurrentIndex(), 2);
    for (const StarCardLogic::TURNTYPE type : {StarCardLogic::kFreeDraw, StarCardLogic::kPaidDraw}) {
        if (type == StarCardLogic::kFreeDraw) view->on_btn_FreeExtract(nullptr, 0);
        else view->on_btn_CoinsExtract(nullptr, 0);
        auto* draw = dynamic_cast<StarCardTurnOverEffect*>(frame->getContent());
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->getType(), type);
        EXPECT_NE(draw->getCard(4), nullptr);
        EXPECT_EQ(view->getCellList(), nullptr);
        frame->back();
        ASSERT_EQ(frame->getContent(), view);
        EXPECT_EQ(view->getCurrentIndex(), 0);
        EXPECT_EQ(view->getCellList()->count(), 12u);
        EXPECT_EQ(cell(0)->getPositionX(), 512);
    }

    // Closing the frame over the draw window lets the window under it go too.
    view->on_btn_FreeExtract(nullptr, 0);
    const engine::Ref* gone = view;
    view = nullptr;
    frame->close();
    engine::AutoreleasePool::getInstance()->clear();
    step(0);
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->observerExisted(gone, "STARCARD_LEVELUP"));
}

TEST_F(StarCardViewTest, TipLevelUpRebuildsTheCarouselOnTheSameCard) {
    StarCardTips* shown = tapCentred();
    ASSERT_NE(shown, nullptr);
    shown->on_btn_LevelUp(nullptr, 0);
    shown->on_btn_LevelupOK(nullptr, 0);
    server.script("starCardLvUp", R"({"ret":"0","p":[]})");
    ASSERT_TRUE(confirm());
    ASSERT_EQ(keptNamed("STARCARD_LEVELUP").size(), 1u);
    EXPECT_EQ(logic()->getStarCardByCode("star04")->level, 2);
    EXPECT_EQ(view->getCurrentIndex(), 0);
    EXPECT_EQ(StarCardView::cellCard(cell(0))->code, "star04");
    EXPECT_EQ(StarCardView::cellCard(cell(0))->level, 2);
    EXPECT_EQ(tip(), nullptr);
}

TEST_F(StarCardViewTest, TipQualityRiseSpinsTheCardAndShowsItsNewQualityHalfWay) {
    own("item44", 2);  // what a quality-2 rise asks for
    swipe(-144.0f);
    ASSERT_EQ(codes()[1], "star07");  // level 5, quality 2
    StarCardTips* shown = tapCentred();
    ASSERT_NE(shown, nullptr);
    shown->on_btn_LevelUp(nullptr, 0);
    ASSERT_EQ(shown->getPage(), StarCardTips::kTypeUp);
    shown->on_btn_TypeupOK(nullptr, 0);
    server.script("starCardQualityUp", R"({"ret":"0","p":[{"code":"item44","num":"-2"}]})");
    ASSERT_TRUE(confirm());
    ASSERT_EQ(keptNamed("STARCARD_TYPEUP").size(), 1u);
    EXPECT_EQ(logic()->getStarCardByCode("star07")->rank, 3);

    // The card keeps its place (quality 3 now, after star04 of a higher level) and spins for 2 s.
    EXPECT_EQ(view->getCurrentIndex(), 1);
    engine::Node* spinning = cell(1);
    auto* spin = dynamic_cast<engine::Sequence*>(spinning->getActionByTag(engine::Action::kInvalidTag));
    ASSERT_NE(spin, nullptr);
    auto* orbit = dynamic_cast<engine::OrbitCamera*>(spin->getActions().front());
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->getDuration(), 2.0f);
    EXPECT_EQ(orbit->getDeltaAngleZ(), 720);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_EQ(StarCardView::cellCard(spinning)->rank, 2);  // still the state before
    step(0.9f);
    EXPECT_EQ(StarCardView::cellCard(spinning)->rank, 2);
    step(0.2f);
    EXPECT_EQ(StarCardView::cellCard(spinning)->rank, 3);
    EXPECT_EQ(StarCardView::cellCard(spinning)->level, 0);
    step(1.3f);
    EXPECT_FALSE(view->isTouchEnabled());
    step(0.2f);
    EXPECT_TRUE(view->isTouchEnabled());
}

TEST_F(StarCardViewTest, TipBreakRecountsTheOwnedCardsAndPutsTheBrokenCardAmongTheUnowned) {
    logic()->addCard("star05", 1);  // owned, quality 1, level 0
    view->cardBreak(nullptr);
    swipe(-2 * 144.0f);
    ASSERT_EQ(codes()[2], "star01");  // level 2 before star05's level 0
    ASSERT_EQ(codes()[3], "star05");
    StarCardTips* shown = tapCentred();
    ASSERT_NE(shown, nullptr);
    shown->on_btn_Break(nullptr, 0);
    ASSERT_TRUE(confirm());
    ASSERT_EQ(keptNamed("STARCARD_BREAK").size(), 1u);
    EXPECT_FALSE(logic()->getStarCardByCode("star01")->owned);
    EXPECT_EQ(logic()->getStarCardByCode("star01")->level, 2);
    EXPECT_EQ(rankCounts(), "1 1 1 0 ");

    // The broken card keeps its level but, no longer owned, goes among the unowned in the logic's order.
    std::vector<std::string> expected = {"star04", "star07", "star05"};
    for (engine::Ref* o : *logic()->getStarCardInfo(true))
        if (!static_cast<StarCard*>(o)->owned) expected.push_back(static_cast<StarCard*>(o)->code);
    EXPECT_EQ(codes(), expected);
    EXPECT_EQ(view->getCurrentIndex(), 2);
    EXPECT_EQ(StarCardView::cellCard(cell(2))->code, "star05");
}
