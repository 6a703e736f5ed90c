// Every shipped layout the hub opens: the members and handlers its window binds, a clean read through
// the window's own loader, and the timelines the window plays.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "club/ViewMovingHouse.h"
#include "engine/layout/AnimationManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/io/MessageBox.h"
#include "engine/scene/Sprite.h"
#include "events/UILoginRewardsBgLayer.h"
#include "login/LoadingToScene.h"
#include "login/LoadingWaitWin.h"
#include "login/LoadingWin.h"
#include "login/LoadOnLayer.h"
#include "login/LoginMainWin.h"
#include "login/LogoWin.h"
#include "mail/SecretaryMessage.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/UIMessageBoxLayer.h"
#include "shop/UIMallDjBuyLayer.h"
#include "shop/ViewRecharge.h"
#include "social/UIBroadcastLayer.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewExchange.h"
#include "staff/UIEmployLayer.h"
#include "support/HubTest.h"
#include "support/LayoutRegistry.h"

namespace {

using testsupport::layoutMember;
using testsupport::LayoutMember;

// The window class a layout is read into: its loader and a test that the root is of that class.
struct Reader {
    std::function<engine::NodeLoader*()> loader;
    std::function<bool(engine::Node*)> isWindow;
};

template <class W, class L>
Reader readerOf() {
    return {[] { return L::loader(); }, [](engine::Node* n) { return dynamic_cast<W*>(n) != nullptr; }};
}

LayoutMember label(const char* name) { return layoutMember<engine::LabelTTF>(name, "text label"); }
LayoutMember button(const char* name) { return layoutMember<engine::ControlButton>(name, "control button"); }
LayoutMember sprite(const char* name) { return layoutMember<engine::Sprite>(name, "sprite"); }
LayoutMember layer(const char* name) { return layoutMember<engine::Layer>(name, "layer"); }

struct Layout {
    const char* file;
    const char* rootClass;
    std::vector<LayoutMember> members;
    std::vector<std::string> controlHandlers;
    std::vector<std::string> timelines;
    std::optional<Reader> reader;  // none while the window class is still to come
};

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = {
        {"msgbox_GuiderOKCancel.ccbi",
         "MsgboxGuiderOKCancelLayer",
         {label("lab_Msg"), button("btn_OK"), button("btn_Cancel"), sprite("img_Secretary")},
         {"on_btn_OK", "on_btn_Cancel"},
         {},
         readerOf<MsgBoxWin, MsgBoxWinLoader>()},
        {"msgbox_AlertOKCancel.ccbi",
         "MsgboxOKCancelLayer",
         {label("lab_Msg"), button("btn_OK"), button("btn_Cancel")},
         {"on_btn_OK", "on_btn_Cancel"},
         {},
         readerOf<MsgBoxWin, MsgBoxWinLoader>()},
        {"msgbox_AlertOnlyOK.ccbi",
         "MsgboxOnlyOKLayer",
         {label("lab_Msg"), button("btn_OK")},
         {"on_btn_OK"},
         {},
         readerOf<MsgBoxWin, MsgBoxWinLoader>()},
        {"msgbox_GuiderNull.ccbi",
         "MsgboxGuiderNullLayer",
         {label("lab_Msg"), sprite("img_Secretary")},
         {},
         {},
         readerOf<MsgBoxWin, MsgBoxWinLoader>()},
        {"msgbox_AlertNull.ccbi",
         "MsgboxNullLayer",
         {label("lab_Msg")},
         {},
         {},
         readerOf<MsgBoxWin, MsgBoxWinLoader>()},
        {"msgbox_NewOKCancel.ccbi",
         "UIMessageBoxLayer",
         {button("okButton"), button("cancelButton"), label("messageBox")},
         {"onCCControlOkClicked", "onCCControlCancelClicked", "onCCControlCloseClicked"},
         {},
         readerOf<UIMessageBoxLayer, UIMessageBoxLayerLoader>()},
        {"hint_LoadingToScene.ccbi",
         "HintLoadingToSceneLayer",
         {label("lab_Text")},
         {},
         {},
         readerOf<LoadingWaitWin, LoadingWaitWinLoader>()},
        {"frm_SceneChange.ccbi",
         "SceneChangeLayer",
         {},
         {},
         {"Quit Timeline"},
         readerOf<LoadingWin, LoadingWinLoader>()},
        {"loadingtoscene.ccbi", "LoadingToScene", {}, {}, {}, readerOf<LoadingToScene, LoadingToSceneLoader>()},
        {"cell_EventEffectCanDo.ccbi",
         "CellEventEffectCanDoLayer",
         {},
         {},
         {},
         readerOf<CommonCCBI, CommonCCBILoader>()},
        {"warning.ccbi",
         "MsgBox",
         {button("m_pOkBtn"), button("okButton"), button("cancelButton"), label("m_pTextLabel"), layer("buttonLayer1"),
          layer("buttonLayer2"), sprite("bgSprite")},
         {"onOkBtnClicked", "onCancelBtnClicked"},
         {},
         std::nullopt},
        {"msgbox_DecorateComplete.ccbi",
         "MsgboxGuiderOnlyOKLayer",
         {button("btn_OK"), label("lab_CoinsChange"), label("lab_CashChange"), label("lab_LuxriousChange"),
          sprite("img_Secretary")},
         {"on_btn_OK"},
         {},
         std::nullopt},
        {"xiaomishu_paidui.ccbi",
         "MsgBoxByParty",
         {button("m_pOkButton"), label("m_pIncomeALabel"), label("m_pIncomeBLabel"), label("m_pIncomeCLabel"),
          label("m_pRewardLabel")},
         {"onOkBtnClicked"},
         {},
         std::nullopt},
        {"msgbox_ExpandInfo.ccbi",
         "MsgboxExpandInfoLayer",
         {label("lab_ExpandInfo"), button("btn_OK"), sprite("img_Secretary")},
         {"on_btn_OK"},
         {},
         std::nullopt},
        {"msgbox_WineInfo.ccbi",
         "MsgboxWineInfoLayer",
         {sprite("img_Secretary"), label("lab_WineInfo"), button("btn_OK")},
         {"on_btn_OK"},
         {},
         std::nullopt},
        {"msgbox_LevelupInfo.ccbi",
         "MsgboxLevelupInfoLayer",
         {label("lab_LevelUpInfo"), label("lab_HPInfo"), label("lab_MaxHPInfo"), sprite("img_Secretary"),
          button("btn_OK")},
         {"on_btn_OK"},
         {},
         std::nullopt},
        {"hint_FriendVisitReward.ccbi",
         "FriendVisitRewardLayer",
         {sprite("img_ItemIcon"), label("lab_ItemCount")},
         {},
         {},
         std::nullopt},
        {"msgbox_LoginMoneyAdd.ccbi",
         "MsgboxLoginMoneyAddLayer",
         {label("lab_MoneyCount"), sprite("img_Secretary")},
         {},
         {},
         std::nullopt},
        {"msgBoxDefend.ccbi",
         "MsgBoxDefend",
         {sprite("bgSprite"), label("moneyTTF"), label("expTTF"), sprite("item"), button("okButton"),
          label("challenge")},
         {"onOkButtonClicked"},
         {},
         std::nullopt},
        {"error_msg.ccbi", "error_msg", {label("textLabel"), button("m_pOkBtn")}, {"onOkBtnClicked"}, {}, std::nullopt},
        {"xiaomishu.ccbi",
         "MsgBoxBySecretary",
         {button("m_pOkButton"), label("m_pContentLabel")},
         {"onOkBtnClicked"},
         {},
         std::nullopt},
        {"tishi_xitong_kaifang.ccbi",
         "MsgBoxSystemOpen",
         {sprite("m_pIconSprite"), label("m_pNameLabel"), button("m_pOkBtn")},
         {"onOkBtnClicked"},
         {},
         std::nullopt},
        {"frm_LoginMain.ccbi", "LoginMainLayer", {}, {}, {}, readerOf<LoginMainWin, LoginMainWinLoader>()},
        {"frm_LoginHeader.ccbi", "LoginHeaderLayer", {}, {}, {"Default Timeline"}, readerOf<LogoWin, LogoWinLoader>()},
        {"frm_LoginConnectGate.ccbi",
         "LoginConnectGeteLayer",
         {label("loadingTipLabel")},
         {},
         {},
         readerOf<LoadOnLayer, LoadOnLayerLoader>()},
        {"hint_HornWordSay.ccbi",
         "HintHornWorldSayLayer",
         {},
         {},
         {},
         readerOf<UIBroadcastLayer, UIBroadcastLayerLoader>()},
        {"xiaoxikuang.ccbi",
         "UISeneMessageBoxLayer",
         {},
         {},
         {},
         readerOf<UISeneMessageBoxLayer, UISeneMessageBoxLayerLoader>()},
        {"hint_Exchange.ccbi", "HintBoxExchageLayer", {}, {}, {}, readerOf<ViewExchange, ViewExchangeLoader>()},
        {"frm_Recharge.ccbi", "RecharseLayer", {}, {}, {}, readerOf<ViewRecharge, ViewRechargeLoader>()},
        {"xinshoutisi.ccbi", "secretary", {}, {}, {}, readerOf<SecretaryMessage, SecretaryMessageLoader>()},
        {"guyong_one.ccbi", "UIEmployLayer", {}, {}, {}, readerOf<UIEmployLayer, UIEmployLayerLoader>()},
        {"msgbox_BuyItem.ccbi", "MsgboxBuyItemLayer", {}, {}, {}, readerOf<UIMallDjBuyLayer, UIMallDjBuyLayerLoader>()},
        {"denglu_jiangli_bg.ccbi",
         "UILoginRewardsBgLayer",
         {},
         {},
         {},
         readerOf<UILoginRewardsBgLayer, UILoginRewardsBgLayerLoader>()},
        {"frm_ChangeHome.ccbi",
         "ChangeHomeLayer",
         {button("btn_GotoThisMap"), sprite("img_MapView"), label("lab_MaxExpandHome"), label("lab_AddWineReward"),
          label("m_guestLabel"), label("lab_LV"), label("lab_Luxious"), label("lab_CoinsNeed"), sprite("img_MapName")},
         {"on_btn_MapMoveLeft", "on_btn_MapMoveRight", "on_btn_GotoThisMap", "on_btn_Close"},
         {},
         readerOf<ViewMovingHouse, ViewMovingHouseLoader>()},
    };
    return all;
}

