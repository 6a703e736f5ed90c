// Layout reading: members and handlers bound in file order, node-loaded last, timelines, and errors.
#include "engine/AnimationManager.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/LayoutBuilder.h"
#include "engine/LayoutInterfaces.h"
#include "engine/LayoutReader.h"
#include "engine/NodeLoader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A window that records every question the reader asks it.
class RecordingWin : public Layer, public MemberVariableAssigner, public SelectorResolver, public NodeLoaderListener,
                     public AnimationManagerDelegate {
public:
    static RecordingWin* create() { return createAutoreleased<RecordingWin>(); }
    std::vector<std::string> events;
    Node* title = nullptr;

    bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) override {
        if (target != this) return false;
        events.push_back(std::string("member:") + name);
        if (std::string(name) == "lab_Title") {
            title = node;
            return true;
        }
        return false;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char* name) override {
        events.push_back(std::string("menu:") + name);
        return std::string(name) == "onClose" ? menu_selector(RecordingWin::onClose) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(Ref*, const char* name) override {
        events.push_back(std::string("control:") + name);
        return std::string(name) == "on_btn_OK" ? cccontrol_selector(RecordingWin::onOk) : nullptr;
    }
    void onNodeLoaded(Node*, NodeLoader*) override { events.push_back("loaded"); }
    void completedAnimationSequenceNamed(const char* name) override { events.push_back(std::string("done:") + name); }
    void onClose(Ref*) {}
    void onOk(Ref*, ControlEvent) {}
};

class RecordingWinLoader : public ClassLoader<RecordingWin, LayerLoader> {};

// Stands in for a button kind: keeps the connected handler.
struct HandlerNode : Node {
    static HandlerNode* create() { return createAutoreleased<HandlerNode>(); }
    Ref* target = nullptr;
    SEL_CCControlHandler control = nullptr;
    ControlEvent events = 0;
};

class HandlerNodeLoader : public ClassLoader<HandlerNode, NodeNodeLoader> {
    bool onHandleControlHandler(Node* node, Ref* target, SEL_CCControlHandler sel, ControlEvent ev) override {
        auto* h = static_cast<HandlerNode*>(node);
        h->target = target;
        h->control = sel;
        h->events = ev;
        return true;
    }
};

std::string sampleLayout() {
    LayoutNode root("RecordingWin", "Layer");
    root.prop("contentSize", {400, 300})
        .add(LayoutNode("Node").member("lab_Title").id("title").prop("position", {10, 20}).prop("tag", 7))
        .add(LayoutNode("HandlerNode").member("btn_OK").controlHandler("on_btn_OK", 1 | 32))
        .add(LayoutNode("Node").member("unknown_member").menuHandler("onClose"));
    auto slide = layoutTimeline("open", 1.0f, {layoutTrack("title", "position", {{0, {10, 20}}, {1, {110, 20}}})});
    auto fade = layoutTimeline("Default Timeline", 0.5f, {layoutTrack("title", "opacity", {{0, 0}, {0.5f, 255}})});
    return layoutText(root, {fade, slide}, "Default Timeline");
}

class LayoutReaderTest : public EngineTest {
protected:
    RecordingWin* read(const std::string& text, LayoutReader** out = nullptr) {
        NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        lib->registerNodeLoader("RecordingWin", new RecordingWinLoader());
        lib->getNodeLoader("RecordingWin")->release();
        lib->registerNodeLoader("HandlerNode", new HandlerNodeLoader());
        lib->getNodeLoader("HandlerNode")->release();
        auto* reader = new LayoutReader(lib);
        reader->autorelease();
        if (out) *out = reader;
        return static_cast<RecordingWin*>(reader->readNodeGraphFromString(text, nullptr));
    }
    testsupport::FreshFiles files;
    testsupport::LogCapture logs;
};

}  // namespace

TEST_F(LayoutReaderTest, BindsInFileOrderResolvesHandlersAndCallsLoadedLast) {
    RecordingWin* win = read(sampleLayout());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->events, (std::vector<std::string>{"member:lab_Title", "member:btn_OK", "control:on_btn_OK",
                                                     "member:unknown_member", "menu:onClose", "loaded"}));
    ASSERT_NE(win->title, nullptr);
    EXPECT_EQ(win->title->getTag(), 7);
    EXPECT_EQ(win->getContentSize(), Size(400, 300));
    auto* button = static_cast<HandlerNode*>(win->getChildren()[1]);
    EXPECT_EQ(button->target, win);
    EXPECT_EQ(button->control, cccontrol_selector(RecordingWin::onOk));
    EXPECT_EQ(button->events, 33u);
}

TEST_F(LayoutReaderTest, TimelinesPlayWithTheDirectorAndReportCompletion) {
    LayoutReader* reader = nullptr;
    RefPtr<RecordingWin> win(read(sampleLayout(), &reader));
    ASSERT_NE(win.get(), nullptr);
    AnimationManager* manager = reader->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(win->getUserObject(), manager);
    manager->setDelegate(win.get());
    EXPECT_EQ(manager->getRunningSequenceName(), "Default Timeline");  // auto-play
    EXPECT_EQ(win->title->getOpacity(), 0);
    step(0.25f);
    EXPECT_NEAR(win->title->getOpacity(), 127, 1);
    step(0.25f);
    EXPECT_EQ(win->events.back(), "done:Default Timeline");
    EXPECT_TRUE(manager->getRunningSequenceName().empty());

    manager->runAnimationsForSequenceIndex(1, 0);
    step(0.5f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), 60);
    step(0.5f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), 110);
    EXPECT_EQ(win->events.back(), "done:open");
}

TEST_F(LayoutReaderTest, TweenEasesFromTheCurrentValueFirst) {
    LayoutReader* reader = nullptr;
    RefPtr<RecordingWin> win(read(sampleLayout(), &reader));
    win->title->setPosition(-90, 20);
    reader->getAnimationManager()->runAnimationsForSequenceNamedTweenDuration("open", 0.1f);
    step(0.05f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), -40);
    step(0.05f);
    EXPECT_FLOAT_EQ(win->title->getPositionX(), 10);
}

TEST_F(LayoutReaderTest, BrokenInputsFailWithAClearError) {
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
        {"unknown track node", layoutText(LayoutNode("Node"), {layoutTimeline("t", 1, {layoutTrack("x", "position", {{0, {0, 0}}})})}),
         "unknown node"},
    };
    for (const Case& c : cases) {
        LayoutReader* reader = nullptr;
        EXPECT_EQ(read(c.text, &reader), nullptr) << c.what;
        EXPECT_NE(reader->getLastError().find(c.error), std::string::npos) << c.what << ": " << reader->getLastError();
    }
}

TEST_F(LayoutReaderTest, ReadsFilesThroughTheFileUtilitiesAndReportsAMissingOne) {
    FileUtils::getInstance()->writeFileAtomically(files.writable() + "win.ccbi", sampleLayout());
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("RecordingWin", new RecordingWinLoader());
    lib->getNodeLoader("RecordingWin")->release();
    lib->registerNodeLoader("HandlerNode", new HandlerNodeLoader());
    lib->getNodeLoader("HandlerNode")->release();
    RefPtr<LayoutReader> reader(new LayoutReader(lib));
    reader->release();
    EXPECT_NE(reader->readNodeGraphFromFile("win.ccbi"), nullptr);
    EXPECT_EQ(reader->readNodeGraphFromFile("missing.ccbi"), nullptr);
    EXPECT_NE(reader->getLastError().find("missing.ccbi: file not found"), std::string::npos);
}
