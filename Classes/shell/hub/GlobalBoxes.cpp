// The hub's box openers: layouts read into windows, wait and loading windows, markers, message and
// feature boxes, floating texts, the other shared windows and the way back to the login and the gate.
#include "shell/hub/Global.h"

#include "club/BuildLogic.h"
#include "club/GameScene.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "data/SettingLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Log.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "events/UILoginRewardsBgLayer.h"
#include "login/GateLogic.h"
#include "login/LoadingToScene.h"
#include "login/LoadingWaitWin.h"
#include "login/LoadingWin.h"
#include "login/LoginMainWin.h"
#include "login/LogoWin.h"
#include "login/ProgressBarScene.h"
#include "login/ServiceSDK.h"
#include "mail/SecretaryMessage.h"
#include "party/UIPartySelectorDrinkLayer.h"
#include "party/UIPartySelectorLayer.h"
#include "party_legacy/DoujiuSZLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "platform/PlatformChannel.h"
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
#include "shell/boxes/MsgBoxWin.h"
#include "shell/boxes/MsgBoxWineUnlock.h"
#include "shell/boxes/NoticeManager.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/RootWin.h"
#include "shell/sound/AudioSingle.h"
#include "shell/widgets/HintArrow.h"
#include "shell/widgets/NumAction.h"
#include "shop/ViewRecharge.h"
#include "social/UIBroadcastLayer.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewExchange.h"

namespace {

constexpr int kSceneChangeTag = 11111;
constexpr int kSceneChangeZ = 99999;
constexpr int kLoadingBoxTag = 90901;
constexpr int kLoadingBoxZ = 99999;
constexpr int kEventEffectTag = 123;
constexpr int kArrowTag = 1000;
constexpr int kLockTag = 1001;
constexpr int kHandTag = 10086;
constexpr int kMessageBoxZ = 100000;
constexpr int kNoticeBoxZ = 1000000;
constexpr int kInputZ = 100000;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// The windows that keep their layout's animation manager.
void handAnimationManager(engine::Node* root, engine::AnimationManager* manager) {
    if (auto* w = dynamic_cast<UIPartySelectorLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<UIPartySelectorDrinkLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<DoujiuSZLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<SlotMachineUiLayer*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<LogoWin*>(root)) return w->setAnimationManager(manager);
    if (auto* w = dynamic_cast<RootWin*>(root)) return w->setAnimationManager(manager);
}

engine::AnimationManager* animationManagerOf(engine::Node* root) {
    return root ? dynamic_cast<engine::AnimationManager*>(root->getUserObject()) : nullptr;
}

// A general box on the running scene at z, or null when there is no scene or the layout is not a box.
MsgBoxWin* openGeneralBox(const char* file, const char* className, int z) {
    engine::Scene* scene = runningScene();
    if (!scene) return nullptr;
    engine::Node* root = Global::openSubUI(file, className, MsgBoxWinLoader::loader(), scene);
    auto* box = dynamic_cast<MsgBoxWin*>(root);
    if (!box) {
        if (root) root->removeFromParentAndCleanup(true);
        return nullptr;
    }
    scene->reorderChild(box, z);
    return box;
}

constexpr int kDefaultZ = -1;

// A feature box read from its layout onto the parent (reordered to z unless kDefaultZ), or null.
template <class Box, class BoxLoader>
Box* openBox(const char* file, const char* className, engine::Node* parent, int z) {
    if (!parent) return nullptr;
    engine::Node* root = Global::openSubUI(file, className, BoxLoader::loader(), parent);
    auto* box = dynamic_cast<Box*>(root);
    if (!box) {
        if (root) root->removeFromParentAndCleanup(true);
        return nullptr;
    }
    if (z != kDefaultZ) parent->reorderChild(box, z);
    return box;
}

engine::Node* clubScene() { return Global::instance()->gameScene; }

// Adds a marker layout under its tag unless the node has one already.
void addMarker(engine::Node* node, int tag, const char* file, const char* className, engine::NodeLoader* loader) {
    if (!node || node->getChildByTag(tag)) return;
    if (engine::Node* marker = Global::openSubUI(file, className, loader, node)) marker->setTag(tag);
}

void removeChildTagged(engine::Node* node, int tag) {
    if (node && node->getChildByTag(tag)) node->removeChildByTag(tag, true);
}

}  // namespace

