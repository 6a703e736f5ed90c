// Layout reading: members and handlers bound in file order on real controls, node-loaded last, timelines, and errors.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/io/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

// A window that records every question the reader asks it.
class RecordingWin : public Layer,
                     public MemberVariableAssigner,
                     public SelectorResolver,
                     public NodeLoaderListener,
                     public AnimationManagerDelegate {
public:
    // The window comes back autoreleased, so a test that steps the engine without adding it to the
    // scene holds it in a RefPtr.
    static RecordingWin* create() { return createAutoreleased<RecordingWin>(); }
    // One shared log for bindings, load notice, handler calls and finished timelines, so a test
    // can compare their relative order and not only that they happened.
    std::vector<std::string> events;
    // Borrowed pointer set while the layout is read; it stays null if no member called lab_Title
    // is offered, and it is only good while the window's tree lives.
    Node* title = nullptr;

    // The return value says whether the window claimed the member. The name is logged before the
    // decision, so btn_OK and unknown_member show up in events although both get false. A call for
    // another target is turned down without a log entry.
    bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) override {
        if (target != this) return false;
        events.push_back(std::string("member:") + name);
        if (std::string(name) == "lab_Title") {
            title = node;
            return true;
        }
        return false;
    }
    // Only onClose resolves; other names are logged and answered with nullptr, which means
    // declined.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char* name) override {
        events.push_back(std::string("menu:") + name);
        return std::string(name) == "onClose" ? menu_selector(RecordingWin::onClose) : nullptr;
    }
    // Same pattern as the menu resolver, with on_btn_OK as the single name that yields a handler.
    SEL_CCControlHandler onResolveCCBCCControlSelector(Ref*, const char* name) override {
        events.push_back(std::string("control:") + name);
        return std::string(name) == "on_btn_OK" ? cccontrol_selector(RecordingWin::onOk) : nullptr;
    }
    void onNodeLoaded(Node*, NodeLoader*) override { events.push_back("loaded"); }
    void completedAnimationSequenceNamed(const char* name) override { events.push_back(std::string("done:") + name); }
    void onClose(Ref* sender) { events.push_back(std::string("closed:") + (sender ? "item" : "null")); }
    // The entry carries the raw event number and a suffix proving the sender is the real button:
    // event 1 from a ControlButton gives "ok:1:button".
    void onOk(Ref* sender, ControlEvent event) {
        events.push_back("ok:" + std::to_string(event) + (dynamic_cast<ControlButton*>(sender) ? ":button" : ""));
    }
};

// Deriving from LayerLoader keeps the layer's property handling, so contentSize on a RecordingWin
// root is applied as on a plain layer.
class RecordingWinLoader : public ClassLoader<RecordingWinLoader, RecordingWin, LayerLoader> {};

// The tests depend on this shape. The root's children are the label, the button and the menu, in
// that order, so the button is child 1. The ids "title" and "ok" are what the timeline tracks
// refer to. The button's handler is bound to two events at once, 1 | 32 = 33.
std::string sampleLayout() {
    LayoutNode root("RecordingWin", "Layer");
    root.prop("contentSize", {400, 300})
        .add(LayoutNode("LabelTTF").member("lab_Title").id("title").prop("position", {10, 20}).prop("tag", 7))
        .add(LayoutNode("ControlButton")
                 .member("btn_OK")
                 .id("ok")
                 .controlHandler("on_btn_OK", 1 | 32)
                 .prop("position", {240, 60})
                 .prop("backgroundSpriteFrame", "r1.png")
                 .prop("preferredSize", {80, 40})
                 .prop("title", "OK"))
        .add(LayoutNode("Menu").add(LayoutNode("MenuItemImage")
                                        .member("unknown_member")
                                        .menuHandler("onClose")
                                        .prop("position", {100, 200})
                                        .prop("normalSpriteFrame", "r2.png")));
    // Halfway through, at 0.5 s, the title is at x = 10 + 100 * 0.5 = 60 and the button's scale is
    // 0.5 + 1.0 * 0.5 = 1. Visibility doesn't blend: it holds false from time 0 and turns true at
    // the 0.5 key.
    auto slide = layoutTimeline(
        "open", 1.0f,
        {layoutTrack("title", "position", {{0, {10, 20}}, {1, {110, 20}}}),
         layoutTrack("ok", "scale", {{0, 0.5}, {1, 1.5}}), layoutTrack("ok", "visible", {{0, false}, {0.5, true}})});
    // Opacity climbs from 0 to 255 in half a second, so at 0.25 s it is 127.5 before it becomes a
    // whole number.
    auto fade = layoutTimeline("Default Timeline", 0.5f, {layoutTrack("title", "opacity", {{0, 0}, {0.5f, 255}})});
    // The list order sets the sequence indexes: the fade is 0 and "open" is 1. The last argument
    // names the timeline that starts by itself once the layout is read.
    return layoutText(root, {fade, slide}, "Default Timeline");
}

