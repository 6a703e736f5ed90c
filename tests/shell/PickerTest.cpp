// Picker wheels (rows, wrap, snap, move-end post) and the birthday and home-town windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/io/Plist.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/InputDriver.h"
#include "login/CreateRoleInfoLayer.h"
#include "shell/widgets/BirthdayPicker.h"
#include "shell/widgets/CFPickerLayer.h"
#include "shell/widgets/CityPickerLayer.h"
#include "shell/widgets/FromPicker.h"
#include "support/FreshCaches.h"
#include "support/FreshFiles.h"
#include "support/InputTest.h"
#include "support/TouchCatcher.h"

using namespace engine;

namespace {

// Both the array and its strings are autoreleased, so the list is meant to be handed straight to a
// wheel.
Array* texts(const std::vector<std::string>& list) {
    Array* a = Array::create();
    for (const auto& t : list) a->addObject(String::create(t));
    return a;
}

// Reads the rows the wheel has built, in which the items repeat so that it can turn without an
// end. Row 0 is the lowest one.
std::vector<std::string> rowTexts(const PickerWheel* wheel) {
    std::vector<std::string> out;
    for (Ref* r : *wheel->getRowItems()) out.push_back(static_cast<String*>(r)->getString());
    return out;
}

// Counts the move-end posts and remembers their objects.
struct MoveEnds {
    // Plain pointers that are compared by identity and not read through.
    std::vector<Ref*> objects;
    // Stands in as the observer under which the callback is registered. The callback captures
    // this, so the object must not be copied or moved while it is registered.
    RefPtr<Node> token{Node::create()};
    MoveEnds() {
        NotificationCenter::getInstance()->addObserver(token.get(), PickerWheel::kMoveEndNotification,
                                                       [this](Ref* o) { objects.push_back(o); });
    }
};

// Base for the wheel and window tests. Input goes through InputDriver in scene coordinates, so the
// drag distances in the tests are multiples of the row height of the wheel they hit.
class PickerTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Lets the tests read the shipped resources, such as the city list.
        FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    }
    // Lets the 0.1 s snap and the 0.1 s delayed post run.
    void settle() { step(0.05f, 6); }

    testsupport::FreshFiles m_files;
};

}  // namespace

// The wheel opens scrolled down by three rows. With three visible rows these are 3 to 5 and the
// middle is row 4, "b". With five they are 3 to 7 and the middle is row 5, which holds the first
// item "x".
TEST_F(PickerTest, RowsWrapAtBothEndsAndTheMiddleRowIsSelected) {
    struct Case {
        bool fiveRows;
        std::vector<std::string> items;
        std::vector<std::string> rows;
        const char* selected;
    } cases[] = {
        {false, {"a", "b", "c", "d"}, {"b", "c", "d", "a", "b", "c", "d", "a", "b", "c"}, "b"},
        {true, {"x", "y", "z"}, {"y", "z", "x", "y", "z", "x", "y", "z", "x", "y", "z", "x", "y"}, "x"},
        {true, {}, {}, ""},
    };
    for (const Case& c : cases) {
        // The cast gives both branches of the conditional the common base type.
        PickerWheel* wheel = c.fiveRows
                                 ? static_cast<PickerWheel*>(CityPickerLayer::createWithData(texts(c.items), 100, 20))
                                 : CFPickerLayer::createWithData(texts(c.items), 100, 20);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(rowTexts(wheel), c.rows);
        EXPECT_EQ(wheel->loadRow(), c.selected);
        EXPECT_EQ(wheel->getCurrentText(), c.selected);
        ScrollView* view = wheel->getScrollView();
        // 60 high for the three-row wheel and 100 for the five-row one.
        EXPECT_EQ(view->getViewSize(), Size(100, wheel->getVisibleRows() * 20.0f));
        // Three rows of 20. The empty wheel keeps this offset as well, although it has no rows.
        EXPECT_EQ(view->getContentOffset(), Point(0, -60));
        EXPECT_EQ(view->getContainer()->getChildrenCount(), c.rows.size());
    }
    // The labels of the 3-row wheel: white, from x = 10, one per row from the bottom.
    CFPickerLayer* wheel = CFPickerLayer::createWithData(texts({"a", "b", "c", "d"}), 100, 20);
    const auto& labels = wheel->getScrollView()->getContainer()->getChildren();
    // Row 3 starts at 3 * 20 = 60.
    EXPECT_EQ(labels[3]->getPosition(), Point(10, 60));
    EXPECT_EQ(labels[3]->getColor(), Color3B(255, 255, 255));
}

