// The own profile window read from its shipped layout over the test game server: the record's texts, the phone
// and signature boxes, the province and city lists, saving, and replacing the head picture (kept until the
// platform reports the new one).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Array.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/ScrollView.h"
#include "platform/PlatformChannel.h"
#include "shell/bridge/MangerCropperIconAndroid.h"
#include "shell/hub/Global.h"
#include "social/CellCitySelectLayer.h"
#include "social/SelfInformationLayer.h"
#include "support/SessionTest.h"

namespace {

using engine::kControlEventTouchDown;
using engine::kControlEventTouchUpInside;

// The fixture fills the own player's record before the window opens, and the tests then look for
// the texts built from these values. A test that needs another value changes the record first and
// calls open() afterwards.
class OwnProfileTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The flag is static and outlives the window that raised it, so it is lowered on both
        // sides of a test.
        SelfInformationLayer::s_bReplaceIcon = false;
        Global* hub = Global::instance();
        hub->writablePath = files.writable();
        Player& own = hub->ownPlayer;
        own.id = 42;
        own.nickname = "夜猫子";
        own.gender = 1;
        own.phone = "13800000000";
        own.res.good = 7;
        own.province = "北京市";
        own.city = "海淀区";
        own.drinkIncome = 120;
        own.passenger = 64;
        // 7260 seconds are 2 * 3600 + 60, which the window shows as "2小时1分".
        own.drinkTime = 7260;
        own.signText = "今晚不醉不归";
        own.icon = "head_42_900.png";
        // The server time goes into the name of a new head picture: player 42 gets
        // "head_42_1700000000.png".
        hub->serverTime = 1700000000;
        platform::clearSentMessages();
    }
    void TearDown() override {
        // Answers a replacement that a test may have left open as cancelled, while the session
        // still stands.
        MangerCropperIconAndroid::refreshPicture(false);
        SelfInformationLayer::s_bReplaceIcon = false;
        SessionTest::TearDown();
    }

    // A layout that yields another class gives null through the cast. The check is an EXPECT
    // because a gtest ASSERT cannot stand in a function that returns a value, so callers test the
    // pointer themselves before using it.
    SelfInformationLayer* open() {
        auto* window = dynamic_cast<SelfInformationLayer*>(Global::openSubUI(
            "frm_SelfInformation.ccbi", "SelfInformationLayer", SelfInformationLayerLoader::loader(), scene()));
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The rows hang on the scroll view's inner container, not on the list itself. The pointers
    // hold only while the list is open, as closing it empties the container.
    static std::vector<CellCitySelectLayer*> rows(engine::ScrollView* list) {
        return childrenOf<CellCitySelectLayer>(list->getContainer());
    }
    // Finds a row by its visible text and gives null when no row shows it; choose() checks for
    // that.
    static CellCitySelectLayer* row(engine::ScrollView* list, const std::string& name) {
        for (CellCitySelectLayer* r : rows(list))
            if (findLabel(r, name)) return r;
        return nullptr;
    }
    // Plays a whole press. The touch down has to come first, because a release is judged by how
    // far the list has moved since then. The ASSERT leaves only this helper, so the calling test
    // goes on after a missing row.
    static void choose(CellCitySelectLayer* r) {
        ASSERT_NE(r, nullptr);
        r->on_btn_CitySelect(nullptr, kControlEventTouchDown);
        r->on_btn_CitySelect(nullptr, kControlEventTouchUpInside);
    }
};

// Gives the signature box's input mode as a plain number: the tests expect 7 while a list is open
// and 8 once it has closed.
int signMode(SelfInformationLayer* window) { return static_cast<int>(window->signBox()->getInputMode()); }

}  // namespace

TEST(OwnProfileTimeTest, DrinkStockTimeIsWholeHoursThenWholeMinutes) {
    struct Case {
        long long seconds;
        const char* shown;
    };
    // Leftover seconds are dropped, not rounded: 59 gives no minute. Hours do not roll over into
    // days: 90059 is 25 * 3600 + 59 and shows as 25 hours and 0 minutes.
    for (const Case c : {Case{7260, "2小时1分"}, Case{59, "0小时0分"}, Case{3600, "1小时0分"}, Case{90059, "25小时0分"},
                         Case{0, "0小时0分"}})
        EXPECT_EQ(SelfInformationLayer::wineLastText(c.seconds), c.shown) << c.seconds;
}

