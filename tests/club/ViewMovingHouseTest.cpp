// The premises browser: the level it opens on, what moving there needs against the own resources, its
// arrows within the scene table, and its move and close buttons.
#include <gtest/gtest.h>

#include <string>

#include "club/Bar.h"
#include "club/MapLogic.h"
#include "club/ViewMovingHouse.h"
#include "data/ConfigLogic.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "support/ClubBundle.h"
#include "support/HubTest.h"
#include "support/LoadedConfig.h"

namespace {

// The club bundle's three premises and a fourth.
const std::string kFourLevels = [] {
    std::string bundle = testsupport::kClubBundle;
    const std::string third = R"("name": "c"})";
    // The row goes in right behind the closing brace of the third premises, so its leading comma
    // continues the scene list. The search text must match the club bundle to the character,
    // spaces included.
    bundle.insert(bundle.find(third) + third.size(),
                  R"(, {"level": "4", "col": "13", "row": "14", "unlock": "30", "degree": "6000", "coins": "80000",
                        "x": "-60", "y": "30", "add": "15", "name": "d"})");
    return bundle;
}();

class ViewMovingHouseTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        useBundle(testsupport::kClubBundle);
        // Level 12 and 6000 coins cover the 10 and 5000 that the second premises asks for; 500
        // luxury falls short of its 800. So luxury alone blocks the move until a test raises it.
        PlayerRes& own = Global::instance()->ownPlayer.res;
        own.level = 12;
        own.degree = 500;
        own.coins = 6000;
        setBar(1);
    }
    void useBundle(const std::string& bundle) {
        // A loaded ConfigLogic does not read the file again, so the instance has to go before a
        // second bundle can take effect.
        ConfigLogic::destroyInstance();
        Global::instance()->writablePath = files.writable();
        // A failed ASSERT leaves this helper and not the calling test, which would go on with the
        // tables it has.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + "all.json",
                                                                          testsupport::withRequiredSections(bundle)));
        ASSERT_TRUE(ConfigLogic::create()->readAllConfig());
    }
    static void setBar(int level, int columns = 10, int rows = 10) {
        auto* bar = new Bar();
        bar->col = columns;
        bar->row = rows;
        bar->sceneLevel = level;
        MapLogic::create()->setMyBar(bar);
    }
    ViewMovingHouse* open() {
        // The cast gives null when no view of this type was opened, so tests check the result
        // before they use it.
        return dynamic_cast<ViewMovingHouse*>(
            Global::openSubUI("frm_ChangeHome.ccbi", "ChangeHomeLayer", ViewMovingHouseLoader::loader(), scene()));
    }
    static std::string colour(const engine::LabelTTF* label) {
        const engine::Color3B& c = label->getColor();
        // Pure red and pure green are matched exactly; another shade reads "other" and fails the
        // expectation with a readable word.
        return c.r == 255 && c.g == 0 && c.b == 0 ? "red" : c.r == 0 && c.g == 255 && c.b == 0 ? "green" : "other";
    }
    // Shown and enabled are separate states: the button shows for the premises right after the
    // present one, and is usable when the own resources suffice.
    static bool goShown(const ViewMovingHouse* v) { return v->getGoButton()->isVisible(); }
    static bool goEnabled(const ViewMovingHouse* v) { return v->getGoButton()->isEnabled(); }
};

}  // namespace