TEST_F(PickerTest, SetRowSelectsTheFirstMatchFromRowThreeOrRowThree) {
    CFPickerLayer* three = CFPickerLayer::createWithData(texts({"a", "b", "c", "d"}), 100, 20);
    three->setRow("d");
    // The match is brought to the middle, and unlike new scroll data, setRow also updates the
    // stored text.
    EXPECT_EQ(three->loadRow(), "d");
    EXPECT_EQ(three->getCurrentText(), "d");
    three->setRow("nowhere");
    // Row 3 becomes the middle one, and in the three-row wheel that row holds the first item.
    EXPECT_EQ(three->loadRow(), "a");  // the first item
    CityPickerLayer* five = CityPickerLayer::createWithData(texts({"1", "2", "3", "4", "5", "6"}), 100, 20);
    five->setRow("nowhere");
    // In the five-row wheel row 5 holds the first item, so row 3 lies two earlier in the cycle of
    // six: "5".
    EXPECT_EQ(five->loadRow(), "5");  // two before the first in the cycle
    // New data puts the wheel back to its opening place. loadRow() reads the middle row at once
    // and gives "p", while getCurrentText() returns what was stored before.
    five->setScrollData(texts({"p", "q"}));
    EXPECT_EQ(five->loadRow(), "p");
    EXPECT_EQ(five->getCurrentText(), "5") << "the stored text waits for a touch";
}

// Drags three full turns each way and collects every change of the middle row. The offset must
// stay in range throughout, which needs the wheel to jump by whole cycles without a visible change
// of the rows.
TEST_F(PickerTest, DraggingTurnsEndlesslyThroughTheCycle) {
    CFPickerLayer* wheel = CFPickerLayer::createWithData(texts({"a", "b", "c", "d"}), 100, 20);
    scene()->addChild(wheel);
    for (float direction : {1.0f, -1.0f}) {
        // Starts with the row selected before the touch, so the first change is checked against it
        // too.
        std::vector<std::string> seen{wheel->loadRow()};
        InputDriver::touchBegan(0, 50, 30);
        for (int i = 1; i <= 120; ++i) {  // 240 units: three turns of the four rows
            InputDriver::touchMoved(0, 50, 30 + direction * 2.0f * i);
            const float y = wheel->getScrollView()->getContentOffset().y;
            EXPECT_LE(y, 0.0f);
            // Ten rows of 20 less the three visible ones leave 7 * 20 = 140 units to scroll.
            EXPECT_GE(y, -7 * 20.0f);
            if (wheel->loadRow() != seen.back()) seen.push_back(wheel->loadRow());
        }
        InputDriver::touchEnded(0, 50, 30 + direction * 240);
        settle();
        const std::string cycle = direction > 0 ? "dcba" : "abcd";  // up shows earlier items
        for (std::size_t i = 1; i < seen.size(); ++i) {
            std::size_t at = cycle.find(seen[i - 1]);
            // Each change must be the direct neighbour in the cycle, with % 4 joining the end to
            // the start. A jump that shifted the rows would show up as a skipped or repeated
            // letter.
            EXPECT_EQ(seen[i], std::string(1, cycle[(at + 1) % 4])) << "step " << i;
        }
        // 240 units pass 12 rows; the bound leaves some room at the start and end of the drag.
        EXPECT_GE(seen.size(), 10u);
    }
}