TEST_F(OwnProfileTest, ShowsTheOwnRecordAndMakesTheTwoBoxes) {
    // Only gender 1 reads "男"; 0 and the further value 2 both read "女".
    for (const int gender : {1, 0, 2}) {
        SCOPED_TRACE(gender);
        Global::instance()->ownPlayer.gender = gender;
        SelfInformationLayer* window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_NE(findLabel(window, "夜猫子"), nullptr);
        EXPECT_NE(findLabel(window, gender == 1 ? "男" : "女"), nullptr);
        EXPECT_NE(findLabel(window, "7次"), nullptr);
        EXPECT_NE(findLabel(window, "120/小时"), nullptr);
        EXPECT_NE(findLabel(window, "64/小时"), nullptr);
        EXPECT_NE(findLabel(window, "2小时1分"), nullptr);
        EXPECT_NE(findLabel(window, "北京市"), nullptr);
        EXPECT_NE(findLabel(window, "海淀区"), nullptr);

        engine::EditBox* phone = window->phoneBox();
        engine::EditBox* sign = window->signBox();
        ASSERT_NE(phone, nullptr);
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(phone->getParent(), window);
        EXPECT_EQ(sign->getParent(), window);
        EXPECT_EQ(phone->getText(), "13800000000");
        EXPECT_EQ(sign->getText(), "今晚不醉不归");
        EXPECT_EQ(phone->getInputMode(), engine::EditBoxInputMode::Numeric);
        EXPECT_EQ(phone->getReturnType(), engine::KeyboardReturnType::Done);
        // Takes this round's window out of the scene before the next round opens its own.
        window->removeFromParent();
    }
}

TEST_F(OwnProfileTest, ThePhoneBoxRefusesATwelfthCharacter) {
    SelfInformationLayer* window = open();
    ASSERT_NE(window, nullptr);
    engine::EditBox* phone = window->phoneBox();
    // The record's number already fills the eleven places, so the box is emptied to make room for
    // the typing.
    phone->setText("");
    ASSERT_TRUE(phone->beginEditing());
    // Twelve digits are typed and the last one, the 9, is refused, which leaves "13912345678".
    ASSERT_TRUE(engine::InputDriver::typeText("139123456789"));
    ASSERT_TRUE(engine::InputDriver::pressReturn());
    EXPECT_EQ(phone->getText(), "13912345678");
}

