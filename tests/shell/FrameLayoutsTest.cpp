// Every layout the frame and the boxes are read from: each member and handler its class binds, and a
// clean read through the class's own loader.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/io/MessageBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/CommonTitleLayer.h"
#include "shell/hub/Help.h"
#include "shell/widgets/MenuUnlockEffect.h"
#include "shell/boxes/MsgBox.h"
#include "shell/boxes/MsgBoxAddMoney.h"
#include "shell/boxes/MsgBoxByFitment.h"
#include "shell/boxes/MsgBoxByParty.h"
#include "shell/boxes/MsgBoxBySec.h"
#include "shell/boxes/MsgBoxBySecretary.h"
#include "shell/boxes/MsgBoxDefend.h"
#include "shell/boxes/MsgBoxExtension.h"
#include "shell/boxes/MsgBoxForHelper.h"
#include "shell/boxes/MsgBoxGameGuide.h"
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"
#include "shell/boxes/MsgBoxLevelUp.h"
#include "shell/boxes/MsgBoxSystemOpen.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/hub/RootWin.h"
#include "FrameTest.h"
#include "support/LayoutRegistry.h"
#include "support/LogCapture.h"

using namespace engine;
using testsupport::layoutMember;
using testsupport::LayoutMember;

namespace {

// Checks a table of window layouts in two passes. The first compares a layout file with the
// members and control handlers its row lists; the second reads the file through the row's own
// loader and tests the C++ type of the root that comes back. Both tests call layouts() for a fresh
// table, and loaderOf and is turn class names into callables so that rows for unrelated classes
// fit in one vector. The file, root class name, loader and type test of a row must describe the
// same window, or the second pass fails.
LayoutMember label(const char* name) { return layoutMember<LabelTTF>(name, "text label"); }
LayoutMember button(const char* name) { return layoutMember<ControlButton>(name, "control button"); }
LayoutMember sprite(const char* name) { return layoutMember<Sprite>(name, "sprite"); }
LayoutMember layer(const char* name) { return layoutMember<Layer>(name, "layer"); }

// One row of the table. rootClass is the name the loader is registered under, and it need not
// match the C++ class: the row for "MsgBoxBySecretary" loads a MsgBoxGameGuide, while the class
// MsgBoxBySecretary goes under "MsgboxGuiderOKCancelLayer". Take it from the layout, not from the
// header name.
struct WindowLayout {
    const char* file;
    const char* rootClass;
    std::vector<LayoutMember> members;
    std::vector<std::string> controlHandlers;
    std::function<NodeLoader*()> loader;
    std::function<bool(Node*)> isWindow;
    bool allowOtherHandlers = false;  // a layout shared by classes that resolve different handlers
};

// L::loader() runs when the returned function is called, not while the table is built, so the
// first test creates no loaders at all. The cast gives the different loader classes one common
// pointer type.
template <class W, class L>
std::function<NodeLoader*()> loaderOf() {
    return [] { return static_cast<NodeLoader*>(L::loader()); };
}
// Tests the object's real type, so a subclass of W also passes, while null or an unrelated node
// gives false.
template <class W>
std::function<bool(Node*)> is() {
    return [](Node* n) { return dynamic_cast<W*>(n) != nullptr; };
}

// Rows are filled by position, so a new field belongs after the existing ones; a row that stops at
// the type test gets allowOtherHandlers = false. A file may have two rows when two classes read
// it. frm_CommonTitle.ccbi is one: the RootWin row lists four handlers, the CommonTitleLayer row
// leaves out on_btn_Help and so has to set the flag.
std::vector<WindowLayout> layouts() {
    return {
        {"frm_CommonTitle.ccbi",
         "CommonTitleLayer",
         {button("btn_Back"), label("lab_Coins"), label("lab_Integral"), label("lab_Cash"), button("btn_Help"),
          sprite("img_Help1"), sprite("img_Help2"), sprite("img_Help3"), layer("lay_Content")},
         {"on_btn_Back", "on_btn_Recharge", "on_btn_Close", "on_btn_Help"},
         loaderOf<RootWin, RootWinLoader>(),
         is<RootWin>()},
        {"frm_CommonTitle.ccbi",
         "CommonTitleLayer",
         {label("lab_Coins"), label("lab_Cash"), label("lab_Integral")},
         {"on_btn_Back", "on_btn_Close", "on_btn_Recharge"},
         loaderOf<CommonTitleLayer, CommonTitleLayerLoader>(),
         is<CommonTitleLayer>(),
         true},
        {"frm_Help.ccbi",
         "HelpLayer",
         {label("lab_Title"), layoutMember<ScrollView>("scr_TextArea", "scroll view")},
         {},
         loaderOf<Help, HelpLoader>(),
         is<Help>()},
        {"hint_MenuUnLock.ccbi",
         "HintMenuUnLockLayer",
         {sprite("img_Menu"), label("lab_MenuName")},
         {},
         loaderOf<MenuUnlockEffect, MenuUnlockEffectLoader>(),
         is<MenuUnlockEffect>()},
        {"warning.ccbi",
         "MsgBox",
         {button("m_pOkBtn"), button("okButton"), button("cancelButton"), label("m_pTextLabel"), layer("buttonLayer1"),
          layer("buttonLayer2"), sprite("bgSprite")},
         {"onOkBtnClicked", "onCancelBtnClicked"},
         loaderOf<MsgBox, MsgBoxLoader>(),
         is<MsgBox>()},
        {"msgbox_DecorateComplete.ccbi",
         "MsgboxGuiderOnlyOKLayer",
         {button("btn_OK"), label("lab_CoinsChange"), label("lab_CashChange"), label("lab_LuxriousChange"),
          sprite("img_Secretary")},
         {"on_btn_OK"},
         loaderOf<MsgBoxByFitment, MsgBoxByFitmentLoader>(),
         is<MsgBoxByFitment>()},
        {"xiaomishu_paidui.ccbi",
         "MsgBoxByParty",
         {button("m_pOkButton"), label("m_pIncomeALabel"), label("m_pIncomeBLabel"), label("m_pIncomeCLabel"),
          label("m_pRewardLabel")},
         {"onOkBtnClicked"},
         loaderOf<MsgBoxByParty, MsgBoxByPartyLoader>(),
         is<MsgBoxByParty>()},
        {"msgbox_GuiderOKCancel.ccbi",
         "MsgboxGuiderOKCancelLayer",
         {label("lab_Msg"), button("btn_OK"), button("btn_Cancel"), sprite("img_Secretary")},
         {"on_btn_OK", "on_btn_Cancel"},
         loaderOf<MsgBoxBySec, MsgBoxBySecLoader>(),
         is<MsgBoxBySec>()},
        {"msgbox_GuiderOKCancel.ccbi",
         "MsgboxGuiderOKCancelLayer",
         {label("lab_Msg"), button("btn_OK"), button("btn_Cancel"), sprite("img_Secretary")},
         {"on_btn_OK", "on_btn_Cancel"},
         loaderOf<MsgBoxBySecretary, MsgBoxBySecretaryLoader>(),
         is<MsgBoxBySecretary>()},
        {"msgbox_ExpandInfo.ccbi",
         "MsgboxExpandInfoLayer",
         {label("lab_ExpandInfo"), button("btn_OK"), sprite("img_Secretary")},
         {"on_btn_OK"},
         loaderOf<MsgBoxExtension, MsgBoxExtensionLoader>(),
         is<MsgBoxExtension>()},
        {"msgbox_LoginMoneyAdd.ccbi",
         "MsgboxLoginMoneyAddLayer",
         {label("lab_MoneyCount"), sprite("img_Secretary")},
         {},
         loaderOf<MsgBoxAddMoney, MsgBoxAddMoneyLoader>(),
         is<MsgBoxAddMoney>()},
        {"msgBoxDefend.ccbi",
         "MsgBoxDefend",
         {sprite("bgSprite"), label("moneyTTF"), label("expTTF"), sprite("item"), button("okButton"),
          label("challenge")},
         {"onOkButtonClicked"},
         loaderOf<MsgBoxDefend, MsgBoxDefendLoader>(),
         is<MsgBoxDefend>()},
        {"error_msg.ccbi",
         "error_msg",
         {label("textLabel"), button("m_pOkBtn")},
         {"onOkBtnClicked"},
         loaderOf<MsgBoxForHelper, MsgBoxForHelperLoader>(),
         is<MsgBoxForHelper>()},
        {"msgbox_LevelupInfo.ccbi",
         "MsgboxLevelupInfoLayer",
         {label("lab_LevelUpInfo"), label("lab_HPInfo"), label("lab_MaxHPInfo"), sprite("img_Secretary"),
          button("btn_OK")},
         {"on_btn_OK"},
         loaderOf<MsgBoxLevelUp, MsgBoxLevelUpLoader>(),
         is<MsgBoxLevelUp>()},
        {"msgbox_WineInfo.ccbi",
         "MsgboxWineInfoLayer",
         {sprite("img_Secretary"), label("lab_WineInfo"), button("btn_OK")},
         {"on_btn_OK"},
         loaderOf<MsgBoxWineUnlock, MsgBoxWineUnlockLoader>(),
         is<MsgBoxWineUnlock>()},
        {"xiaomishu.ccbi",
         "MsgBoxBySecretary",
         {button("m_pOkButton"), label("m_pContentLabel")},
         {"onOkBtnClicked"},
         loaderOf<MsgBoxGameGuide, MsgBoxGameGuideLoader>(),
         is<MsgBoxGameGuide>()},
        {"hint_FriendVisitReward.ccbi",
         "FriendVisitRewardLayer",
         {sprite("img_ItemIcon"), label("lab_ItemCount")},
         {},
         loaderOf<MsgBoxGoFriendHomeRewards, MsgBoxGoFriendHomeRewardsLoader>(),
         is<MsgBoxGoFriendHomeRewards>()},
        {"tishi_xitong_kaifang.ccbi",
         "MsgBoxSystemOpen",
         {sprite("m_pIconSprite"), label("m_pNameLabel"), button("m_pOkBtn")},
         {"onOkBtnClicked"},
         loaderOf<MsgBoxSystemOpen, MsgBoxSystemOpenLoader>(),
         is<MsgBoxSystemOpen>()},
    };
}

// Adds nothing to FrameTest; it gives these tests a suite name of their own while keeping the
// running club scene.
class FrameLayoutsTest : public FrameTest {};

}  // namespace