// A window that writes only its one control handler: every other binding is the interfaces' default.
class ButtonOnlyWin : public Layer, public MemberVariableAssigner, public SelectorResolver, public NodeLoaderListener {
public:
    static ButtonOnlyWin* create() { return createAutoreleased<ButtonOnlyWin>(); }
    // Counts handler calls, so a test can tell one call per tap from several.
    int oks = 0;
    // This is the only binding method overridden here. A non-null answer keeps the request from
    // going on to the reader's own resolver.
    SEL_CCControlHandler onResolveCCBCCControlSelector(Ref*, const char* name) override {
        return std::string(name) == "on_btn_OK" ? cccontrol_selector(ButtonOnlyWin::onOk) : nullptr;
    }
    void onOk(Ref*, ControlEvent) { ++oks; }
};

class ButtonOnlyWinLoader : public ClassLoader<ButtonOnlyWinLoader, ButtonOnlyWin, LayerLoader> {};

// The reader's own assigner and resolver: hears whatever the window declined.
struct DeclinedBindings : MemberVariableAssigner, SelectorResolver {
    std::vector<std::string> heard;
    // Answers true without keeping the node; only the order of names matters to the test.
    bool onAssignCCBMemberVariable(Ref*, const char* name, Node*) override {
        heard.push_back(std::string("member:") + name);
        return true;
    }
    // Returns nullptr, so a menu handler that reaches this point is recorded but not resolved.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char* name) override {
        heard.push_back(std::string("menu:") + name);
        return nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(Ref*, const char* name) override {
        heard.push_back(std::string("control:") + name);
        return nullptr;
    }
};

class LayoutReaderTest : public UiTest {
protected:
    // The base fixture is set up first. The layouts name their images as sprite frames, so the
    // frames have to be in the cache before a read; if loading them fails, the fatal assertion
    // keeps the test body from running.
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist"));
    }
    // Reads text with a fresh library and reader, so no error or registration carries over between
    // calls. The cast is unchecked: the text must have a RecordingWin root or fail to read, in
    // which case null passes through. The reader handed back through out is autoreleased and not
    // owned by the caller.
    RecordingWin* read(const std::string& text, LayoutReader** out = nullptr) {
        NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        lib->registerNodeLoader("RecordingWin", RecordingWinLoader::loader());
        auto* reader = new LayoutReader(lib);
        reader->autorelease();
        if (out) *out = reader;
        return static_cast<RecordingWin*>(reader->readNodeGraphFromString(text, nullptr));
    }
    // Captures log lines for the life of the fixture; the test that compares repeated reads clears
    // it before each one.
    testsupport::LogCapture logs;
};

}  // namespace