TEST_F(OwnProfileTest, ProvinceAndCityListsFollowTheChoices) {
    SelfInformationLayer* window = open();
    ASSERT_NE(window, nullptr);
    engine::ScrollView* provinces = window->provinceList();
    engine::ScrollView* cities = window->cityList();
    ASSERT_NE(provinces, nullptr);
    ASSERT_NE(cities, nullptr);
    EXPECT_FALSE(provinces->isVisible());

    window->on_btn_ProvinceCombo(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(provinces->isVisible());
    EXPECT_EQ(signMode(window), 7) << "a list is open";
    const std::vector<CellCitySelectLayer*> shown = rows(provinces);
    ASSERT_GT(shown.size(), 4u);
    // Four rows fill the visible height of the list. The same height serves below as the length of
    // the drag.
    const float rowHeight = provinces->getViewSize().height / 4;
    // Rows are laid from the top of the content, 5 below its edge. With a view 160 high and
    // content 400 high, a row is 40 high and the first one stands at y = 400 - 5 - 40 = 355.
    EXPECT_EQ(shown[0]->getPosition(), engine::Point(-2, provinces->getContentSize().height - 5 - rowHeight));
    // The tag tells the two lists apart: the first province row carries 1, the first city row
    // below carries 2.
    EXPECT_EQ(shown[0]->getTag(), 1);

    // The shown province again keeps the city.
    choose(row(provinces, "北京市"));
    EXPECT_FALSE(provinces->isVisible());
    // Closing takes the rows out, so the pointers in shown must not be used from here on.
    EXPECT_TRUE(rows(provinces).empty());
    EXPECT_NE(findLabel(window, "海淀区"), nullptr);
    EXPECT_EQ(signMode(window), 8);

    // A row released after the list was dragged by more than half a row chooses nothing.
    window->on_btn_ProvinceCombo(nullptr, kControlEventTouchUpInside);
    // The reopened list has been filled again, so the row is looked up anew.
    CellCitySelectLayer* shanghai = row(provinces, "上海市");
    ASSERT_NE(shanghai, nullptr);
    shanghai->on_btn_CitySelect(nullptr, kControlEventTouchDown);
    engine::Node* container = provinces->getContainer();
    // Moving the container stands in for the finger's drag; one whole row height is well past the
    // limit of half a row.
    container->setPositionY(container->getPositionY() + rowHeight);
    shanghai->on_btn_CitySelect(nullptr, kControlEventTouchUpInside);
    EXPECT_TRUE(provinces->isVisible());
    EXPECT_NE(findLabel(window, "北京市"), nullptr);

    // Another province sets the city to its first one, and the city list shows its cities.
    choose(row(provinces, "上海市"));
    EXPECT_NE(findLabel(window, "上海市"), nullptr);
    // A city of the former province must not stay beside the new one.
    EXPECT_EQ(findLabel(window, "海淀区"), nullptr);
    window->on_btn_CityCombo(nullptr, kControlEventTouchUpInside);
    ASSERT_TRUE(cities->isVisible());
    const std::vector<CellCitySelectLayer*> shanghaiCities = rows(cities);
    ASSERT_FALSE(shanghaiCities.empty());
    EXPECT_EQ(shanghaiCities[0]->getTag(), 2);

    // A touch inside the open list (beside its rows' buttons) leaves it open; one elsewhere closes it.
    const engine::Point inside = cities->convertToWorldSpace(engine::Point(199, 80));
    // The driver taps in world coordinates, so the point was converted from the list's own space
    // first.
    engine::InputDriver::tap(inside.x, inside.y);
    EXPECT_TRUE(cities->isVisible());
    engine::InputDriver::tap(5, 5);
    EXPECT_FALSE(cities->isVisible());
    EXPECT_EQ(signMode(window), 8);
}

TEST_F(OwnProfileTest, SavingSendsTheFourTextsAndCloses) {
    // Saving takes the window out of the scene, so a reference is held here to keep it alive for
    // the check of its parent.
    engine::RefPtr<SelfInformationLayer> window(open());
    ASSERT_NE(window, nullptr);
    // Only the two boxes are changed; province and city must reach the server as the record had
    // them.
    window->signBox()->setText("新签名");
    window->phoneBox()->setText("139");  // sent as typed
    window->on_btn_Save(nullptr, kControlEventTouchUpInside);
    EXPECT_EQ(window->getParent(), nullptr) << "closed without waiting for the reply";
    ASSERT_TRUE(settle(1));
    const auto sent = server.requestsNamed("updateSignText");
    ASSERT_EQ(sent.size(), 1u);
    // The whole parameter text is compared, so a further parameter fails the test as much as a
    // wrong value.
    EXPECT_EQ(sent[0].params().dump(), R"({"signText":"新签名","city":"海淀区","province":"北京市","phone":"139"})");
}

// The old head file goes only once the platform reports the new picture; a cancel gives the old icon and the
// two edit boxes back, and while the platform is asked the window's buttons do nothing.
TEST_F(OwnProfileTest, HeadReplacementKeepsTheOldPictureUntilTheNewOneIsThere) {
    engine::FileUtils* fs = engine::FileUtils::getInstance();
    const std::string old = files.writable() + "head_42_900.png";
    // Both outcomes start from the same state: the icon name and the old file are set again in
    // each round.
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "cancelled");
        Global* hub = Global::instance();
        hub->ownPlayer.icon = "head_42_900.png";
        ASSERT_TRUE(fs->writeFileAtomically(old, "old"));
        engine::RefPtr<SelfInformationLayer> window(open());
        ASSERT_NE(window, nullptr);
        // Drops whatever was sent before, so that the comparison below sees the picture request
        // alone.
        platform::clearSentMessages();

        window->on_btn_ChangeHead(nullptr, kControlEventTouchUpInside);
        EXPECT_TRUE(SelfInformationLayer::s_bReplaceIcon);
        // The record takes the new name at once, built from the player's id and the server time,
        // although no such picture exists yet. That is why a cancel has to put the old name back.
        EXPECT_EQ(hub->ownPlayer.icon, "head_42_1700000000.png");
        // The platform gets the new file name with a slash in front, while the record holds it
        // without one.
        const std::vector<platform::PlatformMessage> asked = {{"replace_icon", "/head_42_1700000000.png", true}};
        EXPECT_EQ(platform::sentMessages(), asked);
        EXPECT_TRUE(fs->isFileExist(old)) << "nothing is lost before the platform answers";
        EXPECT_FALSE(window->phoneBox()->isVisible());
        EXPECT_FALSE(window->signBox()->isVisible());

        // Locked: close, save, album, both lists and a second change do nothing.
        window->on_btn_Close(nullptr, kControlEventTouchUpInside);
        window->on_btn_Save(nullptr, kControlEventTouchUpInside);
        window->on_btn_ViewPhotoAlbum(nullptr, kControlEventTouchUpInside);
        window->on_btn_ProvinceCombo(nullptr, kControlEventTouchUpInside);
        window->on_btn_CityCombo(nullptr, kControlEventTouchUpInside);
        window->on_btn_ChangeHead(nullptr, kControlEventTouchUpInside);
        EXPECT_EQ(window->getParent(), scene());
        EXPECT_FALSE(window->provinceList()->isVisible());
        EXPECT_FALSE(window->cityList()->isVisible());
        // Still one message: the second press on the change button asked the platform for nothing.
        EXPECT_EQ(platform::sentMessages().size(), 1u);

        // The platform's answer comes through this static call, not through the window; true means
        // the new picture is there.
        MangerCropperIconAndroid::refreshPicture(replaced);
        EXPECT_FALSE(SelfInformationLayer::s_bReplaceIcon);
        if (replaced) {
            EXPECT_FALSE(fs->isFileExist(old));
            EXPECT_EQ(hub->ownPlayer.icon, "head_42_1700000000.png");
            // The report only marks the window, and the mark is gone after the next frame.
            EXPECT_TRUE(window->refreshPending);
            step(1.0f / 60);
            EXPECT_FALSE(window->refreshPending);
        } else {
            EXPECT_TRUE(fs->isFileExist(old));
            EXPECT_EQ(hub->ownPlayer.icon, "head_42_900.png");
        }
        EXPECT_TRUE(window->phoneBox()->isVisible());
        EXPECT_TRUE(window->signBox()->isVisible());
        // The same button that did nothing during the wait closes the window now, so the lock has
        // been lifted in both outcomes.
        window->on_btn_Close(nullptr, kControlEventTouchUpInside);
        EXPECT_EQ(window->getParent(), nullptr);
    }
}

