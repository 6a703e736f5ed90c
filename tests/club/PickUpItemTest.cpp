// The pick-ups that show a gain: their entrance jump, the tap or the 10 s wait, the flight to each kind's
// target, the income texts, and the crowd controller and the coin shower that make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/ItemObjectLayer.h"
#include "club/PickUpItem.h"
#include "club/RoleControllLayer.h"
#include "data/ItemObj.h"
#include "data/PlayerRes.h"
#include "engine/core/Random.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/HubTest.h"

namespace {

// Follows a reward pick-up from frame lookup through its entrance jump, the tap or wait, the
// flight and the income text, and then checks the crowd controller and the coin shower that create
// pick-ups. pickUp() hangs a fresh item on an offset parent, so positions are compared in that
// parent's space, and the income text is looked up among the parent's children. Cases move time on
// with step() and script raw random values before the call that draws them.
class PickUpItemTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        savedScale = Global::wScale;
        // A scale other than 1 lets the font size check tell a scaled text (24 * 1.5 = 36) from an
        // unscaled one. The value is global, so TearDown has to put the old one back for later
        // tests.
        Global::wScale = 1.5f;
        // A parent away from the window's origin, so every target is taken into its space.
        parent = engine::Layer::create();
        parent->setPosition(engine::Point(100, 50));
        scene()->addChild(parent);
    }
    // EXPECT with an early return stands in for ASSERT, which cannot be used in a function that
    // returns a value. A caller that reads the item after its flight must hold it in a RefPtr,
    // because the flight takes it off the parent.
    PickUpItem* pickUp(int kind, const char* frame = "i_0030.png") {
        PickUpItem* item = PickUpItem::createWithItem(frame);
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->setKind(kind);
        parent->addChild(item);
        return item;
    }
    engine::LabelTTF* incomeText() const {
        return dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(PickUpItem::kIncomeTextTag));
    }
    // Pick-ups among the controller's children, by kind, with their depths.
    static std::vector<std::pair<int, int>> pickUpsOf(const engine::Node* owner) {
        std::vector<std::pair<int, int>> kinds;
        // Keeps the order of the children, so callers compare the result with a list in that same
        // order. Children of other types, such as income texts, are skipped.
        for (engine::Node* child : owner->getChildren())
            if (auto* item = dynamic_cast<PickUpItem*>(child)) kinds.emplace_back(item->getKind(), child->getZOrder());
        return kinds;
    }
    void TearDown() override {
        Global::wScale = savedScale;
        HubTest::TearDown();
    }
    engine::Layer* parent = nullptr;
    float savedScale = 1;
};

}  // namespace

TEST_F(PickUpItemTest, ComesFromEitherSheetAndNotFromAMissingFrame) {
    testsupport::FreshCaches caches;
    EXPECT_EQ(PickUpItem::createWithItem("no_such_frame.png"), nullptr);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Checked right after the failed lookup: by the time a frame is reported missing, both sheets
    // are in the cache.
    EXPECT_TRUE(frames->isSheetLoaded("jiupuicon.plist"));
    EXPECT_TRUE(frames->isSheetLoaded("sceneui.plist"));
    for (const char* frame : {"i_0030.png", "i_0026.png", "item11.png", "dr_beer.png"}) {
        PickUpItem* item = PickUpItem::createWithItem(frame);
        ASSERT_NE(item, nullptr) << frame;
        // The kind stays -1 until setKind() is called; creation from a frame does not choose one,
        // not even for a known frame name.
        EXPECT_EQ(item->getKind(), -1);
    }
}