TEST_F(LayoutReaderTest, BindsInFileOrderResolvesHandlersAndCallsLoadedLast) {
    RecordingWin* win = read(sampleLayout());
    ASSERT_NE(win, nullptr);
    // The button's member is offered before its control handler, a declined member doesn't stop
    // the reading, and the root hears "loaded" once, after the bindings of its whole subtree.
    EXPECT_EQ(win->events, (std::vector<std::string>{"member:lab_Title", "member:btn_OK", "control:on_btn_OK",
                                                     "member:unknown_member", "menu:onClose", "loaded"}));
    ASSERT_NE(win->title, nullptr);
    EXPECT_EQ(win->title->getTag(), 7);
    EXPECT_EQ(win->getContentSize(), Size(400, 300));

    // The resolved handlers are wired to the real controls: a tap on each reaches the window.
    win->events.clear();
    // Adding the window to the scene makes it reachable by input and also keeps it alive, since
    // read returned it without ownership.
    scene()->addChild(win);
    auto* button = dynamic_cast<ControlButton*>(win->getChildren()[1]);
    ASSERT_NE(button, nullptr);
    // The mask 33 includes the touch-down bit, and one handler in the file must give exactly one
    // target for it.
    EXPECT_EQ(button->getTargetCount(kControlEventTouchDown), 1u);
    EXPECT_EQ(button->getCurrentTitle(), "OK");
    // The tap lands on the button's position and raises both bound events, which gives two
    // entries: 1 first, then 32.
    InputDriver::tap(240, 60);
    InputDriver::tap(100, 200);
    EXPECT_EQ(win->events, (std::vector<std::string>{"ok:1:button", "ok:32:button", "closed:item"}));
    // Empty space must add nothing, so the log stays at the three entries from the two taps above.
    InputDriver::tap(10, 300);  // on nothing
    EXPECT_EQ(win->events.size(), 3u);
}

TEST_F(LayoutReaderTest, AWindowDeclinesEveryBindingItDoesNotWrite) {
    LayoutNode root("ButtonOnlyWin", "Layer");
    root.add(LayoutNode("LabelTTF").member("lab_Title"))
        .add(LayoutNode("ControlButton")
                 .member("btn_OK")
                 .controlHandler("on_btn_OK", 32)
                 .prop("position", {240, 60})
                 .prop("backgroundSpriteFrame", "r1.png")
                 .prop("preferredSize", {80, 40}))
        .add(LayoutNode("Menu").add(
            LayoutNode("MenuItemImage").menuHandler("onClose").prop("normalSpriteFrame", "r2.png")));
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("ButtonOnlyWin", ButtonOnlyWinLoader::loader());
    // The reader is given plain pointers to this object, so it is declared first and is therefore
    // destroyed after the reader.
    DeclinedBindings declined;
    // The same object serves as both fallback assigner and fallback resolver, which puts members
    // and handlers into one ordered list. adopt takes over the reference that new created.
    RefPtr<LayoutReader> reader = adopt(new LayoutReader(lib, &declined, &declined));
    auto* win = dynamic_cast<ButtonOnlyWin*>(reader->readNodeGraphFromString(layoutText(root), nullptr));
    ASSERT_NE(win, nullptr);
    // The members and the menu handler it never wrote go on to the reader's own; its control handler does not.
    EXPECT_EQ(declined.heard, (std::vector<std::string>{"member:lab_Title", "member:btn_OK", "menu:onClose"}));
    scene()->addChild(win);
    // The handler is bound to event 32 alone, so one tap makes one call, where the 1 | 32 mask of
    // the sample layout makes two.
    InputDriver::tap(240, 60);
    EXPECT_EQ(win->oks, 1);
}

TEST_F(LayoutReaderTest, TimelinesPlayWithTheDirectorAndReportCompletion) {
    LayoutReader* reader = nullptr;
    // This window never joins the scene, so the RefPtr is what keeps it, and the nodes under it,
    // alive across the steps.
    RefPtr<RecordingWin> win(read(sampleLayout(), &reader));
    ASSERT_NE(win.get(), nullptr);
    AnimationManager* manager = reader->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    // The root carries the manager as its user object, so it can be reached from the window as
    // well as from the reader.
    EXPECT_EQ(win->getUserObject(), manager);
    // The timeline is already running by now, but it finishes only after 0.5 s of stepping, so a
    // delegate set before the first step still hears of it.
    manager->setDelegate(win.get());
    EXPECT_EQ(manager->getRunningSequenceName(), "Default Timeline");  // auto-play
    // The first keyframe takes effect at the start, before any time has passed.
    EXPECT_EQ(win->title->getOpacity(), 0);
    step(0.25f);
    // The exact midpoint is 127.5, hence the tolerance of 1.
    EXPECT_NEAR(win->title->getOpacity(), 127, 1);
    // Two steps of 0.25 s reach the full 0.5 s: completion is reported and no sequence is left
    // running.
    step(0.25f);
    EXPECT_EQ(win->events.back(), "done:Default Timeline");
    EXPECT_TRUE(manager->getRunningSequenceName().empty());

    auto* button = dynamic_cast<ControlButton*>(win->getChildren()[1]);
    ASSERT_NE(button, nullptr);
    // Index 1 is "open", the second timeline in the file. A tween time of 0 starts it at once, so
    // its key at time 0 hides the button before the next step.
    manager->runAnimationsForSequenceIndex(1, 0);
    EXPECT_FALSE(button->isVisible());
    step(0.5f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), 60);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1);
    // The key at 0.5 s already counts when the clock lands exactly on it.
    EXPECT_TRUE(button->isVisible());
    step(0.5f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), 110);
    EXPECT_FLOAT_EQ(button->getScaleY(), 1.5f);
    EXPECT_EQ(win->events.back(), "done:open");
}