// The quick-complete arrow stands over the middle of the change-head button, its foot on the button's top.
TEST_F(OwnProfileTest, TheQuickCompleteArrowStandsOnTheChangeHeadButton) {
    SelfInformationLayer* window = open();
    ASSERT_NE(window, nullptr);
    engine::ControlButton* button = window->changeHeadButton();
    ASSERT_NE(button, nullptr);
    // Width and height differ on purpose, so that mixing them up shows in the position.
    button->setPreferredSize(engine::Size(120, 40));
    // An arrow 30 wide and 10 high, so that its width cannot pass for its height.
    Global::addArrow(button);
    // The arrow hangs on the button as the child with tag 1000, and this is how it is found again.
    engine::Node* arrow = button->getChildByTag(1000);
    ASSERT_NE(arrow, nullptr);
    arrow->setContentSize(engine::Size(30, 10));
    window->addArrowAtQuickComplete();
    // The call moves the arrow that is already there and does not put another in its place.
    EXPECT_EQ(button->getChildByTag(1000), arrow);
    const engine::Size size = button->getContentSize();
    EXPECT_NE(size.width, size.height);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), size.width / 2);
    // The 5 is half of the arrow's height of 10, which lifts its middle so that its foot touches
    // the button's top. On a button of 120 by 40 the arrow stands at (60, 45).
    EXPECT_FLOAT_EQ(arrow->getPositionY(), size.height + 5);
}