TEST_F(PickUpItemTest, EachKindFliesToItsTargetAndOnlyCoinsAndDrinksLeaveAText) {
    // Targets are window coordinates, and a null text means that the kind must leave no label
    // behind.
    const struct {
        int kind;
        engine::Point windowTarget;
        const char* text;
    } cases[] = {
        {PickUpItem::kStarCoins, {1024 - 230, 768 - 50}, "小费收入 +250"},  // its own amount, not +100
        {PickUpItem::kStarExperience, {0, 768}, nullptr},
        {PickUpItem::kStarItem, {512, 0}, nullptr},
        {PickUpItem::kCoinShower, {512, 768}, nullptr},
        {7, {100, 50}, nullptr},  // no target: the parent's origin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::RefPtr<PickUpItem> item(pickUp(c.kind));
        item->setAmount(250);
        item->setPosition(engine::Point(300, 300));
        item->actionDone();
        // The flight takes 0.3 s: halfway through the item is still on its parent, and after the
        // second half one more frame lets the removal run.
        step(0.15f);
        EXPECT_EQ(item->getParent(), parent);
        step(0.15f);
        step(1.0f / 60);
        EXPECT_EQ(item->getParent(), nullptr);
        // For the star coins the window target (794, 718) becomes (694, 668) in the parent. Kind 7
        // ends at (0, 0), since its listed target is the parent's own position.
        EXPECT_EQ(item->getPosition(), c.windowTarget - engine::Point(100, 50));
        engine::LabelTTF* text = incomeText();
        if (!c.text) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_EQ(text->getFontName(), "Helvetica");
        EXPECT_FLOAT_EQ(text->getFontSize(), 24 * 1.5f);
        EXPECT_EQ(text->getColor(), engine::Color3B(0, 255, 0));
        EXPECT_EQ(text->getPosition(), engine::Point(1024 - 280, 768 - 150) - engine::Point(100, 50));
        // The label has to be gone before the next round, because the next kinds expect to find no
        // child with the text's tag.
        step(1.5f);
        EXPECT_EQ(incomeText(), nullptr);  // popped and faded
    }
    // Drink income: 10 + r mod 20 of the next raw value, from its creator's own flight.
    engine::RefPtr<PickUpItem> drink(pickUp(PickUpItem::kDrinkIncome));
    // 45 mod 20 is 5, so the amount shown is 10 + 5 = 15, although setAmount() was not called on
    // this item.
    engine::Random::scriptNext({45});
    drink->actionOutToScene(engine::Point(10, 20));
    step(0.31f);
    // The point given to actionOutToScene() is already in the parent's space: it is reached as
    // given, without the parent's offset being taken off.
    EXPECT_EQ(drink->getPosition(), engine::Point(10, 20));
    ASSERT_NE(incomeText(), nullptr);
    EXPECT_EQ(incomeText()->getString(), "饮品收入 +15");
}

TEST_F(PickUpItemTest, JumpsOutThenCollectsItselfAfterItsWait) {
    engine::RefPtr<PickUpItem> item(pickUp(PickUpItem::kStarExperience));
    // dx = -80 + 100 mod 161, height = 60 + 30 mod 61.
    engine::Random::scriptNext({100, 30});
    item->actionMoveTo(engine::Point(400, 300));
    // The jump draws exactly two values. An extra or missing draw would shift the scripted values
    // of the cases that count on this order.
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    EXPECT_EQ(item->getPosition(), engine::Point(400, 300));
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    step(0.5f);
    EXPECT_GT(item->getPosition().y, 300 + 60);  // high in its jump
    step(0.5f);
    // It lands at the height it started from, moved sideways by dx: -80 + 100 = 20, so x goes from
    // 400 to 420.
    EXPECT_EQ(item->getPosition(), engine::Point(420, 300));
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    // 9.9 s stops just short of the wait and the next 0.2 s crosses it. The 0.31 s after that
    // covers the whole flight.
    step(9.9f);
    EXPECT_EQ(item->getPosition(), engine::Point(420, 300));
    step(0.2f);
    step(0.31f);
    EXPECT_EQ(item->getParent(), nullptr);
    EXPECT_EQ(item->getPosition(), engine::Point(0, 768) - engine::Point(100, 50));
}

TEST_F(PickUpItemTest, AGoneOrTwiceTappedPickUpShowsItsTextOnceAtMost) {
    // A coin that carries no share of the reward shows no text.
    engine::RefPtr<PickUpItem> empty(pickUp(PickUpItem::kStarCoins));
    empty->actionDone();
    step(0.5f);
    EXPECT_EQ(empty->getParent(), nullptr);
    EXPECT_EQ(incomeText(), nullptr);

    engine::RefPtr<PickUpItem> item(pickUp(PickUpItem::kStarCoins));
    item->setAmount(100);
    item->setPosition(engine::Point(300, 300));
    item->actionDone();
    step(0.1f);
    // The second call comes 0.1 s into a 0.3 s flight. It must neither start another flight nor
    // add a second text, which the count below would show.
    item->actionDone();  // a second tap while it flies
    step(0.5f);
    EXPECT_EQ(item->getParent(), nullptr);
    int texts = 0;
    for (engine::Node* child : parent->getChildren()) texts += child->getTag() == PickUpItem::kIncomeTextTag;
    EXPECT_EQ(texts, 1);

    // Taken off before it arrives: nothing more happens.
    engine::RefPtr<PickUpItem> orphan(PickUpItem::createWithItem("i_0030.png"));
    orphan->setKind(PickUpItem::kStarCoins);
    // The RefPtr still owns the object after this call, so calling actionDone() and reading the
    // parent afterwards is valid. This item was never given a parent at all.
    orphan->dealloc();
    orphan->actionDone();
    step(0.5f);
    EXPECT_EQ(orphan->getParent(), nullptr);
}

