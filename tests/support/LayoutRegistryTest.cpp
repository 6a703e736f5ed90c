// The registry check: a layout with every member and handler its window binds passes; each gap is listed.
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/PictureLoaders.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/LayoutRegistry.h"
#include "support/LogCapture.h"
#include "support/SpriteTestBase.h"

using namespace engine;
using namespace testsupport;

namespace {

// A custom node class inside a layout.
struct HintArrow : Sprite {
    static HintArrow* create() { return createAutoreleased<HintArrow>(); }
};
class HintArrowLoader : public ClassLoader<HintArrowLoader, HintArrow, SpriteLoader> {};

// A window that binds its own members.
struct SampleWin : Layer, MemberVariableAssigner {
    static SampleWin* create() { return createAutoreleased<SampleWin>(); }
    // Deriving from MemberVariableAssigner is what matters here: layoutMatches finds this
    // interface on the root by dynamic_cast and refuses the layout.
    bool onAssignCCBMemberVariable(Ref*, const char*, Node*) override { return true; }
};
// Registered only by the last test. Elsewhere the root class has no loader, so the root is read as
// its base kind.
class SampleWinLoader : public ClassLoader<SampleWinLoader, SampleWin, LayerLoader> {};

class LayoutRegistryTest : public SpriteTestBase {
protected:
    void SetUp() override {
        SpriteTestBase::SetUp();
        // "Layer" is the base kind the reader falls back on, which leaves the bindings to the
        // recorder instead of the window.
        LayoutNode root("SampleWin", "Layer");
        // The two buttons are bound as members too, yet sample() does not list them: an unlisted
        // member is no failure, while an unlisted handler is one unless allowOtherHandlers is set.
        root.add(LayoutNode("LabelTTF").member("lab_Title").prop("string", "x"))
            .add(LayoutNode("HintArrow").member("spr_Arrow").prop("spriteFrame", "r1.png"))
            .add(LayoutNode("Node").member("btn_Close").menuHandler("onClose"))
            .add(LayoutNode("Node").member("btn_OK").controlHandler("on_btn_OK"));
        ASSERT_TRUE(
            FileUtils::getInstance()->writeFileAtomically(m_files.writable() + "sample.ccbi", layoutText(root)));
    }
    LayoutExpectation sample() {
        LayoutExpectation e;
        e.file = "sample.ccbi";
        e.members = {layoutMember<LabelTTF>("lab_Title", "LabelTTF"),
                     layoutMember<HintArrow>("spr_Arrow", "HintArrow")};
        e.menuHandlers = {"onClose"};
        e.controlHandlers = {"on_btn_OK"};
        // layoutMatches calls this before it reads the file, so the sheet and the custom loader
        // are in place when the arrow node is built.
        e.prepare = [](NodeLoaderLibrary* library) {
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile("role.plist");
            library->registerNodeLoader("HintArrow", HintArrowLoader::loader());
        };
        return e;
    }
    LogCapture m_logs;  // the check resolves no handler, which the reader logs
};

std::string message(const testing::AssertionResult& r) { return r.message(); }

}  // namespace

TEST_F(LayoutRegistryTest, MatchingLayoutPasses) { EXPECT_TRUE(layoutMatches(sample())); }

TEST_F(LayoutRegistryTest, EveryGapIsListed) {
    LayoutExpectation e = sample();
    // One wrong kind, one absent name and one base class, which passes because the kind test is a
    // dynamic_cast.
    e.members = {layoutMember<Layer>("lab_Title", "Layer"), layoutMember<Node>("lay_Body", "Node"),
                 layoutMember<Sprite>("spr_Arrow", "Sprite")};
    // The file holds menu "onClose" and control "on_btn_OK". Expecting "on_btn_OK" as a menu
    // handler and no control handlers gives three problems: it is missing as a menu handler, and
    // both names in the file are unlisted for their type.
    e.menuHandlers = {"on_btn_OK"};
    e.controlHandlers = {};
    testing::AssertionResult r = layoutMatches(e);
    ASSERT_FALSE(r);
    std::string text = message(r);
    EXPECT_NE(text.find("member \"lab_Title\" is a engine::LabelTTF, not a Layer"), std::string::npos) << text;
    EXPECT_NE(text.find("member \"lay_Body\" (Node) is not in the file"), std::string::npos) << text;
    EXPECT_EQ(text.find("spr_Arrow"), std::string::npos) << text;  // a HintArrow is a sprite
    EXPECT_NE(text.find("menu handler \"on_btn_OK\" is not in the file (it is there as the other type)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("menu handler \"onClose\" in the file is not one the class resolves"), std::string::npos)
        << text;
    EXPECT_NE(text.find("control handler \"on_btn_OK\" in the file is not one the class resolves"), std::string::npos)
        << text;

    e = sample();
    // "onClose" is now unlisted, but the flag skips that half of the check. "on_btn_OK" is still
    // expected and must be found.
    e.menuHandlers.clear();
    e.allowOtherHandlers = true;
    EXPECT_TRUE(layoutMatches(e));
}

TEST_F(LayoutRegistryTest, UnreadableLayoutsAndWindowRootsFailClearly) {
    LayoutExpectation e = sample();
    e.prepare = nullptr;  // no sheet and no loader for the custom class
    EXPECT_NE(message(layoutMatches(e)).find("no loader for class \"HintArrow\""), std::string::npos);
    e.file = "missing.ccbi";
    EXPECT_NE(message(layoutMatches(e)).find("missing.ccbi: file not found"), std::string::npos);

    e = sample();
    // Copied out first, since the new function replaces e.prepare and must still call the old one:
    // without the arrow's loader the read would fail before the root is examined.
    auto prepare = e.prepare;
    e.prepare = [prepare](NodeLoaderLibrary* library) {
        prepare(library);
        library->registerNodeLoader("SampleWin", SampleWinLoader::loader());
    };
    EXPECT_NE(message(layoutMatches(e)).find("the root was read as the window itself"), std::string::npos);
}
