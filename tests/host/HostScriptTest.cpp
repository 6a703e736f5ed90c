// The host's script steps driving a window of their own: buttons, holds, drags, keys, shakes, tags, cells, random values.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HostScript.h"
#include "HostTrace.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "platform/JavaSide.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"
#include "support/InputTest.h"
#include "support/TempFolder.h"

// A window with buttons bound by name and in code, a list, and the back key and accelerometer switched on.
class ScriptTestWin : public engine::Layer,
                      public engine::SelectorResolver,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    // The script step "tap-tag ScriptTestWin#2 7" spells this number out as text, so a change here
    // needs the same change in that script.
    static constexpr int kTaggedButton = 7;

    static ScriptTestWin* create() { return engine::createAutoreleased<ScriptTestWin>(); }
    // Puts four named buttons in a row at y 40, the tagged button at (60, 120) and the list at
    // (360, 100). The tests lean on these places: (420, 40) lies under the cover, while the same
    // button of the second window, 160 higher, is clear of it. A failed Layer::init() is passed on
    // before anything is added.
    bool init() override {
        if (!Layer::init()) return false;
        setContentSize(engine::Size(480, 320));
        addButton("on_btn_Ok", 60, 40, cccontrol_selector(ScriptTestWin::onOk));
        // addButton() has already bound the lift over the button to onHold. The pointer is kept to
        // bind the press as well, so that one hold leaves both a start and an end time.
        hold = addButton("on_btn_Hold", 180, 40, cccontrol_selector(ScriptTestWin::onHold));
        hold->addTargetWithActionForControlEvents(this, cccontrol_selector(ScriptTestWin::onHoldDown),
                                                  engine::kControlEventTouchDown);
        // Disabled, yet registered by name like the others: a script finds the handler and then
        // meets the button's state, which is a different trace line from the one for an unknown
        // handler.
        addButton("on_btn_Off", 300, 40, cccontrol_selector(ScriptTestWin::onOff))->setEnabled(false);
        addButton("on_btn_Covered", 420, 40, cccontrol_selector(ScriptTestWin::onCovered));
        // Bound in code only: no layout names its handler.
        engine::ControlButton* tagged = engine::ControlButton::create("T", "Helvetica", 12);
        tagged->setPreferredSize(engine::Size(60, 30));
        tagged->setPosition(engine::Point(60, 120));
        tagged->setTag(kTaggedButton);
        tagged->addTargetWithActionForControlEvents(this, cccontrol_selector(ScriptTestWin::onTagged),
                                                    engine::kControlEventTouchUpInside);
        addChild(tagged);
        table = engine::TableView::create(this, engine::Size(100, 150));
        table->setDelegate(this);
        table->setPosition(engine::Point(360, 100));
        addChild(table);
        // Five cells of 40 make a list 200 high in a view of 150, so the cells do not fit into the
        // view together.
        table->reloadData();
        setKeypadEnabled(true);
        setAccelerometerEnabled(true);
        return true;
    }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override { return nullptr; }
    // Searches the pairs that addButton() stored and returns the first with this name. A name
    // nobody registered gives nullptr, which stands behind the "has no handler on_btn_None" case.
    // The tagged button is missing from the pairs, so it has to be reached by its tag.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char* name) override {
        for (const auto& [n, handler] : m_handlers)
            if (n == name) return handler;
        return nullptr;
    }
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(100, 40); }
    // Takes a cell that the table has put aside before creating a new one. The index is ignored
    // because the cells look alike; a touched cell is told apart later by its getIdx().
    engine::TableViewCell* tableCellAtIndex(engine::TableView* t, unsigned int) override {
        engine::TableViewCell* cell = t->dequeueCell();
        if (!cell) cell = engine::TableViewCell::create();
        cell->setContentSize(engine::Size(100, 40));
        return cell;
    }
    // The cells are numbered 0 to 4, so the step "tap-cell ScriptTestWin 9" waits for a cell that
    // does not exist until it gives up.
    unsigned int numberOfCellsInTableView(engine::TableView*) override { return 5; }
    // Keeps the indices in the order of the touches, so a test can check the sequence {3, 0} and
    // not just the number of touches.
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override { cells.push_back(cell->getIdx()); }
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void keyBackClicked() override { ++backKeys; }
    void didAccelerate(const engine::Acceleration& a) override { readings.push_back(a); }

    // onOk, onOff and onCovered share one counter. A tap that reaches the disabled or the covered
    // button therefore shows up in the same sum that a test expects to stay at 0.
    void onOk(engine::Ref*, engine::ControlEvent) { ++taps; }
    void onOff(engine::Ref*, engine::ControlEvent) { ++taps; }
    void onCovered(engine::Ref*, engine::ControlEvent) { ++taps; }
    // Press and lift are both stamped with the director's total time, not with the host time given
    // to the script, so their difference is taken on a single clock.
    void onHoldDown(engine::Ref*, engine::ControlEvent) { heldAt = engine::Director::getInstance()->getTotalTime(); }
    void onHold(engine::Ref*, engine::ControlEvent) { liftedAt = engine::Director::getInstance()->getTotalTime(); }
    void onTagged(engine::Ref*, engine::ControlEvent) { ++taggedTaps; }

    int taps = 0, taggedTaps = 0, backKeys = 0;
    // A negative value means that the event has not happened; the director's time cannot be
    // mistaken for it. The hold test uses this to show that the first window was left alone.
    double heldAt = -1, liftedAt = -1;
    std::vector<unsigned> cells;
    std::vector<engine::Acceleration> readings;
    engine::ControlButton* hold = nullptr;
    engine::TableView* table = nullptr;