TEST_F(PickUpItemTest, TheCrowdControllerTurnsStarRewardsIntoPickUpsAndHandsThemTouches) {
    RoleControllLayer* controller = RoleControllLayer::create();
    ASSERT_NE(controller, nullptr);
    scene()->addChild(controller);
    step(1.0f / 60);
    // Builds the reward as the notification carries it: "res" is there in each case, "item" only
    // when there are items, so the handler also meets a reward without that key. The release()
    // leaves the dictionary as the owner of the resources.
    auto post = [](int coins, int xp, std::vector<std::string> items) {
        engine::Dictionary* reward = engine::Dictionary::create();
        auto* res = new PlayerRes();
        res->coins = coins;
        res->xp = xp;
        reward->setObject(res, "res");
        res->release();
        if (!items.empty()) {
            engine::Array* list = engine::Array::create();
            for (const std::string& code : items) list->addObject(ItemObj::createForCode(code, 1));
            reward->setObject(list, "item");
        }
        engine::NotificationCenter::getInstance()->postNotification("MapCommand_PLAYER_STAR_OVER", reward);
    };
    // 999 coins make one pick-up and 1000 make two, while 0 coins or 0 experience make none. Each
    // item gets its own pick-up, at a depth different from that of coins and experience.
    const struct {
        int coins, xp;
        std::vector<std::string> items;
        std::vector<std::pair<int, int>> kinds;
    } cases[] = {
        {999, 0, {}, {{0, RoleControllLayer::kRewardZ}}},
        {1000, 0, {}, {{0, RoleControllLayer::kRewardZ}, {0, RoleControllLayer::kRewardZ}}},
        {0, 0, {}, {}},
        {0,
         30,
         {"item11", "item12"},
         {{1, RoleControllLayer::kRewardZ},
          {2, RoleControllLayer::kItemRewardZ},
          {2, RoleControllLayer::kItemRewardZ}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        controller->removeAllChildrenWithCleanup(true);
        post(c.coins, c.xp, c.items);
        EXPECT_EQ(pickUpsOf(controller), c.kinds);
        // The coins' shares add up to the reward booked.
        int shown = 0;
        for (engine::Node* child : controller->getChildren())
            if (auto* item = dynamic_cast<PickUpItem*>(child); item && item->getKind() == PickUpItem::kStarCoins)
                shown += item->getAmount();
        EXPECT_EQ(shown, c.coins);
    }
    // Near the window's centre lowered by 20: x offsets 10 - (r mod 100), y offsets 5 - (r mod 10).
    controller->removeAllChildrenWithCleanup(true);
    // The first two values place the pick-up: x = 512 + 10 - 99 = 423 and y = 384 - 20 + 5 - 9 =
    // 360. The two zeros are left for the entrance jump.
    engine::Random::scriptNext({99, 9, 0, 0});
    post(0, 1, {});
    ASSERT_EQ(controller->getChildrenCount(), 1u);
    // In spite of the variable's name this is an experience pick-up, as the reward holds 0 coins
    // and 1 experience.
    engine::Node* coin = controller->getChildren()[0];
    EXPECT_EQ(coin->getPosition(), engine::Point(512 + 10 - 99, 384 - 20 + 5 - 9));

    // A tap on a pick-up collects it; a tap beside it does not.
    step(1.0f);
    // Read only after the jump has had a second to land, so that the tap is aimed at a resting
    // pick-up.
    const engine::Point at = coin->getPosition();
    engine::InputDriver::tap(at.x + 200, at.y + 200);
    // 0.4 s is longer than the flight, so a tap wrongly accepted would already have removed the
    // pick-up.
    step(0.4f);
    EXPECT_EQ(coin->getParent(), controller);
    engine::InputDriver::tap(at.x, at.y);
    step(0.4f);
    // Experience leaves no income text, so the controller ends up with no children at all.
    EXPECT_EQ(controller->getChildrenCount(), 0u);
}

TEST_F(PickUpItemTest, TheCoinShowerPutsCoinsOnTheCrowdController) {
    ItemObjectLayer* items = ItemObjectLayer::create();
    scene()->addChild(items);
    // The whole amount is spent on two pick-ups within three short frames, and getCoinsLeft() then
    // reports 0.
    items->startCreatMoneySprite(25000);
    step(0.011f);
    step(0.011f);
    step(0.011f);
    RoleControllLayer* controller = items->getRoleControll();
    EXPECT_EQ(pickUpsOf(controller), (std::vector<std::pair<int, int>>{{100, RoleControllLayer::kRewardZ},
                                                                       {100, RoleControllLayer::kRewardZ}}));
    EXPECT_EQ(items->getCoinsLeft(), 0);
}