TEST_F(LayoutReaderTest, TweenEasesFromTheCurrentValueFirst) {
    LayoutReader* reader = nullptr;
    RefPtr<RecordingWin> win(read(sampleLayout(), &reader));
    // Moves the title away from the timeline's starting x of 10, so there is a distance to ease
    // over. The auto-played timeline drives only opacity and leaves this position alone.
    win->title->setPosition(-90, 20);
    // For the first 0.1 s the title travels from where it is to the first keyframe; the timeline's
    // own motion comes after that. Halfway, x is -90 + 100 * 0.5 = -40, and at the end it is 10.
    reader->getAnimationManager()->runAnimationsForSequenceNamedTweenDuration("open", 0.1f);
    step(0.05f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), -40);
    step(0.05f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), 10);
}

TEST_F(LayoutReaderTest, BrokenInputsFailWithAClearError) {
    // The error field is a fragment looked for inside the message, not the full text. Where an
    // input has two faults, as with the unknown node "x" that also has the property "size", the
    // fragment fixes which one is reported first.
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"not json", "{ \"format\": ", "malformed"},
        {"not a layout", R"({"format":"other","root":{"class":"Node"}})", "not a layout file"},
        {"no root", R"({"format":"lumivane-layout"})", "no root"},
        {"unknown class", R"({"format":"lumivane-layout","root":{"class":"Nope"}})", "no loader for class \"Nope\""},
        {"bad children", R"({"format":"lumivane-layout","root":{"class":"Node","children":5}})", "not an array"},
        {"unknown track node",
         layoutText(LayoutNode("Node"), {layoutTimeline("t", 1, {layoutTrack("x", "position", {{0, {0, 0}}})})}),
         "unknown node"},
        {"unknown node before a bad property",
         layoutText(LayoutNode("Node"), {layoutTimeline("t", 1, {layoutTrack("x", "size", {{0, {0, 0}}})})}),
         "timeline \"t\" names an unknown node \"x\""},
        {"bad property", layoutText(LayoutNode("Node"), {layoutTimeline("t", 1, {layoutTrack("", "size", {{0, 1}})})}),
         "timeline \"t\" has an unknown property"},
        {"timelines not an array", R"({"format":"lumivane-layout","root":{"class":"Node"},"timelines":{}})",
         "timelines are not an array"},
        {"second timeline unnamed",
         R"({"format":"lumivane-layout","root":{"class":"Node"},"timelines":[{"name":"a"},{"duration":1}]})",
         "a timeline has no name"},
        {"no keyframes",
         R"({"format":"lumivane-layout","root":{"class":"Node"},
             "timelines":[{"name":"a","tracks":[{"property":"opacity","keyframes":[]}]}]})",
         "timeline \"a\" has a track without keyframes"},
        {"keyframe without time",
         R"({"format":"lumivane-layout","root":{"class":"Node"},
             "timelines":[{"name":"a","tracks":[{"property":"opacity","keyframes":[{"time":0},{"value":1}]}]}]})",
         "timeline \"a\" has a keyframe without a time"},
    };
    for (const Case& c : cases) {
        // The read returns null for these inputs, so the reader has to be fetched through the out
        // parameter to get at its error text.
        LayoutReader* reader = nullptr;
        EXPECT_EQ(read(c.text, &reader), nullptr) << c.what;
        EXPECT_NE(reader->getLastError().find(c.error), std::string::npos) << c.what << ": " << reader->getLastError();
    }
}