TEST_F(ViewMovingHouseTest, OpensOnTheNextPremisesAndMarksWhatIsShort) {
    ViewMovingHouse* view = open();
    ASSERT_NE(view, nullptr);
    // The present premises is level 1, so the browser opens on 1 + 1 = 2.
    EXPECT_EQ(view->getShownLevel(), 2);
    EXPECT_EQ(view->getLevelLabel()->getString(), "10");
    EXPECT_EQ(view->getLuxuryLabel()->getString(), "800");
    EXPECT_EQ(view->getCoinsLabel()->getString(), "5000");
    EXPECT_EQ(view->getMaxSizeLabel()->getString(), "11x11");
    EXPECT_EQ(view->getRewardLabel()->getString(), "5%");
    EXPECT_EQ(colour(view->getLevelLabel()), "green");
    EXPECT_EQ(colour(view->getLuxuryLabel()), "red");
    EXPECT_EQ(colour(view->getCoinsLabel()), "green");
    // Enough coins and level but too little luxury: shown, not usable.
    EXPECT_TRUE(goShown(view));
    EXPECT_FALSE(goEnabled(view));
    view->removeFromParent();

    // Exactly 800 against the 800 needed counts as enough. The view is opened anew, so nothing
    // here relies on an open view following a change of resources.
    Global::instance()->ownPlayer.res.degree = 800;
    view = open();
    EXPECT_EQ(colour(view->getLuxuryLabel()), "green");
    EXPECT_TRUE(goEnabled(view));
}

TEST_F(ViewMovingHouseTest, ArrowsStayWithinTheScenesTheTableHas) {
    ViewMovingHouse* view = open();
    ASSERT_NE(view, nullptr);
    // The table has three levels: the browser never reads a fourth.
    EXPECT_EQ(view->getHighestLevel(), 3);
    // The walk starts on level 2. The second press to the right stays on 3 and the second to the
    // left stays on 1. The move button shows on level 2 alone, one above the present premises.
    const struct {
        bool right;
        int shown;
        bool go;
    } steps[] = {{true, 3, false},  {true, 3, false},  {false, 2, true},
                 {false, 1, false}, {false, 1, false}, {true, 2, true}};
    for (const auto& s : steps) {
        if (s.right) view->on_btn_MapMoveRight(nullptr, 0);
        else view->on_btn_MapMoveLeft(nullptr, 0);
        EXPECT_EQ(view->getShownLevel(), s.shown);
        EXPECT_EQ(goShown(view), s.go) << s.shown;
    }
    EXPECT_EQ(view->getMaxSizeLabel()->getString(), "11x11");

    // At the top of the table the browser shows the top level, without the move button.
    view->removeFromParent();
    // One above level 3 would be 4, which this table lacks, so the browser falls back to 3.
    setBar(3);
    view = open();
    EXPECT_EQ(view->getShownLevel(), 3);
    EXPECT_FALSE(goShown(view));
    EXPECT_FALSE(goEnabled(view));
}

TEST_F(ViewMovingHouseTest, AFullTableBrowsesFourLevelsAndOpensOnTheFourthAtTheTop) {
    useBundle(kFourLevels);
    setBar(3);
    ViewMovingHouse* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getHighestLevel(), 4);
    EXPECT_EQ(view->getShownLevel(), 4);
    EXPECT_TRUE(goShown(view));
    // The fourth row has col 13 and row 14, so the label gives rows before columns; the "11x11" of
    // level 2 could not tell the two orders apart.
    EXPECT_EQ(view->getMaxSizeLabel()->getString(), "14x13");
    view->removeFromParent();
    setBar(4);
    view = open();
    EXPECT_EQ(view->getShownLevel(), 4);
    EXPECT_FALSE(goShown(view));
}

TEST_F(ViewMovingHouseTest, GoAsksToMoveAndCloseRemovesTheBrowser) {
    setBar(1, 9, 10);  // land short of the present premises
    engine::clearShownMessageBoxes();
    ViewMovingHouse* view = open();
    ASSERT_NE(view, nullptr);
    // The handler is called directly, so the state of the button plays no part: luxury is still
    // 500 of 800, and yet the single box speaks of the land size.
    view->on_btn_GotoThisMap(nullptr, 0);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "地块大小不满足升级条件");
    EXPECT_EQ(view->getParent(), scene());  // it stays until the club is rebuilt
    // Closing takes the view out of its parent; this reference keeps it alive for the check of its
    // parent below.
    engine::RefPtr<ViewMovingHouse> keep(view);
    view->on_btn_Close(nullptr, 0);
    EXPECT_EQ(view->getParent(), nullptr);
}
