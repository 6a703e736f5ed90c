// Every layout the frame and the boxes are read from: each member and handler its class binds, and a
// clean read through the class's own loader.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/MessageBox.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "shell/CommonTitleLayer.h"
#include "shell/Help.h"
#include "shell/MenuUnlockEffect.h"
#include "shell/RootWin.h"
#include "FrameTest.h"
#include "support/LayoutRegistry.h"
#include "support/LogCapture.h"

using namespace engine;
using testsupport::layoutMember;
using testsupport::LayoutMember;

namespace {

LayoutMember label(const char* name) { return layoutMember<LabelTTF>(name, "text label"); }
LayoutMember button(const char* name) { return layoutMember<ControlButton>(name, "control button"); }
LayoutMember sprite(const char* name) { return layoutMember<Sprite>(name, "sprite"); }
LayoutMember layer(const char* name) { return layoutMember<Layer>(name, "layer"); }

struct WindowLayout {
    const char* file;
    const char* rootClass;
    std::vector<LayoutMember> members;
    std::vector<std::string> controlHandlers;
    std::function<NodeLoader*()> loader;
    std::function<bool(Node*)> isWindow;
    bool allowOtherHandlers = false;  // a layout shared by classes that resolve different handlers
};

template <class W, class L>
std::function<NodeLoader*()> loaderOf() {
    return [] { return static_cast<NodeLoader*>(L::loader()); };
}
template <class W>
std::function<bool(Node*)> is() {
    return [](Node* n) { return dynamic_cast<W*>(n) != nullptr; };
}

std::vector<WindowLayout> layouts() {
    return {
        {"frm_CommonTitle.ccbi", "CommonTitleLayer",
         {button("btn_Back"), label("lab_Coins"), label("lab_Integral"), label("lab_Cash"), button("btn_Help"),
          sprite("img_Help1"), sprite("img_Help2"), sprite("img_Help3"), layer("lay_Content")},
         {"on_btn_Back", "on_btn_Recharge", "on_btn_Close", "on_btn_Help"},
         loaderOf<RootWin, RootWinLoader>(), is<RootWin>()},
        {"frm_CommonTitle.ccbi", "CommonTitleLayer", {label("lab_Coins"), label("lab_Cash"), label("lab_Integral")},
         {"on_btn_Back", "on_btn_Close", "on_btn_Recharge"},
         loaderOf<CommonTitleLayer, CommonTitleLayerLoader>(), is<CommonTitleLayer>(), true},
        {"frm_Help.ccbi", "HelpLayer", {label("lab_Title"), layoutMember<ScrollView>("scr_TextArea", "scroll view")}, {},
         loaderOf<Help, HelpLoader>(), is<Help>()},
        {"hint_MenuUnLock.ccbi", "HintMenuUnLockLayer", {sprite("img_Menu"), label("lab_MenuName")}, {},
         loaderOf<MenuUnlockEffect, MenuUnlockEffectLoader>(), is<MenuUnlockEffect>()},
    };
}

class FrameLayoutsTest : public FrameTest {};

}  // namespace

TEST_F(FrameLayoutsTest, EachLayoutCarriesWhatItsClassBinds) {
    testsupport::LogCapture logs;  // the check resolves no handler, which the reader logs
    for (const WindowLayout& layout : layouts()) {
        testsupport::LayoutExpectation expectation;
        expectation.file = layout.file;
        expectation.members = layout.members;
        expectation.controlHandlers = layout.controlHandlers;
        expectation.allowOtherHandlers = layout.allowOtherHandlers;
        EXPECT_TRUE(testsupport::layoutMatches(expectation)) << layout.rootClass;
    }
}

TEST_F(FrameLayoutsTest, EachLayoutReadsCleanlyAsItsClass) {
    testsupport::LogCapture logs;
    for (const WindowLayout& layout : layouts()) {
        SCOPED_TRACE(layout.file);
        clearShownMessageBoxes();
        NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader(layout.rootClass, layout.loader());
        RefPtr<LayoutReader> reader(new LayoutReader(library));
        reader->release();
        Node* root = reader->readNodeGraphFromFile(layout.file);
        ASSERT_NE(root, nullptr) << reader->getLastError();
        EXPECT_TRUE(layout.isWindow(root));
        EXPECT_TRUE(shownMessageBoxes().empty());
    }
}