engine::Node* Global::openSubUI(const char* file, const char* className, engine::NodeLoader* loader,
                                engine::Node* parent) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (className && loader) library->registerNodeLoader(className, loader);
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    // The reader logs why a file could not be read.
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : "", parent);
    if (!root) return nullptr;
    handAnimationManager(root, reader->getAnimationManager());
    if (parent) parent->addChild(root);
    return root;
}

engine::Node* Global::openNode(const char* file, engine::Ref* owner, engine::NodeLoader* loader,
                               engine::AnimationManager** manager) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (loader) library->registerNodeLoader("RoleAnimations", loader);
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : "", owner);
    if (manager) *manager = root ? reader->getAnimationManager() : nullptr;
    return root;
}

// ---- wait, loading and scene change ----

void Global::openWaitWin(const char* text) {
    closeWaitWin();
    engine::Scene* scene = runningScene();
    if (!scene) return;
    auto* win = dynamic_cast<LoadingWaitWin*>(
        openSubUI("hint_LoadingToScene.ccbi", "HintLoadingToSceneLayer", LoadingWaitWinLoader::loader(), scene));
    if (!win) return;
    instance()->waitWindow = win;
    if (text) win->setLabText(text);
}

void Global::closeWaitWin() {
    Global* hub = instance();
    engine::RefPtr<LoadingWaitWin> win = std::move(hub->waitWindow);
    hub->waitWindow = nullptr;
    if (win) win->removeFromParentAndCleanup(true);
}

void Global::openloadingWin(engine::Node* node) {
    if (!node) return;
    engine::Node* root = openSubUI("frm_SceneChange.ccbi", "SceneChangeLayer", LoadingWinLoader::loader(), nullptr);
    auto* win = dynamic_cast<LoadingWin*>(root);
    if (!win) return;
    node->addChild(win, kSceneChangeZ, kSceneChangeTag);
    // Also makes the window the manager's delegate.
    win->setAnimationManager(animationManagerOf(win));
}

void Global::closeLoadingWin(engine::Node* node, engine::Scene* scene) {
    if (!node) return;
    if (auto* win = dynamic_cast<LoadingWin*>(node->getChildByTag(kSceneChangeTag))) win->loadingOver(scene);
}

void Global::showLodingMessageBox() {
    engine::Scene* scene = runningScene();
    if (!scene) return;
    engine::Node* box = openSubUI("loadingtoscene.ccbi", "LoadingToScene", LoadingToSceneLoader::loader(), nullptr);
    if (box) scene->addChild(box, box->getZOrder(), kLoadingBoxTag);
}

void Global::removeLodingMessageBox() { removeChildTagged(runningScene(), kLoadingBoxTag); }

void Global::showLayerLodingMessageBox(engine::Node* node) {
    if (!node) return;
    engine::Node* box = openSubUI("loadingtoscene.ccbi", "LoadingToScene", LoadingToSceneLoader::loader(), nullptr);
    if (box) node->addChild(box, kLoadingBoxZ, kLoadingBoxTag);
}

void Global::removeLayerLodingMessageBox(engine::Node* node) { removeChildTagged(node, kLoadingBoxTag); }

// ---- markers ----

void Global::addEventEffect(engine::Node* node) {
    addMarker(node, kEventEffectTag, "cell_EventEffectCanDo.ccbi", "CellEventEffectCanDoLayer",
              CommonCCBILoader::loader());
}

void Global::removeEventEffect(engine::Node* node) { removeChildTagged(node, kEventEffectTag); }

void Global::addArrow(engine::Node* node) {
    addMarker(node, kArrowTag, HintArrow::kLayoutFile, HintArrow::kClassName, HintArrowLoader::loader());
}

void Global::removeArrow(engine::Node* node) { removeChildTagged(node, kArrowTag); }

void Global::addLock(engine::Node* node, const std::string& text) {
    if (!node || node->getChildByTag(kLockTag)) return;
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 18 * wScale);
    label->setColor(engine::Color3B(255, 255, 0));
    const engine::Size& size = node->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    node->addChild(label, label->getZOrder(), kLockTag);
}

