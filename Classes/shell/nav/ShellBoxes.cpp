// The shell's boxes, wait windows and markers, read from their layouts onto the running scene or the club.
#include "shell/nav/ShellBoxes.h"

#include "club/GameScene.h"
#include "data/SettingLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "events/EventEffect.h"
#include "events/UILoginRewardsBgLayer.h"
#include "login/LoadingToScene.h"
#include "login/LoadingWaitWin.h"
#include "login/LoadingWin.h"
#include "login/LogoWin.h"
#include "mail/SecretaryMessage.h"
#include "party_legacy/DoujiuSZLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "party_legacy/UIPartySelectorDrinkLayer.h"
#include "party_legacy/UIPartySelectorLayer.h"
#include "shell/boxes/MsgBox.h"
#include "shell/boxes/MsgBoxByFitment.h"
#include "shell/boxes/MsgBoxByParty.h"
#include "shell/boxes/MsgBoxExtension.h"
#include "shell/boxes/MsgBoxForHelper.h"
#include "shell/boxes/MsgBoxGoFriendHomeRewards.h"
#include "shell/boxes/MsgBoxSystemOpen.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/RootWin.h"
#include "shell/nav/MsgBoxAddMoney.h"
#include "shell/nav/MsgBoxBySec.h"
#include "shell/nav/MsgBoxBySecretary.h"
#include "shell/nav/MsgBoxDefend.h"
#include "shell/nav/MsgBoxGameGuide.h"
#include "shell/nav/MsgBoxLevelUp.h"
#include "shell/widgets/HintArrow.h"
#include "shell/widgets/NumAction.h"
#include "shop/ViewRecharge.h"
#include "social/UIBroadcastLayer.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewExchange.h"

namespace {

// Opens windows from their layouts, mostly by one path: GlobalWindows::openSubUI reads a named
// layout with a loader, the root is cast to the expected class, and the window is then placed and
// filled through initInfo or setters. The parent is the running scene, the club held by
// GlobalRegistry or a node from the caller, and without it no window opens. Two helpers,
// openGeneralBox and openBox, carry that path for the message boxes. No window is kept here; one
// that must be found again is looked up by tag or through the club's secretaryMessage.
constexpr int kSceneChangeZ = 99999;
constexpr int kLoadingBoxZ = 99999;
constexpr int kMessageBoxZ = 100000;
constexpr int kNoticeBoxZ = 1000000;
constexpr int kInputZ = 100000;

// Can be null, so the callers test the result, directly or through openBox, before they attach a
// window to it.
engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// The manager is looked for as the user object of the layout's root. A null root, a root without a
// user object and a user object of another class all give null.
engine::AnimationManager* animationManagerOf(engine::Node* root) {
    return root ? dynamic_cast<engine::AnimationManager*>(root->getUserObject()) : nullptr;
}

// A general box on the running scene at z, or null when there is no scene or the layout is not a box.
MsgBoxWin* openGeneralBox(const char* file, const char* className, int z) {
    engine::Scene* scene = runningScene();
    if (!scene) return nullptr;
    // The scene goes in as the parent, so the root already hangs on it when the call returns; the
    // reorderChild below relies on that.
    engine::Node* root = GlobalWindows::openSubUI(file, className, MsgBoxWinLoader::loader(), scene);
    auto* box = dynamic_cast<MsgBoxWin*>(root);
    // A root of another class was attached while it was read, so it is taken off the scene again
    // before null is returned. With a null root there is nothing to undo.
    if (!box) {
        if (root) root->removeFromParentAndCleanup(true);
        return nullptr;
    }
    // openSubUI is given a parent but no z order, so the order is applied afterwards.
    scene->reorderChild(box, z);
    return box;
}

// A marker value, not a z order: openBox skips reorderChild when it sees -1, so a box cannot be
// moved to z -1 through it.
constexpr int kDefaultZ = -1;

// A feature box read from its layout onto the parent (reordered to z unless kDefaultZ), or null.
template <class Box, class BoxLoader>
Box* openBox(const char* file, const char* className, engine::Node* parent, int z) {
    // Covers both a missing running scene and, through clubScene(), a missing club, so the openers
    // below need no test of their own.
    if (!parent) return nullptr;
    engine::Node* root = GlobalWindows::openSubUI(file, className, BoxLoader::loader(), parent);
    auto* box = dynamic_cast<Box*>(root);
    if (!box) {
        // Same undoing as in openGeneralBox: the root was read straight onto the parent and has to
        // leave it when the class does not match.
        if (root) root->removeFromParentAndCleanup(true);
        return nullptr;
    }
    if (z != kDefaultZ) parent->reorderChild(box, z);
    return box;
}

// Hands the club out as a plain node, the kind openBox takes as a parent; null while no club is
// registered.
engine::Node* clubScene() { return GlobalRegistry::get()->gameScene; }

// Adds a marker layout under its tag unless the node has one already.
void addMarker(engine::Node* node, int tag, const char* file, const char* className, engine::NodeLoader* loader) {
    // The tag alone decides whether the marker is there. A direct child that already carries it,
    // of whatever class, makes the call do nothing, so repeated calls leave one marker.
    if (!node || node->getChildByTag(tag)) return;
    if (engine::Node* marker = GlobalWindows::openSubUI(file, className, loader, node)) marker->setTag(tag);
}

}  // namespace