// Works from the table alone: no loader is called and no window object is tested here. EXPECT_TRUE
// lets the loop go on after a mismatch, so one run reports the failing layouts together.
TEST_F(FrameLayoutsTest, EachLayoutCarriesWhatItsClassBinds) {
    testsupport::LogCapture logs;  // the check resolves no handler, which the reader logs
    for (const WindowLayout& layout : layouts()) {
        // Built anew for each row, so handlers or the flag from the row before cannot carry over.
        testsupport::LayoutExpectation expectation;
        expectation.file = layout.file;
        expectation.members = layout.members;
        expectation.controlHandlers = layout.controlHandlers;
        expectation.allowOtherHandlers = layout.allowOtherHandlers;
        EXPECT_TRUE(testsupport::layoutMatches(expectation)) << layout.rootClass;
    }
}

// Does the real read, one row at a time, with its own library and reader so that rows do not
// affect one another.
TEST_F(FrameLayoutsTest, EachLayoutReadsCleanlyAsItsClass) {
    testsupport::LogCapture logs;
    for (const WindowLayout& layout : layouts()) {
        // Adds the file name to a failure in this pass of the loop; the checks below do not print
        // it themselves.
        SCOPED_TRACE(layout.file);
        // Must come before the read: a box left from an earlier row would otherwise fail the last
        // check of this one.
        clearShownMessageBoxes();
        // A new library per row is needed because names repeat: "CommonTitleLayer" stands for
        // RootWin in one row and for CommonTitleLayer in the next, and a shared library would hold
        // both registrations under one key.
        NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        // Has to happen before the read, since the reader picks the loader for the root by its
        // class name.
        library->registerNodeLoader(layout.rootClass, layout.loader());
        RefPtr<LayoutReader> reader(new LayoutReader(library));
        // The new reader starts with one reference and the RefPtr takes a second. Giving back the
        // first leaves the RefPtr as sole owner, so the reader goes away at the end of this pass.
        reader->release();
        Node* root = reader->readNodeGraphFromFile(layout.file);
        // Unlike the checks after it, this one ends the whole test, so later rows are not tried;
        // the reader's own error text says why the file failed.
        ASSERT_NE(root, nullptr) << reader->getLastError();
        // A root built by a different loader would still be a node and pass the null check; only
        // the type test tells them apart.
        EXPECT_TRUE(layout.isWindow(root));
        EXPECT_TRUE(shownMessageBoxes().empty());
    }
}
