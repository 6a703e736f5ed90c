// The window binding convention: table-driven members, the "Assert error" box, handlers by name.
#include "engine/io/MessageBox.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/InputDriver.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/MemberBindings.h"
#include "shell/hub/TemplateWin.h"
#include "support/InputTest.h"
#include "support/TouchCatcher.h"

using namespace engine;

namespace {

// A small window with two bound members and one handler, used to test the binding convention from
// end to end. The tests write a layout as text, let the reader create the window through its
// registered loader, and then look at what was bound and which boxes were shown. Other tests call
// the binding and lookup methods directly, as the reader would.
class SampleWin : public TemplateWin {
public:
    static SampleWin* create() { return createAutoreleased<SampleWin>(); }
    RefPtr<Layer> body;
    RefPtr<ControlButton> back;
    int closes = 0;

    bool onAssignCCBMemberVariable(Ref* target, const char* name, Node* node) override {
        // Names belong to the window that owns the layout, so a request for another target is left
        // unclaimed.
        if (target != this) return false;
        // The box text names the source file and function of this macro's use, so it has to stay
        // in this method for the check on that text to pass.
        return BIND_MEMBERS(MemberBindings().add("lay_Body", body).add("btn_Back", back), name, node);
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char* name) override {
        return resolveHandler<SEL_MenuHandler>(name, {{"onClose", menu_selector(SampleWin::onClose)}});
    }
    void onClose(Ref*) { ++closes; }
};

class SampleWinLoader : public ClassLoader<SampleWinLoader, SampleWin, LayerLoader> {};

SampleWin* readSample(const LayoutNode& back) {
    LayoutNode root("SampleWin", "Layer");
    root.add(LayoutNode("Layer").member("lay_Body")).add(back).add(LayoutNode("Node").member("lab_Unknown"));
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("SampleWin", SampleWinLoader::loader());
    // The new reader already carries one reference, which adopt takes over without adding another.
    RefPtr<LayoutReader> reader = adopt(new LayoutReader(lib));
    // The cast holds only because the root's class name was registered with the sample loader
    // above.
    return static_cast<SampleWin*>(reader->readNodeGraphFromString(layoutText(root)));
}

class WindowBindingTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        clearShownMessageBoxes();
    }
};

}  // namespace

TEST_F(WindowBindingTest, KnownMembersBindAndUnknownOnesRaiseNoBox) {
    // The back button's member bound to a label: reported once, and the window opens without it.
    SampleWin* win = readSample(LayoutNode("LabelTTF").member("btn_Back").prop("string", "返回"));
    ASSERT_NE(win, nullptr);
    EXPECT_NE(win->body.get(), nullptr);
    // The label is refused for a button member, which stays null, while the body beside it still
    // binds.
    EXPECT_EQ(win->back.get(), nullptr);
    ASSERT_EQ(shownMessageBoxes().size(), 1u);  // only the wrong kind, not the unknown name
    const ShownMessageBox& box = shownMessageBoxes()[0];
    EXPECT_EQ(box.title, "Assert error");
    EXPECT_NE(box.text.find("WindowBindingTest.cpp function:onAssignCCBMemberVariable line:"), std::string::npos)
        << box.text;
}

TEST_F(WindowBindingTest, RebindingReleasesTheOldMemberAndTheWindowReleasesAllOnDestruction) {
    RefPtr<SampleWin> win(readSample(LayoutNode("PagedList", "Layer").member("btn_Back")));
    // The "PagedList" class has no loader of its own here: the base kind is used, so it is a layer.
    EXPECT_EQ(win->back.get(), nullptr);
    RefPtr<Layer> first(win->body);
    // The parent may hold the layer as well, so the test compares counts before and after instead
    // of expecting a fixed number.
    unsigned held = first->retainCount();
    RefPtr<Layer> replacement(Layer::create());
    win->onAssignCCBMemberVariable(win.get(), "lay_Body", replacement.get());
    EXPECT_EQ(first->retainCount(), held - 1);
    EXPECT_EQ(win->body, replacement);
    // Emptying the pool first drops its pending references. The local pointer is then the window's
    // last owner, so the reset below really destroys it, and the replacement's count changes by
    // the member's reference alone.
    AutoreleasePool::getInstance()->clear();
    unsigned replacementHeld = replacement->retainCount();
    win.reset();  // the window goes: its members go with it
    EXPECT_EQ(replacement->retainCount(), replacementHeld - 1);
}

TEST_F(WindowBindingTest, HandlersResolveByNameAndUnknownNamesResolveToNothing) {
    RefPtr<SampleWin> win(SampleWin::create());
    SEL_MenuHandler close = win->onResolveCCBCCMenuItemSelector(win.get(), "onClose");
    ASSERT_NE(close, nullptr);
    (win.get()->*close)(nullptr);  // handlers tolerate a null sender
    EXPECT_EQ(win->closes, 1);
    EXPECT_EQ(win->onResolveCCBCCMenuItemSelector(win.get(), "onOpen"), nullptr);
    // The sample window defines no control handlers, so the inherited lookup answers with null.
    EXPECT_EQ(win->onResolveCCBCCControlSelector(win.get(), "on_btn_Back"), nullptr);
}

TEST_F(WindowBindingTest, PlainTemplateWindowClaimsNoTouchesItself) {
    auto* below = testsupport::TouchCatcher::create();
    scene()->addChild(below);
    CommonCCBI* win = CommonCCBI::create();
    scene()->addChild(win);
    // Being touch enabled is not enough to claim a touch: the tap still reaches the catcher added
    // before the window.
    EXPECT_TRUE(win->isTouchEnabled());
    InputDriver::tap(100, 100);
    EXPECT_EQ(below->began, 1);
}