// ---- wait, loading and scene change ----

engine::Node* ShellBoxes::openWaitWin(const char* text) {
    engine::Scene* scene = runningScene();
    if (!scene) return nullptr;
    // The window is read straight onto the running scene, which owns it from then on; the caller
    // gets a plain pointer to it.
    auto* win = dynamic_cast<LoadingWaitWin*>(GlobalWindows::openSubUI(
        "hint_LoadingToScene.ccbi", "HintLoadingToSceneLayer", LoadingWaitWinLoader::loader(), scene));
    if (!win) return nullptr;
    // With a null text setLabText is not called, and the label stays as the layout made it.
    if (text) win->setLabText(text);
    return win;
}

void ShellBoxes::openloadingWin(engine::Node* node) {
    if (!node) return;
    // Read without a parent, so that one addChild can give the z order and the tag together. The
    // tag is what closeLoadingWin finds the window by.
    engine::Node* root =
        GlobalWindows::openSubUI("frm_SceneChange.ccbi", "SceneChangeLayer", LoadingWinLoader::loader(), nullptr);
    auto* win = dynamic_cast<LoadingWin*>(root);
    if (!win) return;
    node->addChild(win, kSceneChangeZ, Boxes::kSceneChangeTag);
    // Also makes the window the manager's delegate.
    win->setAnimationManager(animationManagerOf(win));
}

void ShellBoxes::closeLoadingWin(engine::Node* node, engine::Scene* scene) {
    if (!node) return;
    // Looks among the direct children of node, so it has to be the node that openloadingWin was
    // given. With no window under the tag loadingOver is not called, and scene goes unused.
    if (auto* win = dynamic_cast<LoadingWin*>(node->getChildByTag(Boxes::kSceneChangeTag))) win->loadingOver(scene);
}

void ShellBoxes::showLoadingBox(engine::Node* node) {
    // A null node stands for the running scene; the same test further down picks the z order.
    engine::Node* parent = node ? node : runningScene();
    if (!parent) return;
    engine::Node* box =
        GlobalWindows::openSubUI("loadingtoscene.ccbi", "LoadingToScene", LoadingToSceneLoader::loader(), nullptr);
    // On the running scene the box keeps its layout's z order; over a node it goes on top.
    if (box) parent->addChild(box, node ? kLoadingBoxZ : box->getZOrder(), Boxes::kLoadingBoxTag);
}

// ---- markers ----

void ShellBoxes::addEventEffect(engine::Node* node) {
    addMarker(node, Boxes::kEventEffectTag, EventEffect::kLayoutFile, EventEffect::kClassName,
              EventEffectLoader::loader());
}

void ShellBoxes::addArrow(engine::Node* node) {
    addMarker(node, Boxes::kArrowTag, HintArrow::kLayoutFile, HintArrow::kClassName, HintArrowLoader::loader());
}

// ---- general boxes ----

void ShellBoxes::showMessageBox(CommonMessage* request) {
    // The request brings the text, both button names and the object that goes with each button.
    // They are read here once, while the box is being filled.
    if (!request) return;
    if (MsgBoxWin* box = openGeneralBox("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer", kMessageBoxZ))
        box->initInfo(request->text(), request->okName(), request->getOkData(), request->cancelName(),
                      request->getCancelData(), 2);
}

