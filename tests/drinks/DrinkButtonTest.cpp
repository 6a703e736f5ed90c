// The party drink button: its picture and level frames, the recipe box with price and purchases, and
// the grey radial cool-down beside it.
#include <gtest/gtest.h>

#include <string>

#include "data/ConfigLogic.h"
#include "drinks/DrinkButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/ControlButton.h"
#include "party/PartyBuyWine.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

using namespace engine;

namespace {

// Small tables behind the expected numbers: one wine7 costs 50 cash, and the daily-independent
// limit partyDrink is 3 at VIP 0 and 6 at VIP 2. The pay field is JSON inside a JSON string, hence
// the escaped quotes.
const char* kBundle = R"({
  "partyEvent": [{"code": "pe1", "type": "4", "param": "wine7", "pay": "[{\"code\": \"cash\", \"num\": 50}]"}],
  "lang": [{"code": "wine7", "name": "红酒"}],
  "vip": [{"lv": "0", "partyDrink": "3"}, {"lv": "2", "partyDrink": "6"}]
})";

// Opens a real button from its layout under a node of the scene, then drives it through its public
// methods and steps the clock by hand. The button's effects appear outside it: the recipe box
// becomes a child of the scene, and the cool-down timer a child of the furniture node, next to the
// button. The two lookup helpers search those places.
class DrinkButtonTest : public HubTest {
protected:
    // The order matters: the old ConfigLogic is dropped and the writable path set before all.json
    // is written there and read. The button is opened last, with the tables already in place.
    void SetUp() override {
        HubTest::SetUp();
        ConfigLogic::destroyInstance();
        Global::instance()->writablePath = files.writable();
        ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json",
                                                                  testsupport::withRequiredSections(kBundle)));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
        furniture = Node::create();
        scene()->addChild(furniture);
        button = dynamic_cast<DrinkButton*>(Global::openSubUI("hint_PartyWineButton.ccbi", "HintPartyButtonLayer",
                                                              DrinkButtonLoader::loader(), furniture));
        ASSERT_NE(button, nullptr);
    }
    // Looks at the scene's direct children only and gives null when no box is open.
    PartyBuyWine* box() const {
        for (Node* child : scene()->getChildren())
            if (auto* b = dynamic_cast<PartyBuyWine*>(child)) return b;
        return nullptr;
    }
    // Counts by tag among the button's siblings, so a second timer left behind by a restart would
    // show up as 2.
    int timers() const {
        int n = 0;
        for (Node* child : furniture->getChildren()) n += child->getTag() == DrinkButton::kTimerTag;
        return n;
    }

    Node* furniture = nullptr;
    DrinkButton* button = nullptr;
};

}  // namespace

TEST_F(DrinkButtonTest, NewButtonIsIdleAndSetsItsDrinkAndLevel) {
    EXPECT_EQ(button->getDrinkCode(), "");
    EXPECT_EQ(button->getLevel(), 0);
    EXPECT_FALSE(button->isCoolingDown());
    // No level has been set yet, so there is no picture; the level chosen below becomes the number
    // in the file name.
    EXPECT_EQ(button->getButtonImage(), "");
    button->setLevel(2);
    EXPECT_EQ(button->getButtonImage(), "btn_WineButton_2.png");
    // The first argument names the icon, the second is the code that getDrinkCode() returns.
    button->setDrinkName("wine7_icon", "wine7");
    EXPECT_EQ(button->getDrinkCode(), "wine7");
    for (Node* child : button->getChildren())
        if (auto* particles = dynamic_cast<ParticleSystem*>(child)) {
            EXPECT_EQ(particles->getPositionType(), ParticlePositionType::Grouped);
        }
}

TEST_F(DrinkButtonTest, RecipeBoxPricesByLevelAndCountsPurchases) {
    Global* hub = Global::instance();
    hub->ownPlayer.vip = 2;
    hub->ownPlayer.res.buyTimes = 4;
    hub->ownPlayer.res.addBuyTimes = 1;
    button->setLevel(2);
    button->setDrinkName("wine7_icon", "wine7");
    button->onDrinkButtonClicked();
    PartyBuyWine* shown = box();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getOnceLabel(), nullptr);
    EXPECT_EQ(shown->getOnceLabel()->getString(), "150");  // 50 x (2 + 1)
    EXPECT_EQ(shown->getCode(), "wine7");
    EXPECT_EQ(shown->getNameLabel()->getString(), "红酒");
    EXPECT_EQ(shown->getRecipeLabel()->getString(), "红酒饮品配方");
    EXPECT_EQ(shown->getTenLabel()->getString(), "20");
    // Four purchases made out of 6 for VIP 2 plus 1 added: 6 + 1 = 7.
    EXPECT_EQ(shown->getCountLabel()->getString(), "4/7");
}

TEST_F(DrinkButtonTest, CoolDownRunsARadialTimerFromFullToEmptyThenReenables) {
    button->setLevel(1);
    button->startCoolDown(2);
    EXPECT_TRUE(button->isCoolingDown());
    EXPECT_FALSE(button->getButton()->isEnabled());
    ProgressTimer* timer = button->getTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getType(), ProgressTimerType::Radial);
    EXPECT_EQ(timer->getZOrder(), DrinkButton::kTimerZOrder);
    EXPECT_EQ(timer->getSprite()->getColor().r, 127);
    step(1.0f / 60);
    // One frame of two seconds is under 1 percent, so about 99.2 is left; the tolerance of 2
    // covers it.
    EXPECT_NEAR(timer->getPercentage(), 100, 2);
    step(1.0f);
    EXPECT_NEAR(timer->getPercentage(), 50, 2);
    // Brings the total to about 2.12 s, past the two seconds, so the timer must be gone and not
    // merely empty.
    step(1.1f);
    EXPECT_EQ(button->getTimer(), nullptr);
    EXPECT_FALSE(button->isCoolingDown());
    EXPECT_TRUE(button->getButton()->isEnabled());
}

TEST_F(DrinkButtonTest, ZeroSecondsEnablesNextFrameAndASecondCoolDownReusesTheTimer) {
    // Even a cool-down of no length ends through a step, and it must leave no timer behind.
    button->startCoolDown(0);
    step(1.0f / 60);
    EXPECT_TRUE(button->getButton()->isEnabled());
    EXPECT_EQ(timers(), 0);

    button->startCoolDown(3);
    step(1.0f);
    // Restarted one second into the first run; the timer already there has to serve again.
    button->startCoolDown(3);
    EXPECT_EQ(timers(), 1);
    // The earlier delay ends first and enables the button again.
    step(2.1f);
    // By now 3.1 s have passed since the first start but only 2.1 s since the second, so it is the
    // first delay that has run out.
    EXPECT_TRUE(button->getButton()->isEnabled());
    EXPECT_EQ(timers(), 0);
}