TEST_F(LayoutReaderTest, ReadsFilesThroughTheFileUtilitiesAndReportsAMissingOne) {
    // Written with the full writable path but read back by bare name, so the file utilities'
    // search has to find it.
    FileUtils::getInstance()->writeFileAtomically(m_files.writable() + "win.ccbi", sampleLayout());
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("RecordingWin", RecordingWinLoader::loader());
    RefPtr<LayoutReader> reader = adopt(new LayoutReader(lib));
    EXPECT_NE(reader->readNodeGraphFromFile("win.ccbi"), nullptr);
    // The same reader is reused after a success, and its last error must then describe this failed
    // read, with the file name in front.
    EXPECT_EQ(reader->readNodeGraphFromFile("missing.ccbi"), nullptr);
    EXPECT_NE(reader->getLastError().find("missing.ccbi: file not found"), std::string::npos);
}

// A kept file is built anew each read: warnings and a fault deep inside come again, in the same order, with the
// node named, and what follows the fault is never read.
TEST_F(LayoutReaderTest, AKeptFileWithAFaultFailsAlikeAtEveryRead) {
    // Parsed files are kept in storage shared by all readers, so it is emptied first to make the
    // count below depend on this test alone.
    LayoutReader::forgetParsedFiles();
    // The JSON itself is well formed, so parsing succeeds and the faults surface only while nodes
    // are built. The label yields two warnings, the array given as props stops the read, and the
    // class "Nope" after it would raise a different error if it were reached.
    const std::string text = R"({"format": "lumivane-layout", "root": {"class": "RecordingWin", "base": "Layer",
        "children": [
          {"class": "LabelTTF", "member": "lab_Title", "props": {"bogus": 1, "fontSize": "big"}},
          {"class": "Node", "id": "broken", "props": [1, 2]},
          {"class": "Nope"}]}})";
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically("broken.ccbi", text));
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("RecordingWin", RecordingWinLoader::loader());
    RefPtr<LayoutReader> reader = adopt(new LayoutReader(lib));
    std::vector<std::vector<std::string>> reads;
    for (int i = 0; i < 2; ++i) {
        // Without this the second pass would also hold the first pass's lines, and the two lists
        // could not match.
        logs.clear();
        EXPECT_EQ(reader->readNodeGraphFromFile("broken.ccbi"), nullptr);
        EXPECT_EQ(reader->getLastError(), "broken.ccbi: props of \"Node\" are not an object");
        std::vector<std::string> lines;
        for (const auto& line : logs.lines()) lines.push_back(line.text);
        reads.push_back(lines);
    }
    // A failed build does not drop the parsed form, and the second read does not add another
    // entry.
    EXPECT_EQ(LayoutReader::parsedFileCount(), 1u);
    // Equality alone would also hold for two empty lists, so the exact lines are checked as well:
    // the two warnings in file order, then the error.
    EXPECT_EQ(reads[0], reads[1]);
    EXPECT_EQ(reads[0], (std::vector<std::string>{
                            "layout broken.ccbi: property \"bogus\" of node \"LabelTTF\" (member \"lab_Title\") is "
                            "unknown, ignored",
                            "layout broken.ccbi: property \"fontSize\" of node \"LabelTTF\" (member \"lab_Title\") "
                            "ignored: expects a size in points",
                            "layout: broken.ccbi: props of \"Node\" are not an object"}));
}