// Opens the same layout as showMessageBox; what differs is the init call and its last argument, 3
// in place of 2.
void ShellBoxes::showColorMessageBox(CommonMessage* request) {
    if (!request) return;
    if (MsgBoxWin* box = openGeneralBox("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer", kMessageBoxZ))
        box->initInfoWithColorLable(request->text(), request->okName(), request->getOkData(), request->cancelName(),
                                    request->getCancelData(), 3);
}

void ShellBoxes::showMessageBoxNotGuider(CommonMessage* request) {
    if (!request) return;
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertOKCancel.ccbi", "MsgboxOKCancelLayer", kMessageBoxZ))
        box->initInfo(request->text(), request->okName(), request->getOkData(), request->cancelName(),
                      request->getCancelData(), 2);
}

void ShellBoxes::showMsgForHelp(const std::string& text, const std::string& okName, engine::Ref* okObject) {
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertOnlyOK.ccbi", "MsgboxOnlyOKLayer", kMessageBoxZ))
        box->initInfo(text, okName, okObject, 1);
}

void ShellBoxes::showMsgBox(const std::string& text, const std::string& name) {
    // The notice level of 1000000 puts this box over those opened at kMessageBoxZ, 100000, on the
    // same scene, whichever came first. showMsgBoxError stays at the lower level.
    if (MsgBoxWin* box = openGeneralBox("msgbox_GuiderNull.ccbi", "MsgboxGuiderNullLayer", kNoticeBoxZ))
        box->initInfo(text, name, 0);
}

void ShellBoxes::showMsgBoxError(const std::string& text, const std::string& name) {
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertNull.ccbi", "MsgboxNullLayer", kMessageBoxZ))
        box->initInfo(text, name, 0);
}

void ShellBoxes::showNewMsgBox(const std::string& text) {
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertNull.ccbi", "MsgboxNullLayer", kMessageBoxZ))
        box->initInfo(text, 0);
}

// ---- feature boxes ----

void ShellBoxes::showMsgBoxBySecretary(const std::string& text, int type) {
    // The layout and class name are those of showMessageBox. The loader decides which class gets
    // built, so it has to match the Box type beside it, or the cast in openBox fails and the box
    // is removed again.
    if (auto* box = openBox<MsgBoxBySecretary, MsgBoxBySecretaryLoader>(
            "msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer", runningScene(), kMessageBoxZ))
        box->initInfo(text, type);
}

void ShellBoxes::showMsgBoxBySec(const std::string& text, int mode) {
    if (auto* box = openBox<MsgBoxBySec, MsgBoxBySecLoader>("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer",
                                                            runningScene(), kMessageBoxZ))
        box->initInfo(text, mode);
}

void ShellBoxes::showMsgBoxGameGuide(const std::string& text, int guideNumber) {
    // The class name passed with this layout is MsgBoxBySecretary, although the object the loader
    // must build is a MsgBoxGameGuide. The name belongs to the layout, so it must not be changed
    // to follow the C++ type.
    if (auto* box = openBox<MsgBoxGameGuide, MsgBoxGameGuideLoader>("xiaomishu.ccbi", "MsgBoxBySecretary",
                                                                    runningScene(), kMessageBoxZ))
        box->initInfo(text, guideNumber);
}

void ShellBoxes::showMsgBoxByFitment(int luxury, int coins, int cash) {
    if (auto* box = openBox<MsgBoxByFitment, MsgBoxByFitmentLoader>(
            "msgbox_DecorateComplete.ccbi", "MsgboxGuiderOnlyOKLayer", runningScene(), kMessageBoxZ))
        box->initInfo(luxury, coins, cash);
}

void ShellBoxes::showMsgBoxByParty(int a, int b, int c, int d) {
    if (auto* box = openBox<MsgBoxByParty, MsgBoxByPartyLoader>("xiaomishu_paidui.ccbi", "MsgBoxByParty",
                                                                runningScene(), kMessageBoxZ))
        box->initInfo(a, b, c, d);
}