// A release brings the wheel to the nearest full row, and observers hear of it just when the
// selected text has changed.
TEST_F(PickerTest, ReleaseSnapsToARowWithoutCoastingAndPostsOnlyAChange) {
    MoveEnds posts;
    CFPickerLayer* wheel = CFPickerLayer::createWithData(texts({"a", "b", "c", "d"}), 100, 20);
    scene()->addChild(wheel);
    // 27 units take the offset from -60 to -87. The nearest multiple of 20 is -80, so the middle
    // moves one row on, from "b" to "c".
    InputDriver::drag(Point(50, 30), Point(50, 3), 9, 1.0f / 60);  // a quick flick of 1.35 rows downwards
    ScrollView* view = wheel->getScrollView();
    EXPECT_FALSE(view->isCoasting());
    settle();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -80.0f);
    EXPECT_EQ(wheel->loadRow(), "c");
    ASSERT_EQ(posts.objects.size(), 1u);
    // The post carries the wheel itself, which lets one observer serve several wheels and tell
    // them apart.
    EXPECT_EQ(posts.objects[0], wheel);
    EXPECT_EQ(wheel->getCurrentText(), "c");

    // Six units are below the ten that make half a row, so the snap returns to the same row.
    InputDriver::drag(Point(50, 30), Point(50, 36), 3);  // less than half a row: back onto "c"
    InputDriver::tap(400, 300);                          // a release anywhere snaps, unchanged
    settle();
    EXPECT_EQ(wheel->loadRow(), "c");
    // Still the one post from the first drag.
    EXPECT_EQ(posts.objects.size(), 1u);
}