// Default libraries share the engine's loaders, yet what one registers or unregisters stays its own.
TEST_F(LayoutReaderTest, ADefaultLibraryKeepsItsOwnRegistrations) {
    NodeLoaderLibrary* changed = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    NodeLoaderLibrary* other = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    NodeLoader* sprite = other->getNodeLoader("Sprite");
    ASSERT_NE(sprite, nullptr);
    // Both libraries hand out the same loader object, so identity is compared and not just
    // presence.
    EXPECT_EQ(changed->getNodeLoader("Sprite"), sprite);
    NodeLoader* recording = RecordingWinLoader::loader();
    changed->registerNodeLoader("Sprite", recording);
    changed->unregisterNodeLoader("Layer");
    // Removing a name that was never registered must be harmless.
    changed->unregisterNodeLoader("RecordingWin");  // never there
    EXPECT_EQ(changed->getNodeLoader("Sprite"), recording);
    EXPECT_EQ(changed->getNodeLoader("Layer"), nullptr);
    // The replacement and the removal made through the first library must not show in the second.
    EXPECT_EQ(other->getNodeLoader("Sprite"), sprite);
    EXPECT_NE(other->getNodeLoader("Layer"), nullptr);
    // Dropping the library's own entry doesn't bring the shared loader back, so the name now
    // resolves to nothing.
    changed->unregisterNodeLoader("Sprite");
    EXPECT_EQ(changed->getNodeLoader("Sprite"), nullptr) << "the shared one stays hidden";
    // Registering a name again after removing it makes it usable once more, with the newly given
    // loader.
    changed->registerNodeLoader("Layer", sprite);
    EXPECT_EQ(changed->getNodeLoader("Layer"), sprite);
    // A library created after these changes still gets the untouched shared loader, so the changes
    // did not leak into the common set.
    EXPECT_EQ(NodeLoaderLibrary::newDefaultNodeLoaderLibrary()->getNodeLoader("Layer"), other->getNodeLoader("Layer"));
}

// A file is read and parsed once and its parsed form reused while its size and change time stay; one written
// anew is read anew.
TEST_F(LayoutReaderTest, AFileIsParsedOnceUntilItChanges) {
    // Starts from an empty store, so a count of 1 can only mean this file.
    LayoutReader::forgetParsedFiles();
    const std::string path = m_files.writable() + "kept.ccbi";
    const std::string first = sampleLayout();
    ASSERT_TRUE(FileUtils::getInstance()->writeFileAtomically(path, first));
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("RecordingWin", RecordingWinLoader::loader());
    RefPtr<LayoutReader> reader = adopt(new LayoutReader(lib));
    // Builds a new window on each call and returns its title's x, which shows which version of the
    // file was used. A failed read gives -1, which matches neither 10 nor 70.
    auto titleX = [&] {
        auto* win = dynamic_cast<RecordingWin*>(reader->readNodeGraphFromFile("kept.ccbi"));
        return win && win->title ? win->title->getPositionX() : -1.0f;
    };
    EXPECT_FLOAT_EQ(titleX(), 10);
    EXPECT_EQ(LayoutReader::parsedFileCount(), 1u);

    // Other bytes of the same length under the same change time: the parsed form is reused.
    std::string moved = first;
    const std::size_t position = moved.find("\"position\"");  // the title's, the first node placed
    ASSERT_NE(position, std::string::npos);
    // The search starts at the title's position entry, so an earlier "10" elsewhere in the text
    // can't be picked up by mistake.
    const std::size_t ten = moved.find("10", position);
    ASSERT_NE(ten, std::string::npos);
    // Two characters replace two, so the file size stays the same and only the x value differs.
    moved.replace(ten, 2, "70");
    // Taken before the rewrite, because writing the file changes its time.
    const auto stamp = std::filesystem::last_write_time(path);
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << moved; }
    // The temporary stream above is already flushed and closed at the end of its statement, so no
    // later write can disturb the restored time.
    std::filesystem::last_write_time(path, stamp);
    // The file now says 70, yet 10 is expected: with size and time unchanged, the kept form is
    // used.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(titleX(), 10);
    EXPECT_EQ(LayoutReader::parsedFileCount(), 1u);

    // Written again: read anew.
    std::filesystem::last_write_time(path, stamp + std::chrono::seconds(1));
    EXPECT_FLOAT_EQ(titleX(), 70);
    // The new parse replaces the old entry for this path, so the count does not grow to 2.
    EXPECT_EQ(LayoutReader::parsedFileCount(), 1u);
}