void ShellBoxes::showMsgBoxOld(const std::string& text) {
    if (auto* box = openBox<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", runningScene(), kMessageBoxZ))
        box->initInfo(text, 1);
}

void ShellBoxes::showDlgBox(const std::string& text) {
    // The same box as in showMsgBoxOld; 2 in place of 1 as the second argument is the whole
    // difference.
    if (auto* box = openBox<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", runningScene(), kMessageBoxZ))
        box->initInfo(text, 2);
}

void ShellBoxes::showMsgBoxWithMapAdd(int columns, int rows) {
    // At 100005 this box lies over a level-up box, 100004, and a system-open box, 100003, when
    // they share the running scene.
    if (auto* box = openBox<MsgBoxExtension, MsgBoxExtensionLoader>("msgbox_ExpandInfo.ccbi", "MsgboxExpandInfoLayer",
                                                                    runningScene(), 100005))
        box->initInfo(columns, rows);
}

void ShellBoxes::showMsgBoxWithDrinkOpen(const std::string& text) {
    // With kDefaultZ the box keeps the order it got when it was read and is not lifted to the
    // level of the message boxes.
    if (auto* box = openBox<MsgBoxWineUnlock, MsgBoxWineUnlockLoader>("msgbox_WineInfo.ccbi", "MsgboxWineInfoLayer",
                                                                      runningScene(), kDefaultZ))
        box->initInfo(text);
}

void ShellBoxes::showMsgBoxWithLevelUp() {
    if (auto* box = openBox<MsgBoxLevelUp, MsgBoxLevelUpLoader>("msgbox_LevelupInfo.ccbi", "MsgboxLevelupInfoLayer",
                                                                runningScene(), 100004))
        box->initInfo();
}

void ShellBoxes::showMsgWithGoFriendHome(engine::Dictionary* reward) {
    // Hangs on the club and not on the running scene, so without a club nothing opens. At 99998 it
    // stays under a loading box put over the club at 99999 and under the money box at 100004.
    if (auto* box = openBox<MsgBoxGoFriendHomeRewards, MsgBoxGoFriendHomeRewardsLoader>(
            "hint_FriendVisitReward.ccbi", "FriendVisitRewardLayer", clubScene(), 99998))
        box->initInfo(reward);
}

void ShellBoxes::showMsgWithMoneyAdd(int amount) {
    if (auto* box = openBox<MsgBoxAddMoney, MsgBoxAddMoneyLoader>("msgbox_LoginMoneyAdd.ccbi",
                                                                  "MsgboxLoginMoneyAddLayer", clubScene(), 100004))
        box->initInfo(amount);
}

void ShellBoxes::showMsgBoxWithDefend(DefendMessage* record) {
    if (auto* box =
            openBox<MsgBoxDefend, MsgBoxDefendLoader>("msgBoxDefend.ccbi", "MsgBoxDefend", runningScene(), kDefaultZ))
        box->initInfo(record);
}

void ShellBoxes::showMsgBoxWithSystemOpen() {
    if (auto* box = openBox<MsgBoxSystemOpen, MsgBoxSystemOpenLoader>("tishi_xitong_kaifang.ccbi", "MsgBoxSystemOpen",
                                                                      runningScene(), 100003))
        box->initInfo();
}

void ShellBoxes::showMsgHelpForDelegate(const std::string& text, MsgBoxDelegate* delegate, engine::Ref* data) {
    auto* box =
        openBox<MsgBoxForHelper, MsgBoxForHelperLoader>("error_msg.ccbi", "error_msg", runningScene(), kDefaultZ);
    if (!box) return;
    // A null delegate or null data is skipped and not passed on, so the box keeps the state it was
    // created with. The text is set in either case.
    if (delegate) box->setDelegate(delegate);
    if (data) box->setNotificationData(data);
    box->setTextLabelString(text);
}

void ShellBoxes::showLoginRewardsUI() {
    // The returned pointer is dropped on purpose: this window is given no data after its layout
    // has been read.
    openBox<UILoginRewardsBgLayer, UILoginRewardsBgLayerLoader>("denglu_jiangli_bg.ccbi", "UILoginRewardsBgLayer",
                                                                runningScene(), kDefaultZ);
}

// ---- floating texts and notices ----

void ShellBoxes::showMsgWithLabel(const std::string& text, int style) {
    NumAction::create()->startActionWithMsg(text, style);
}

void ShellBoxes::showMsgWithLabel(const engine::Point& point, const std::string& text) {
    NumAction::create()->startActionWithMsg(point, text);
}

void ShellBoxes::showNoticeBoard(engine::Array* notices) {
    // A null list ends here, before the shared notice manager is asked for.
    if (notices) NoticeManager::shareManager()->loadWaitNotice(notices);
}

void ShellBoxes::showTextNoticeBoard(const std::string& text) { NoticeManager::shareManager()->addTextNotice(text); }

// ---- other windows ----

bool ShellBoxes::openBroadcast() {
    engine::Scene* scene = runningScene();
    if (!scene) return false;
    // Read with a null parent and attached after the cast, so a root of the wrong class never
    // reaches the scene and needs no removal. The next three openers work the same way.
    auto* win = dynamic_cast<UIBroadcastLayer*>(GlobalWindows::openSubUI(
        "hint_HornWordSay.ccbi", "HintHornWorldSayLayer", UIBroadcastLayerLoader::loader(), nullptr));
    if (!win) return false;
    scene->addChild(win, kInputZ);
    win->setType(0);
    return true;
}

bool ShellBoxes::openBroadcastForSuperView(engine::Node* node, int type, int partyId) {
    if (!node) return false;
    auto* win = dynamic_cast<UISeneMessageBoxLayer*>(GlobalWindows::openSubUI(
        "xiaoxikuang.ccbi", "UISeneMessageBoxLayer", UISeneMessageBoxLayerLoader::loader(), nullptr));
    if (!win) return false;
    node->addChild(win, kInputZ);
    // Type and party are set once the window hangs on the node. A false result covers both a null
    // node and a layout that did not give the expected window.
    win->setType(type);
    win->setPartyId(partyId);
    return true;
}

bool ShellBoxes::openExChangeBroadcast() {
    engine::Scene* scene = runningScene();
    if (!scene) return false;
    auto* win = dynamic_cast<ViewExchange*>(
        GlobalWindows::openSubUI("hint_Exchange.ccbi", "HintBoxExchageLayer", ViewExchangeLoader::loader(), nullptr));
    if (!win) return false;
    scene->addChild(win, kInputZ);
    win->setType(2);
    return true;
}

bool ShellBoxes::sendMsgToFriends(Neighbor* neighbor) {
    GlobalRegistry* hub = GlobalRegistry::get();
    // The window is attached to the club, so without one the call gives up before it reads a
    // layout.
    if (!hub->gameScene) return false;
    auto* win = dynamic_cast<UISeneMessageBoxLayer*>(GlobalWindows::openSubUI(
        "xiaoxikuang.ccbi", "UISeneMessageBoxLayer", UISeneMessageBoxLayerLoader::loader(), nullptr));
    if (!win) return false;
    hub->gameScene->addChild(win, kInputZ);
    // The neighbour is set before the type, so it is already in place when setType(1) runs.
    win->setNeighbor(neighbor);
    win->setType(1);
    return true;
}

void ShellBoxes::showRecharge() {
    if (GameScene* club = GlobalRegistry::get()->gameScene)
        GlobalWindows::openSubUI("frm_Recharge.ccbi", "RecharseLayer", ViewRechargeLoader::loader(), club);
}

void ShellBoxes::showSecretaryMessage(int index, const std::string& text) {
    GameScene* club = GlobalRegistry::get()->gameScene;
    // The hint belongs to the club alone. While another scene runs the call is dropped, and a hint
    // window already on the club stays as it is.
    if (!club || runningScene() != club) return;
    // With hints switched on, the first call creates the window and keeps it in
    // club->secretaryMessage; later calls reuse it and change just its index and text. With hints
    // switched off, the call takes down a window that is still there and the new text is not
    // shown.
    if (SettingLogic::create()->getSECHint()) {
        if (!club->secretaryMessage)
            club->secretaryMessage = dynamic_cast<SecretaryMessage*>(
                GlobalWindows::openSubUI("xinshoutisi.ccbi", "secretary", SecretaryMessageLoader::loader(), club));
        if (club->secretaryMessage) club->secretaryMessage->setIndex(index, text);
    } else if (SecretaryMessage* shown = club->secretaryMessage) {
        // Cleared before the removal, since the removal can destroy the window and the club must
        // not be left pointing at it.
        club->secretaryMessage = nullptr;
        shown->removeFromParentAndCleanup(true);
    }
}

// The windows that keep their layout's animation manager.
void ShellBoxes::handAnimationManager(engine::Node* root, engine::AnimationManager* manager) {
    // The first class that matches takes the manager and ends the chain. A root of a class not
    // listed gets nothing from here, so a new window that needs its manager has to be added.
    // LoadingWin is absent because openloadingWin hands it the manager itself.
    if (auto* w = dynamic_cast<UIPartySelectorLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<UIPartySelectorDrinkLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<DoujiuSZLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<SlotMachineUiLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<LogoWin*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<RootWin*>(root)) return w->setAnimationManager(manager);
}