void Global::removeLock(engine::Node* node) { removeChildTagged(node, kLockTag); }

void Global::removeHand(engine::Node* node) {
    if (node) removeChildTagged(node->getParent(), kHandTag);
}

// ---- general boxes ----

void Global::showMessageBox(CommonMessage* request) {
    if (!request) return;
    if (MsgBoxWin* box = openGeneralBox("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer", kMessageBoxZ))
        box->initInfo(request->text(), request->okName(), request->getOkData(), request->cancelName(),
                      request->getCancelData(), 2);
}

void Global::showColorMessageBox(CommonMessage* request) {
    if (!request) return;
    if (MsgBoxWin* box = openGeneralBox("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer", kMessageBoxZ))
        box->initInfoWithColorLable(request->text(), request->okName(), request->getOkData(), request->cancelName(),
                                    request->getCancelData(), 3);
}

void Global::showMessageBoxNotGuider(CommonMessage* request) {
    if (!request) return;
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertOKCancel.ccbi", "MsgboxOKCancelLayer", kMessageBoxZ))
        box->initInfo(request->text(), request->okName(), request->getOkData(), request->cancelName(),
                      request->getCancelData(), 2);
}

void Global::showMsgForHelp(const std::string& text, const std::string& okName, engine::Ref* okObject) {
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertOnlyOK.ccbi", "MsgboxOnlyOKLayer", kMessageBoxZ))
        box->initInfo(text, okName, okObject, 1);
}

void Global::showMsgBox(const std::string& text, const std::string& name) {
    if (MsgBoxWin* box = openGeneralBox("msgbox_GuiderNull.ccbi", "MsgboxGuiderNullLayer", kNoticeBoxZ))
        box->initInfo(text, name, 0);
}

void Global::showMsgBoxError(const std::string& text, const std::string& name) {
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertNull.ccbi", "MsgboxNullLayer", kMessageBoxZ))
        box->initInfo(text, name, 0);
}

void Global::showNewMsgBox(const std::string& text) {
    if (MsgBoxWin* box = openGeneralBox("msgbox_AlertNull.ccbi", "MsgboxNullLayer", kMessageBoxZ))
        box->initInfo(text, 0);
}

// ---- feature boxes ----

void Global::showMsgBoxBySecretary(const std::string& text, int type) {
    if (auto* box = openBox<MsgBoxBySecretary, MsgBoxBySecretaryLoader>(
            "msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer", runningScene(), kMessageBoxZ))
        box->initInfo(text, type);
}

void Global::showMsgBoxBySec(const std::string& text, int mode) {
    if (auto* box = openBox<MsgBoxBySec, MsgBoxBySecLoader>("msgbox_GuiderOKCancel.ccbi", "MsgboxGuiderOKCancelLayer",
                                                            runningScene(), kMessageBoxZ))
        box->initInfo(text, mode);
}

void Global::showMsgBoxGameGuide(const std::string& text, int guideNumber) {
    if (auto* box = openBox<MsgBoxGameGuide, MsgBoxGameGuideLoader>("xiaomishu.ccbi", "MsgBoxBySecretary",
                                                                    runningScene(), kMessageBoxZ))
        box->initInfo(text, guideNumber);
}

void Global::showMsgBoxByFitment(int luxury, int coins, int cash) {
    if (auto* box = openBox<MsgBoxByFitment, MsgBoxByFitmentLoader>(
            "msgbox_DecorateComplete.ccbi", "MsgboxGuiderOnlyOKLayer", runningScene(), kMessageBoxZ))
        box->initInfo(luxury, coins, cash);
}

void Global::showMsgBoxByParty(int a, int b, int c, int d) {
    if (auto* box = openBox<MsgBoxByParty, MsgBoxByPartyLoader>("xiaomishu_paidui.ccbi", "MsgBoxByParty",
                                                                runningScene(), kMessageBoxZ))
        box->initInfo(a, b, c, d);
}