// A year divisible by 100 is a leap year just when 400 divides it too: 2000 has a 29 February and
// 1900 has not. 1988 is the plain case of a year divisible by 4.
TEST_F(PickerTest, BirthdayDaysFollowTheMonthAndLeapYears) {
    const struct {
        int year, month, days;
    } cases[] = {{2000, 2, 29}, {1900, 2, 28}, {1988, 2, 29},  {1985, 2, 28}, {1985, 4, 30},
                 {1985, 6, 30}, {1985, 9, 30}, {1985, 11, 30}, {1985, 1, 31}, {1985, 12, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(BirthdayPicker::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST_F(PickerTest, BirthdayWheelsPickDay31ThenMonth4GivesDayOne) {
    // Frame 300 x 200 under a bar at (240, 160): wheels 100 wide, rows 40 high, from y 60.
    LayoutNode root("BirthdayPicker", "Layer");
    // Tag 101 gives the size of the area for the wheels and tag 102 its centre. The window takes
    // both from the layout, so these two nodes are enough for it.
    root.add(LayoutNode("Node").prop("tag", 101).prop("contentSize", {300, 200}))
        .add(LayoutNode("Node").prop("tag", 102).prop("position", {240, 160}).member("anything"));
    RefPtr<NodeLoaderLibrary> lib(NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    // Ties the class name of the root node to the loader, so that the reader creates a
    // BirthdayPicker for it and not a plain layer.
    lib->registerNodeLoader("BirthdayPicker", BirthdayPickerLoader::loader());
    RefPtr<LayoutReader> reader = adopt(new LayoutReader(lib.get()));
    auto* picker = dynamic_cast<BirthdayPicker*>(reader->readNodeGraphFromString(layoutText(root)));
    ASSERT_NE(picker, nullptr);
    scene()->addChild(picker);
    CityPickerLayer* year = picker->getWheel(BirthdayPicker::kYearTag);
    CityPickerLayer* month = picker->getWheel(BirthdayPicker::kMonthTag);
    CityPickerLayer* day = picker->getWheel(BirthdayPicker::kDayTag);
    ASSERT_TRUE(year && month && day);
    // Above the wheels, so that the bar marking the middle row is not covered by them.
    EXPECT_EQ(picker->getChildByTag(BirthdayPicker::kBarTag)->getZOrder(), 1);
    // The frame's lower left corner: 240 - 150 = 90 and 160 - 100 = 60. The other wheels follow at
    // steps of 300 / 3 = 100.
    EXPECT_EQ(year->getScrollView()->getPosition(), Point(90, 60));
    EXPECT_EQ(month->getScrollView()->getPosition(), Point(190, 60));
    EXPECT_EQ(day->getScrollView()->getPosition(), Point(290, 60));
    EXPECT_EQ(year->getItems()->count(), 64u);
    EXPECT_EQ(picker->getBirthdayText(), "1985-1-1");

    day->setRow("31");
    // x = 240 lies in the month wheel, which spans 190 to 290. Dragging down by 120 passes three
    // rows of 40, from month 1 to 4.
    InputDriver::drag(Point(240, 200), Point(240, 80), 12);  // three rows of the month wheel
    settle();
    EXPECT_EQ(month->loadRow(), "4");
    // The month's move-end post refills the day wheel. April has no 31, so the chosen day is not
    // found there and the wheel goes to day 1.
    EXPECT_EQ(day->getItems()->count(), 30u);
    EXPECT_EQ(day->loadRow(), "1");
    EXPECT_EQ(picker->getBirthdayText(), "1985-4-1");

    // February of a leap year, chosen on the year wheel: 1988 is three rows on.
    month->setRow("2");
    // The test itself sends the notice that a finished turn would send, with the month wheel as
    // its object, so that the days are refilled for February 1985.
    NotificationCenter::getInstance()->postNotification(PickerWheel::kMoveEndNotification, month);
    EXPECT_EQ(day->getItems()->count(), 28u);
    // x = 140 lies in the year wheel. Three rows on from 1985 is 1988, and a change of the year
    // refills the days as well as a change of the month.
    InputDriver::drag(Point(140, 200), Point(140, 80), 12);
    settle();
    EXPECT_EQ(year->getCurrentText(), "1988");
    EXPECT_EQ(day->getItems()->count(), 29u);
}

// Whichever button is pressed, the picker is taken off the form that is its parent.
TEST_F(PickerTest, BirthdayAnswersGoToTheRoleFormWhichClosesTheWindow) {
    for (bool done : {true, false}) {
        CreateRoleInfoLayer* form = CreateRoleInfoLayer::create();
        scene()->addChild(form);
        BirthdayPicker* picker = BirthdayPicker::create();
        form->addChild(picker);
        // The form gives up the picker when it closes, so the test needs a reference of its own to
        // look at it afterwards.
        RefPtr<BirthdayPicker> keep(picker);
        if (done) picker->onDone(nullptr, 32);
        else picker->onBack(nullptr, 32);
        EXPECT_EQ(picker->getParent(), nullptr) << done;
        EXPECT_EQ(picker->getBirthdayText(), "") << "no wheels without the layout";
    }
}

// The home-town window fills its wheels from this file, so each province must have a list of
// strings that is not empty.
TEST_F(PickerTest, ShippedCityListHasEveryProvinceWithItsCities) {
    Dictionary* cities = readPlistDictionary(FromPicker::kCityFile);
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(cities->count(), 34u);
    for (const auto& entry : *cities) {
        auto* list = dynamic_cast<Array*>(entry.getObject());
        ASSERT_NE(list, nullptr) << entry.getStrKey();
        EXPECT_GT(list->count(), 0u) << entry.getStrKey();
        for (Ref* city : *list) EXPECT_NE(dynamic_cast<String*>(city), nullptr) << entry.getStrKey();
    }
    // The province the window opens on, so it has to be a key in the file.
    EXPECT_NE(cities->objectForKey("湖北省"), nullptr);
}

namespace {

class FromPickerTest : public PickerTest {
protected:
    // The reader's part: members bound, then the loaded notice.
    FromPicker* open() {
        // Does by hand what the layout reader would do. The order counts: the two sprites are
        // bound first, because onNodeLoaded builds the wheels from them.
        FromPicker* picker = FromPicker::create();
        Sprite* background = Sprite::create();
        background->setContentSize(Size(300, 200));
        Sprite* frame = Sprite::create();
        frame->setContentSize(Size(300, 200));
        // The frame covers x 90 to 390 and y 60 to 260, which gives two wheels of 150 side by
        // side.
        frame->setPosition(Point(240, 160));
        picker->addChild(background);
        picker->addChild(frame);
        EXPECT_TRUE(picker->onAssignCCBMemberVariable(picker, "glSprite", background));
        EXPECT_TRUE(picker->onAssignCCBMemberVariable(picker, "xzSprite", frame));
        picker->onNodeLoaded(picker, nullptr);
        scene()->addChild(picker);
        return picker;
    }
    // Records the answers by name.
    struct Answers {
        std::vector<std::pair<std::string, std::string>> got;
        RefPtr<Node> token{Node::create()};
        Answers() {
            // Both names share one token; each callback captures its own name, so got keeps the
            // order in which the answers came.
            for (const char* name : {FromPicker::kChosenNotification, FromPicker::kCancelNotification})
                NotificationCenter::getInstance()->addObserver(token.get(), name, [this, name](Ref* o) {
                    auto* text = dynamic_cast<String*>(o);
                    got.emplace_back(name, text ? text->getString() : "<none>");
                });
        }
    };
};

}  // namespace

// Turning the province wheel refills the city wheel, and Done answers with the city then selected.
TEST_F(FromPickerTest, OpensOnHubeiAndFollowsTheProvinceWheel) {
    FromPicker* picker = open();
    CityPickerLayer* province = picker->getWheel(FromPicker::kProvinceTag);
    CityPickerLayer* city = picker->getWheel(FromPicker::kCityTag);
    ASSERT_TRUE(province && city);
    // The left edge of the frame; the city wheel starts 150 further right.
    EXPECT_EQ(province->getScrollView()->getPosition(), Point(90, 60));
    EXPECT_EQ(city->getScrollView()->getPosition(), Point(240, 60));
    EXPECT_EQ(province->loadRow(), "湖北省");
    EXPECT_EQ(city->loadRow(), "武汉市");
    EXPECT_EQ(city->getItems()->count(), 17u);

    // The frame is 200 high with five rows, so one row is 40 units.
    InputDriver::drag(Point(140, 160), Point(140, 120), 6);  // one row on: the next province
    settle();
    EXPECT_EQ(province->getCurrentText(), "湖南省");
    EXPECT_EQ(city->loadRow(), "长沙市");

    Answers answers;
    // Done takes the window off the scene, and this reference keeps it readable for the last
    // check.
    RefPtr<FromPicker> keep(picker);
    picker->onDone(nullptr, 32);
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0], std::make_pair(std::string("CHOOSE_CITY"), std::string("长沙市")));
    EXPECT_EQ(picker->getParent(), nullptr);
}

TEST_F(FromPickerTest, AProvinceWithoutCitiesAnswersWithItsOwnNameAndBackCancels) {
    // This small list takes the place of the shipped one for this test. It gives the opening
    // province an empty array of cities.
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(
        "city.plist",
        "<plist><dict><key>湖北省</key><array/><key>上海市</key><array><string>浦东新区</string></array>"
        "</dict></plist>"));
    Answers answers;
    FromPicker* picker = open();
    // An empty wheel reads as "", so Done falls back on the name of the province.
    EXPECT_EQ(picker->getWheel(FromPicker::kCityTag)->loadRow(), "");
    picker->onDone(nullptr, 32);
    picker = open();
    picker->onBack(nullptr, 32);
    EXPECT_EQ(picker->getParent(), nullptr) << "kept alive by the autorelease pool only";
    // The first window answers with a text and the second cancels without one, in that order.
    const std::vector<std::pair<std::string, std::string>> expected{{"CHOOSE_CITY", "湖北省"},
                                                                    {"CHOOSE_CITY_CANCEL", "<none>"}};
    EXPECT_EQ(answers.got, expected);
}

TEST_F(FromPickerTest, WindowSwallowsTouchesButItsWheelsStillTurn) {
    // A listener underneath the window that counts the touches which get through to it.
    auto* below = testsupport::TouchCatcher::create(1);
    scene()->addChild(below);
    FromPicker* picker = open();
    InputDriver::drag(Point(140, 160), Point(140, 120), 6);
    settle();
    EXPECT_EQ(picker->getWheel(FromPicker::kProvinceTag)->loadRow(), "湖南省");
    // The wheel turned, yet the catcher saw no touch begin: the window takes what falls on it
    // without shutting out its own wheels.
    EXPECT_EQ(below->began, 0);
}

// A known name with the wrong kind of node still counts as handled, hence true, but raises a
// message box. An unknown name gives false without a box.
TEST_F(FromPickerTest, AMemberOfTheWrongKindIsReported) {
    // Empties the list first, so that the one box counted below belongs to this test.
    clearShownMessageBoxes();
    RefPtr<FromPicker> picker(FromPicker::create());
    EXPECT_TRUE(picker->onAssignCCBMemberVariable(picker.get(), "glSprite", Node::create()));
    EXPECT_FALSE(picker->onAssignCCBMemberVariable(picker.get(), "other", Node::create()));
    // One box for the two calls: it comes from glSprite, not from the unknown name.
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].title, "Assert error");
    picker->onNodeLoaded(picker.get(), nullptr);  // no wheels without the two sprites, and no crash
    EXPECT_EQ(picker->getWheel(FromPicker::kProvinceTag), nullptr);
}