private:
    // Registers the handler twice: with the button, for the lift inside it, and under its name in
    // m_handlers, where onResolveCCBCCControlSelector() looks it up. A button bound in just one of
    // the two ways could not be both found by name and pressed.
    engine::ControlButton* addButton(const char* name, float x, float y, engine::SEL_CCControlHandler handler) {
        engine::ControlButton* b = engine::ControlButton::create(name, "Helvetica", 12);
        b->setPreferredSize(engine::Size(100, 40));
        b->setPosition(engine::Point(x, y));
        b->addTargetWithActionForControlEvents(this, handler, engine::kControlEventTouchUpInside);
        addChild(b);
        m_handlers.emplace_back(name, handler);
        return b;
    }
    std::vector<std::pair<std::string, engine::SEL_CCControlHandler>> m_handlers;
};

// A tip lying over the covered button that takes every touch on it.
class ScriptTestCover : public engine::Layer {
public:
    static ScriptTestCover* create() { return engine::createAutoreleased<ScriptTestCover>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setContentSize(engine::Size(120, 60));
        setPosition(engine::Point(360, 10));
        setTouchMode(engine::TouchMode::OneByOne);
        // The low number puts the cover ahead of the buttons below it. Without that a button could
        // take the touch first and the covered cases would count a tap.
        setTouchPriority(-500);
        setTouchEnabled(true);
        return true;
    }
    // The bounding box is given in the parent's coordinates, so the touch is converted to the
    // parent's space and not to the cover's own. Returning true claims the touch; a touch outside
    // the box is let through to the nodes behind.
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override {
        return boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch));
    }
};

// A map's pan: a layer that gets every touch no swallowing handler took, and follows the finger.
class ScriptTestPan : public engine::Layer {
public:
    static ScriptTestPan* create(const engine::Rect& area) {
        ScriptTestPan* pan = engine::createAutoreleased<ScriptTestPan>();
        pan->setPosition(area.origin);
        pan->setContentSize(area.size);
        return pan;
    }
    // No touch mode is chosen here, unlike in the cover, so the touches arrive through the
    // ccTouches callbacks that take a whole set.
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void ccTouchesBegan(const engine::TouchSet&, engine::Event*) override { down = true; }
    // Sums the steps of the finger, so the total does not depend on how many frames the drag is
    // spread over. Just the first touch of the set is followed, which is enough for a script with
    // one finger.
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event*) override {
        moved = moved + touches[0]->getDelta();
        ++moves;
    }
    void ccTouchesEnded(const engine::TouchSet&, engine::Event*) override { down = false; }
    void ccTouchesCancelled(const engine::TouchSet&, engine::Event*) override { down = false; }

    bool down = false;
    int moves = 0;
    engine::Point moved;
};