void Global::showMsgBoxOld(const std::string& text) {
    if (auto* box = openBox<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", runningScene(), kMessageBoxZ))
        box->initInfo(text, 1);
}

void Global::showDlgBox(const std::string& text) {
    if (auto* box = openBox<MsgBox, MsgBoxLoader>("warning.ccbi", "MsgBox", runningScene(), kMessageBoxZ))
        box->initInfo(text, 2);
}

void Global::showMsgBoxWithMapAdd(int columns, int rows, const std::string&) {
    if (auto* box = openBox<MsgBoxExtension, MsgBoxExtensionLoader>("msgbox_ExpandInfo.ccbi", "MsgboxExpandInfoLayer",
                                                                    runningScene(), 100005))
        box->initInfo(columns, rows);
}

void Global::showMsgBoxWithDrinkOpen(const std::string& text, const std::string&) {
    if (auto* box = openBox<MsgBoxWineUnlock, MsgBoxWineUnlockLoader>("msgbox_WineInfo.ccbi", "MsgboxWineInfoLayer",
                                                                      runningScene(), kDefaultZ))
        box->initInfo(text);
}

void Global::showMsgBoxWithLevelUp() {
    if (auto* box = openBox<MsgBoxLevelUp, MsgBoxLevelUpLoader>("msgbox_LevelupInfo.ccbi", "MsgboxLevelupInfoLayer",
                                                                runningScene(), 100004))
        box->initInfo();
}

void Global::showMsgWithGoFriendHome(engine::Dictionary* reward) {
    if (auto* box = openBox<MsgBoxGoFriendHomeRewards, MsgBoxGoFriendHomeRewardsLoader>(
            "hint_FriendVisitReward.ccbi", "FriendVisitRewardLayer", clubScene(), 99998))
        box->initInfo(reward);
}

void Global::showMsgWithMoneyAdd(int amount) {
    if (auto* box = openBox<MsgBoxAddMoney, MsgBoxAddMoneyLoader>("msgbox_LoginMoneyAdd.ccbi",
                                                                  "MsgboxLoginMoneyAddLayer", clubScene(), 100004))
        box->initInfo(amount);
}

void Global::showMsgBoxWithDefend(DefendMessage* record) {
    if (auto* box = openBox<MsgBoxDefend, MsgBoxDefendLoader>("msgBoxDefend.ccbi", "MsgBoxDefend", runningScene(),
                                                              kDefaultZ))
        box->initInfo(record);
}

void Global::showMsgBoxWithSystemOpen() {
    if (auto* box = openBox<MsgBoxSystemOpen, MsgBoxSystemOpenLoader>("tishi_xitong_kaifang.ccbi", "MsgBoxSystemOpen",
                                                                      runningScene(), 100003))
        box->initInfo();
}

void Global::showMsgHelpForDelegate(const std::string& text, MsgBoxDelegate* delegate, engine::Ref* data) {
    auto* box = openBox<MsgBoxForHelper, MsgBoxForHelperLoader>("error_msg.ccbi", "error_msg", runningScene(), kDefaultZ);
    if (!box) return;
    if (delegate) box->setDelegate(delegate);
    if (data) box->setNotificationData(data);
    box->setTextLabelString(text);
}

void Global::showLoginRewardsUI() {
    openBox<UILoginRewardsBgLayer, UILoginRewardsBgLayerLoader>("denglu_jiangli_bg.ccbi", "UILoginRewardsBgLayer",
                                                               runningScene(), kDefaultZ);
}

// ---- floating texts and notices ----

void Global::showMsgWithLabel(const std::string& text) { NumAction::create()->startActionWithMsg(text, 0); }

void Global::showErrorMsgWithLabel(const std::string& text) { NumAction::create()->startActionWithMsg(text, 1); }

void Global::showMsgWithLabel(const engine::Point& point, const std::string& text) {
    NumAction::create()->startActionWithMsg(point, text);
}

void Global::showNoticeBoard(engine::Array* notices) {
    if (notices) NoticeManager::shareManager()->loadWaitNotice(notices);
}

void Global::showTextNoticeBoard(const std::string& text) { NoticeManager::shareManager()->addTextNotice(text); }

// ---- other windows ----

void Global::openBroadcast() {
    instance()->broadcastOpen = true;
    engine::Scene* scene = runningScene();
    if (!scene) return;
    auto* win = dynamic_cast<UIBroadcastLayer*>(
        openSubUI("hint_HornWordSay.ccbi", "HintHornWorldSayLayer", UIBroadcastLayerLoader::loader(), nullptr));
    if (!win) return;
    scene->addChild(win, kInputZ);
    win->setType(0);
}

void Global::openBroadcastForSuperView(engine::Node* node, int type, int partyId) {
    instance()->broadcastOpen = true;
    if (!node) return;
    auto* win = dynamic_cast<UISeneMessageBoxLayer*>(
        openSubUI("xiaoxikuang.ccbi", "UISeneMessageBoxLayer", UISeneMessageBoxLayerLoader::loader(), nullptr));
    if (!win) return;
    node->addChild(win, kInputZ);
    win->setType(type);
    win->setPartyId(partyId);
}

void Global::openExChangeBroadcast() {
    instance()->broadcastOpen = true;
    engine::Scene* scene = runningScene();
    if (!scene) return;
    auto* win = dynamic_cast<ViewExchange*>(
        openSubUI("hint_Exchange.ccbi", "HintBoxExchageLayer", ViewExchangeLoader::loader(), nullptr));
    if (!win) return;
    scene->addChild(win, kInputZ);
    win->setType(2);
}

void Global::sendMsgToFriends(Neighbor* neighbor) {
    Global* hub = instance();
    hub->broadcastOpen = true;
    if (!hub->gameScene) return;
    auto* win = dynamic_cast<UISeneMessageBoxLayer*>(
        openSubUI("xiaoxikuang.ccbi", "UISeneMessageBoxLayer", UISeneMessageBoxLayerLoader::loader(), nullptr));
    if (!win) return;
    hub->gameScene->addChild(win, kInputZ);
    win->setNeighbor(neighbor);
    win->setType(1);
}

void Global::showRecharge() {
    if (GameScene* club = instance()->gameScene)
        openSubUI("frm_Recharge.ccbi", "RecharseLayer", ViewRechargeLoader::loader(), club);
}

void Global::showSecretaryMessage(int index, const std::string& text) {
    GameScene* club = instance()->gameScene;
    if (!club || runningScene() != club) return;
    if (SettingLogic::create()->getSECHint()) {
        if (!club->secretaryMessage)
            club->secretaryMessage = dynamic_cast<SecretaryMessage*>(
                openSubUI("xinshoutisi.ccbi", "secretary", SecretaryMessageLoader::loader(), club));
        if (club->secretaryMessage) club->secretaryMessage->setIndex(index, text);
    } else if (SecretaryMessage* shown = club->secretaryMessage) {
        club->secretaryMessage = nullptr;
        shown->removeFromParentAndCleanup(true);
    }
}

// ---- leaving the session ----

void Global::endSession() {
    sendPlatformMessage("setPushAlias", "");
    ServiceSDK::ServiceLogout();
    SaveUserInfo::saveGuideIndex(0);
    // So that the next login reads the furniture and the drinks again and is itself accepted.
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    PlayerLogic::create()->loginPending = false;
    instance()->partyFriendRequests->removeAllObjects();
    PingLogic::create()->overUpdate();
    AudioSingle::instance()->stopMusic();
}

LoginMainWin* Global::toLogin(GateInfo* gateInfo) {
    Global* hub = instance();
    hub->ownUserId = "-1";
    endSession();

    engine::Node* root = openSubUI("frm_LoginMain.ccbi", "LoginMainLayer", LoginMainWinLoader::loader(), nullptr);
    auto* login = dynamic_cast<LoginMainWin*>(root);
    if (!login) {
        engine::log(engine::LogLevel::Error, "the login window cannot be shown");
        return nullptr;
    }
    // Also makes the window the manager's delegate.
    login->setAnimationManager(animationManagerOf(login));
    login->setGateInfo(gateInfo);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(login);
    hub->gameScene = nullptr;
    engine::Director::getInstance()->replaceScene(scene);
    return login;
}

void Global::toGate() {
    engine::Scene* scene = ProgressBarScene::scene();
    engine::Director::getInstance()->replaceScene(scene);
    // Asked through the new layer, so that it sends no second request on a later "startProgress".
    if (ProgressBarScene* layer = ProgressBarScene::layerOf(scene))
        layer->start(nullptr);
    else
        GateLogic::create()->takeGateInfo();
}