namespace {

// The shipped windows, read in the 1024 x 768 design they are drawn for.
class ShippedPickerTest : public PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        // Set before a window is read, because the expected positions and the tap points below are
        // in this design space.
        GLView::shared()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ShowAll);
        // Lets the tests name the .ccbi files without their folder.
        FileUtils::getInstance()->addSearchPath("ccbi");
    }
    void TearDown() override {
        PickerTest::TearDown();
        // Comes after the base class has cleared up, so that what the shipped windows loaded does
        // not stay for the next test.
        testsupport::FreshCaches::drop();
    }
    // Reads a shipped window with the loader registered for its class name, and returns null with
    // the reader's error in the log when the root is of another type.
    template <class Window, class Loader>
    Window* read(const char* file, const char* className) {
        RefPtr<NodeLoaderLibrary> library(NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        library->registerNodeLoader(className, Loader::loader());
        // adopt takes over the reference that new created and does not add a second one.
        RefPtr<LayoutReader> reader = adopt(new LayoutReader(library.get()));
        auto* window = dynamic_cast<Window*>(reader->readNodeGraphFromFile(file));
        EXPECT_NE(window, nullptr) << reader->getLastError();
        return window;
    }
    testsupport::FreshCaches m_caches;
};

}  // namespace

TEST_F(ShippedPickerTest, BirthdayWindowLaysItsWheelsOverTheFrameAndAnswersTheForm) {
    CreateRoleInfoLayer* form = CreateRoleInfoLayer::create();
    scene()->addChild(form);
    auto* picker = read<BirthdayPicker, BirthdayPickerLoader>("pickerbirthdayfull.ccbi", "BirthdayPicker");
    ASSERT_NE(picker, nullptr);
    // The picker has to be a child of the form, because the form is what takes it off after an
    // answer.
    form->addChild(picker);
    // Frame 420 x 250 under the bar at (512, 384): wheels 140 wide with rows of 50, from (302, 259).
    const std::pair<int, float> wheels[] = {
        {BirthdayPicker::kYearTag, 302}, {BirthdayPicker::kMonthTag, 442}, {BirthdayPicker::kDayTag, 582}};
    for (auto [tag, x] : wheels) {
        CityPickerLayer* wheel = picker->getWheel(tag);
        ASSERT_NE(wheel, nullptr) << tag;
        EXPECT_EQ(wheel->getScrollView()->getPosition(), Point(x, 259)) << tag;
        // Five visible rows in the frame of 250 give 50 for each.
        EXPECT_EQ(wheel->getRowHeight(), 50) << tag;
    }
    EXPECT_EQ(picker->getBirthdayText(), "1985-1-1");
    RefPtr<BirthdayPicker> keep(picker);
    // Goes through the real button in the layout, so the wiring from the file is tested along with
    // the handler.
    InputDriver::tap(432, 226);  // OK
    EXPECT_EQ(picker->getParent(), nullptr);
}