// Fixture with two windows of one class, a cover and two pans in the same scene. Trace lines are
// collected as bare text, and the clock in now is moved on by play().
class HostScriptTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Drops the first 21 characters, the time and the kind, so that tests compare the text
        // alone. The sink holds this fixture's address and has to be removed in TearDown() before
        // the fixture goes.
        HostTrace::get().setSink([this](const std::string& line) { trace.push_back(line.substr(21)); });
        engine::Random::seed(11);
        first = ScriptTestWin::create();
        second = ScriptTestWin::create();
        // Moves the second window up by 160: its button row lies at y 200 and the first window's
        // at y 40, so a tap meant for one window does not land on the same button of the other.
        second->setPosition(engine::Point(0, 160));
        scene()->addChild(first);
        scene()->addChild(second);
        scene()->addChild(ScriptTestCover::create());
        // One pan clear of every button, one whose middle lies under the cover.
        pan = ScriptTestPan::create(engine::Rect(0, 0, 480, 320));
        scene()->addChild(pan);
        // The middle of this pan is (360 + 60, 10 + 30) = (420, 40), the very place of the covered
        // button. The big pan has its middle at (240, 160), between the two button rows.
        scene()->addChild(ScriptTestPan::create(engine::Rect(360, 10, 120, 60)));
        step(1.0f / 60);
    }
    // Undoes what outlives a test: the sink that points at this fixture, random values left over
    // from a script, and callback handlers that refer to a test's local variables.
    void TearDown() override {
        HostTrace::get().setSink(nullptr);
        engine::Random::clearScript();
        platform::clearCallbackHandlers();
        InputTest::TearDown();
    }

    HostScript load(const std::string& text) {
        const std::string path = folder / "test.script";
        // The unnamed stream is destroyed at the end of this statement, which writes the file out
        // before HostScript::load() opens it.
        std::ofstream(path) << text;
        std::string error;
        std::optional<HostScript> script = HostScript::load(path, 2, error);
        EXPECT_TRUE(script) << error;
        // A refused script has already failed the test through EXPECT_TRUE. An empty script is
        // returned then, because taking the value of an empty optional would not be allowed.
        return script ? std::move(*script) : HostScript();
    }
    // Plays the script frame by frame until it is done or hostSeconds have passed.
    void play(HostScript& script, double hostSeconds = 5) {
        const double dt = 1.0 / 60;
        // The limit is compared with now itself, not with the time since the call, and now keeps
        // its value between calls. A test that plays several scripts has to set now back to 0. The
        // script acts before the frame is stepped, so its touches are already in when the frame
        // runs.
        for (; now < hostSeconds && !script.finished(); now += dt) {
            script.play(now);
            step(static_cast<float>(dt));
        }
    }
    // Compares whole texts, so a step traced with an added reason does not match the bare step.
    bool traced(const std::string& text) const {
        for (const std::string& line : trace)
            if (line == text) return true;
        return false;
    }
    std::string dump() const {
        std::string all;
        for (const std::string& line : trace) all += "\n  " + line;
        return all;
    }

    testsupport::TempFolder folder;
    std::vector<std::string> trace;
    ScriptTestWin* first = nullptr;
    ScriptTestWin* second = nullptr;
    ScriptTestPan* pan = nullptr;
    double now = 0;
};

// A window name without a number means the first one shown and #2 the second. One tap on the first
// and two on the second give counts of 1 and 2, so swapped windows would be noticed.
TEST_F(HostScriptTest, ButtonsAreTappedAndHeldInTheKthShownWindowOfTheirClass) {
    HostScript script = load(
        "tap ScriptTestWin#2 on_btn_Ok\n"
        "tap ScriptTestWin on_btn_Ok\n"
        "tap ScriptTestWin#2 on_btn_Ok\n"
        "hold ScriptTestWin#2 on_btn_Hold 1.5\n");
    play(script);
    ASSERT_TRUE(script.finished()) << dump();
    EXPECT_FALSE(script.gaveUp()) << dump();
    EXPECT_EQ(first->taps, 1);
    EXPECT_EQ(second->taps, 2);
    EXPECT_LT(first->heldAt, 0);
    ASSERT_GE(second->heldAt, 0);
    // liftedAt is set by the event for a lift inside the button; a finger that had slid off would
    // leave it at -1.
    ASSERT_GT(second->liftedAt, 0) << "the finger came up over the button";
    // Press and lift each fall on a frame, so the measured time may be off by up to two frames of
    // 1/60 s.
    EXPECT_NEAR(second->liftedAt - second->heldAt, 1.5, 2.0 / 60);
    EXPECT_TRUE(traced("line 4: hold ScriptTestWin#2 on_btn_Hold 1.5 s: lifted")) << dump();
}