class ShippedLayoutsTest : public HubTest {};

}  // namespace

TEST_F(ShippedLayoutsTest, EachLayoutCarriesWhatItsWindowBinds) {
    for (const Layout& layout : layouts()) {
        testsupport::LayoutExpectation expectation;
        expectation.file = layout.file;
        expectation.members = layout.members;
        expectation.controlHandlers = layout.controlHandlers;
        EXPECT_TRUE(testsupport::layoutMatches(expectation));
    }
}

TEST_F(ShippedLayoutsTest, EachLayoutReadsCleanlyIntoItsWindowWithItsTimelines) {
    for (const Layout& layout : layouts()) {
        if (!layout.reader) continue;
        SCOPED_TRACE(layout.file);
        engine::clearShownMessageBoxes();
        engine::Node* root = Global::openSubUI(layout.file, layout.rootClass, layout.reader->loader(), nullptr);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(layout.reader->isWindow(root));
        EXPECT_TRUE(engine::shownMessageBoxes().empty());
        auto* manager = dynamic_cast<engine::AnimationManager*>(root->getUserObject());
        for (const std::string& name : layout.timelines) {
            ASSERT_NE(manager, nullptr);
            bool found = false;
            for (const auto& sequence : manager->getSequences()) found |= sequence.name == name;
            EXPECT_TRUE(found) << name;
        }
    }
}