// Checks the same behaviour as the hand-built window above, now with sprites, buttons and sizes
// from the shipped layout.
TEST_F(ShippedPickerTest, HomeTownWindowOpensOnHubeiAndBackCancels) {
    auto* picker = read<FromPicker, FromPickerLoader>("frompickerfull.ccbi", "FromPicker");
    ASSERT_NE(picker, nullptr);
    scene()->addChild(picker);
    CityPickerLayer* province = picker->getWheel(FromPicker::kProvinceTag);
    CityPickerLayer* city = picker->getWheel(FromPicker::kCityTag);
    ASSERT_TRUE(province && city);
    // The wheels start 220 apart, at 292 and 512, so the two together are 440 wide and meet in the
    // middle of the 1024 design.
    EXPECT_EQ(province->getScrollView()->getPosition(), Point(292, 259));
    EXPECT_EQ(city->getScrollView()->getPosition(), Point(512, 259));
    EXPECT_EQ(province->loadRow(), "湖北省");
    EXPECT_EQ(city->loadRow(), "武汉市");
    // Records whether an object came with the cancel post, which is expected to have none.
    std::vector<std::string> posted;
    RefPtr<Node> token(Node::create());
    NotificationCenter::getInstance()->addObserver(token.get(), FromPicker::kCancelNotification,
                                                   [&](Ref* o) { posted.push_back(o ? "object" : "none"); });
    // Without this reference the window could be gone by the time its parent is checked.
    RefPtr<FromPicker> keep(picker);
    InputDriver::tap(592, 226);  // back
    EXPECT_EQ(posted, std::vector<std::string>{"none"});
    EXPECT_EQ(picker->getParent(), nullptr);
}