// Two calls of play() with one frame between them catch the drag halfway, with the finger still
// down. The rest is then played out, and the sum of the steps has to be the whole way, within the
// rounding of added floats.
TEST_F(HostScriptTest, ADragMovesTheFingerOverFramesAndLiftsItWhereItEnds) {
    HostScript script = load("drag ScriptTestPan 30 -12\n");
    script.play(0);
    step(1.0f / 60);
    script.play(1.0 / 60);
    EXPECT_TRUE(pan->down) << "the finger is still on its way after a frame";
    EXPECT_FALSE(script.finished());
    play(script);
    ASSERT_TRUE(script.finished()) << dump();
    EXPECT_FALSE(script.gaveUp()) << dump();
    EXPECT_FALSE(pan->down);
    EXPECT_GT(pan->moves, 2);
    EXPECT_NEAR(pan->moved.x, 30, 0.01);
    EXPECT_NEAR(pan->moved.y, -12, 0.01);
    EXPECT_TRUE(traced("line 1: drag ScriptTestPan 30 -12")) << dump();
    EXPECT_EQ(first->taps + second->taps, 0) << "a drag taps no button";
}

TEST_F(HostScriptTest, KeysShakesRandomValuesTagsCellsAndPicturesArePlayed) {
    // Writes into the test's temporary folder. It has to be listening before the picture message
    // is sent, and the script gets its address before play(), since the platform step is meant for
    // it.
    platform::JavaSide java(folder.path());
    java.listen();
    bool replaced = false;
    platform::setCallbackHandler(platform::Callback::PictureReplaced,
                                 [&](const platform::CallbackArgs& a) { replaced = a.flag; });
    HostScript script = load(
        "back\n"
        "shake\n"
        "random 7 4294967295\n"
        "tap-tag ScriptTestWin#2 7\n"
        "tap-cell ScriptTestWin 3\n"
        "tap-cell ScriptTestWin 0\n"
        "platform replace_icon success 0.5\n");
    script.setJavaSide(&java);
    play(script);
    ASSERT_TRUE(script.finished()) << dump();
    EXPECT_FALSE(script.gaveUp()) << dump();
    EXPECT_EQ(first->backKeys, 1);
    ASSERT_GE(first->readings.size(), 3u);
    for (const engine::Acceleration& a : first->readings) EXPECT_GT(std::abs(a.x), 2.0) << "a shake, not a tilt";
    // The scripted values come back in the order they were written, and 4294967295, the largest
    // 32-bit number, comes through unchanged. After these two calls none is left over.
    EXPECT_EQ(engine::Random::next(), 7u);
    EXPECT_EQ(engine::Random::next(), 4294967295u);
    EXPECT_EQ(engine::Random::scriptedLeft(), 0u);
    EXPECT_EQ(second->taggedTaps, 1);
    EXPECT_EQ(first->taggedTaps, 0);
    EXPECT_EQ(first->cells, (std::vector<unsigned>{3, 0}));
    EXPECT_TRUE(second->cells.empty());

    // The picture chooser's next answer: the game asks for a name, the Java side writes it and says so.
    sendPlatformMessage("replace_icon", "/head_10001_7.png");
    // Runs the platform side for about one second in steps of 0.1, longer than the 0.5 named in
    // the script, so the answer has time to arrive.
    for (double t = now; t < now + 1; t += 0.1) {
        java.pump(t);
        step(0.1f);
    }
    EXPECT_TRUE(replaced);
    std::ifstream picture(folder / "head_10001_7.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
    // The eight bytes are the signature that opens a PNG file, which shows that a real picture was
    // written and not an empty file.
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // Removes the observer while java still exists; it is a local variable of this test.
    platform::setMessageObserver(nullptr);
}

// Each script below must stop, or not, with this line in the trace.
TEST_F(HostScriptTest, AStepThatCannotBePlayedSaysWhyAndStopsTheScript) {
    struct Case {
        const char* script;
        const char* line;
        bool gaveUp;
        double within;  // host seconds
    };
    // An immediate refusal shows within 0.1 s, about six frames. Steps that wait for something to
    // appear give up after 60 s and get 61. Both tap-if cases end the script without giving up: a
    // missing or disabled button is a skip for them.
    const Case cases[] = {
        {"tap ScriptTestWin on_btn_Off",
         "line 1: tap ScriptTestWin on_btn_Off: the button is disabled; the script stops", true, 0.1},
        {"hold ScriptTestWin on_btn_Off 2",
         "line 1: hold ScriptTestWin on_btn_Off 2 s: the button is disabled; the script stops", true, 0.1},
        {"tap-if ScriptTestWin on_btn_Off", "line 1: tap-if ScriptTestWin on_btn_Off: disabled, skipped", false, 0.1},
        {"tap-if Nowhere on_btn_Ok", "line 1: tap-if Nowhere on_btn_Ok: not shown, skipped", false, 0.1},
        {"tap ScriptTestWin on_btn_Covered",
         "line 1: tap ScriptTestWin on_btn_Covered: the touch was taken by ScriptTestCover in engine::Scene; the "
         "script stops",
         true, 0.1},
        {"tap ScriptTestWin on_btn_None",
         "line 1: tap ScriptTestWin on_btn_None: ScriptTestWin has no handler on_btn_None; the script stops", true,
         0.1},
        {"wait-shown Nowhere", "line 1: wait-shown Nowhere: gave up after 60 s; the script stops", true, 61},
        {"tap ScriptTestWin#3 on_btn_Ok", "line 1: tap ScriptTestWin#3 on_btn_Ok: gave up after 60 s; the script stops",
         true, 61},
        {"tap-cell ScriptTestWin 9", "line 1: tap-cell ScriptTestWin 9: gave up after 60 s; the script stops", true,
         61},
        {"drag ScriptTestPan#2 10 0",
         "line 1: drag ScriptTestPan#2 10 0: the touch was taken by ScriptTestCover in engine::Scene; the script stops",
         true, 0.1},
    };
    for (const Case& c : cases) {
        // The windows stay the same for the whole loop, but trace and clock start anew. An old
        // trace line could otherwise satisfy traced(), and an old clock would leave play() no
        // time.
        trace.clear();
        now = 0;
        HostScript script = load(std::string(c.script) + "\n");
        play(script, c.within);
        EXPECT_TRUE(script.finished()) << c.script << dump();
        EXPECT_EQ(script.gaveUp(), c.gaveUp) << c.script;
        EXPECT_TRUE(traced(c.line)) << c.script << dump();
    }
    EXPECT_EQ(first->taps + second->taps, 0) << "no button took a tap it was not meant to";
}

TEST_F(HostScriptTest, AScriptWithAMalformedStepIsRefusedWithItsLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"hold ScriptTestWin on_btn_Hold", "hold wants a window, a handler and a number of seconds"},
        {"tap ScriptTestWin#0 on_btn_Ok", "tap wants a window and a handler"},
        {"tap ScriptTestWin#x on_btn_Ok", "tap wants a window and a handler"},
        {"tap-tag ScriptTestWin seven", "tap-tag wants a window and a tag (a number)"},
        {"tap-cell ScriptTestWin -1", "tap-cell wants a window and a cell number (from 0)"},
        {"drag ScriptTestPan 10", "drag wants a window and a way in design units, DX DY"},
        {"drag ScriptTestPan 10 down", "drag wants a window and a way in design units, DX DY"},
        {"random", "random wants at least one number"},
        {"random 4294967296", "random wants whole numbers from 0 to 4294967295, got: 4294967296"},
        {"back now", "unexpected: now"},
        {"platform replace_icon maybe", "the answer is success, failure or cancel"},
        {"platform vibrate success", "not a platform message with an answer: vibrate"},
        {"fault flood", "fault wants one of gate-refused, pack-cut, load-refused"},
        {"\xEF\xBB\xBFwait 1", "unknown step: \\xef\\xbb\\xbfwait"},  // a mark past the first line is no step
    };
    for (const Case& c : cases) {
        const std::string path = folder / "bad.script";
        std::ofstream(path) << "wait 1\n" << c.line << "\n";
        std::string error;
        EXPECT_FALSE(HostScript::load(path, 2, error)) << c.line;
        // The path is followed by ":2:", three characters, which explains the + 3. The rest of the
        // message is searched for the reason and not compared as a whole.
        EXPECT_EQ(error.substr(0, path.size() + 3), path + ":2:") << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
}

TEST_F(HostScriptTest, AScriptWithAByteOrderMarkAndCrLfLineEndsPlays) {
    HostScript script = load(
        "\xEF\xBB\xBFtap ScriptTestWin on_btn_Ok\r\n"
        "# a comment\r\n"
        "\r\n"
        "type ScriptTestWin lab_None word\r\n"
        "tap ScriptTestWin#2 on_btn_Ok\r\n");
    ASSERT_EQ(script.steps().size(), 3u);
    // The carriage return of the line end must not become part of the text to type.
    EXPECT_EQ(script.steps()[1].text, "word");
    EXPECT_EQ(script.position(), "line 1: tap ScriptTestWin on_btn_Ok");
    script.play(0);
    EXPECT_EQ(first->taps, 1);
    // One call played the tap and then stopped at the field that is not there. The text to type
    // appears as its length alone, 4 for "word".
    EXPECT_EQ(script.position(), "line 4: type ScriptTestWin lab_None (4 characters, hidden)");
    EXPECT_FALSE(traced("finished: every step played (3)"));
}

TEST_F(HostScriptTest, TheLastStepPlayedIsTracedOnceAsTheScriptsEnd) {
    HostScript script = load("tap ScriptTestWin on_btn_Ok\nwait 0.5\n");
    play(script);
    ASSERT_TRUE(script.finished());
    // Goes on playing after the end, as a host that keeps running would; the closing line must not
    // be repeated.
    for (int frame = 0; frame < 3; ++frame) script.play(now + frame);
    int ends = 0;
    for (const std::string& line : trace) ends += line == "finished: every step played (2)";
    EXPECT_EQ(ends, 1) << dump();
    EXPECT_EQ(script.position(), "its end");
}

TEST(HostTraceTest, BytesThatAreNoPrintableUtf8AreEscaped) {
    struct Case {
        // Strings and not plain pointers, because one case has a zero byte in the middle. Its
        // length, 10, is passed along, or the text would end at that zero.
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain text 1.0", "plain text 1.0"},
        {"\xE7\xB3\xBB\xE7\xBB\x9F\xE9\x94\x99\xE8\xAF\xAF",
         "\xE7\xB3\xBB\xE7\xBB\x9F\xE9\x94\x99\xE8\xAF\xAF"},  // 系统错误
        {"\xF0\x9F\x8D\xB8 bar", "\xF0\x9F\x8D\xB8 bar"},
        {"a\nb\tc\rd\x1b[0m\x7f", "a\\nb\\tc\\rd\\x1b[0m\\x7f"},
        {std::string("\x89PNG\r\n\x1a\n\0\xFF", 10), "\\x89PNG\\r\\n\\x1a\\n\\x00\\xff"},
        {"\xEF\xBB\xBFwait-shown", "\\xef\\xbb\\xbfwait-shown"},  // the byte-order mark shows nothing
        {"\xC2\x85 next line", "\\xc2\\x85 next line"},           // a C1 control
        {"\xC0\xAF \xED\xA0\x80 \xE7\xB3", "\\xc0\\xaf \\xed\\xa0\\x80 \\xe7\\xb3"},  // overlong, surrogate, cut
    };
    for (const Case& c : cases) EXPECT_EQ(HostTrace::shorten(c.text), c.shown) << c.shown;
    // A cut never splits a character: 系 is three bytes.
    EXPECT_EQ(HostTrace::shorten("ab\xE7\xB3\xBB\xE7\xB3\xBB", 4), "ab\xE7\xB3\xBB... (8 bytes)");
}
