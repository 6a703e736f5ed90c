// The hub's construction, its session reads and its formatting, time and geometry helpers; the window,
// scene and message-box services are in the second half.
#include "shell/hub/Global.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "club/BuildLogic.h"
#include "club/GameScene.h"
#include "club/Mediator.h"
#include "data/PlayerLogic.h"
#include "data/SaveUserInfo.h"
#include "data/SettingLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/layout/AnimationManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/ControlButton.h"
#include "engine/scene/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/layout/LayoutReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/core/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/core/String.h"
#include "engine/scene/TextureCache.h"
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
#include "net/PingLogic.h"
#include "party/UIPartySelectorDrinkLayer.h"
#include "party/UIPartySelectorLayer.h"
#include "party_legacy/DoujiuSZLayer.h"
#include "party_legacy/SlotMachineUiLayer.h"
#include "platform/PlatformChannel.h"
#include "shell/sound/AudioSingle.h"
#include "shell/util/Base64.h"
#include "shell/hub/CommonCCBI.h"
#include "shell/hub/CommonMessage.h"
#include "shell/widgets/HintArrow.h"
#include "shell/hub/InitCommand.h"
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
#include "shell/widgets/NumAction.h"
#include "shell/hub/RootWin.h"
#include "shell/hub/ShellSettings.h"
#include "shop/ViewRecharge.h"
#include "social/PhotoDown.h"
#include "social/UIBroadcastLayer.h"
#include "social/UISeneMessageBoxLayer.h"
#include "social/ViewExchange.h"

float Global::wScale = 1.0f;
float Global::hScale = 1.0f;
float Global::scale = 1.0f;
bool Global::addFriendHand = false;

namespace {

constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;

// Below this hot value the bracket is 1, then 2, 3, 4; above the last it is 5.
constexpr int kSuperLevelTops[] = {30, 75, 150, 250};

}  // namespace

Global::Global() {
    // The registry and the map values start cleared by their initialisers.
    partyFriendRequests = engine::Dictionary::create();
    movedItems = engine::Array::create();
    // Empty rather than null, so that a read before the first player load finds no entry.
    employeeTable = engine::Dictionary::create();
    superCustomerTable = engine::Dictionary::create();

    gateUrl = ShellSettings::gateUrl();
    versionCheckUrl = ShellSettings::versionCheckUrl();
    accountName = ShellSettings::testAccount();
    accountPassword = ShellSettings::testAccount();

    // The launch overwrites these on phones.
    engine::Size win = engine::Director::getInstance()->getWinSize();
    wScale = win.width / kDesignWidth;
    hScale = win.height / kDesignHeight;
    scale = win.width / kDesignWidth;
    addFriendHand = false;
    getAndroidSDKVersion();
    // The notification routers and the shared command observers come from onInstanceReady: their
    // handlers reach the hub through instance(), which is set only once this constructor has returned.
}

void Global::onInstanceReady() {
    Mediator::create();
    InitCommand::create();
}

Global::~Global() {
    fitmentBuyWin = nullptr;
    fitmentRootWin = nullptr;
    rootWin = nullptr;
    fitmentStorageWin = nullptr;
    viewMain = nullptr;
    viewPhoto = nullptr;
    selfInformationLayer = nullptr;
    gameScene = nullptr;
    mapRootLayer = nullptr;
    gameMap = nullptr;
    door = nullptr;
    itemObjectLayer = nullptr;
    mapControlLayer = nullptr;
    mainGameMenuLayer = nullptr;
    storageLayer = nullptr;
    salesPromotionRootLayer = nullptr;
    buyLayer = nullptr;
    fitmentRootLayer = nullptr;
    fitmentBuyLayer = nullptr;
    taskSpecialLayer = nullptr;
    taskRootLayer = nullptr;
    dressUpLayer = nullptr;
    itemObjectManager = nullptr;
    shopItemRootLayer = nullptr;
    addDrinkLayer = nullptr;
    drinksLayer = nullptr;
    shopCatalogue = nullptr;
    messageBoxLayer = nullptr;
    localPartyMainUI = nullptr;
    secondActiveRootLayer = nullptr;
    setPlayerInfoRootLayer = nullptr;
    waitWindow = nullptr;
}

bool Global::isHome() const { return engine::String(ownUserId).intValue() == shownOwnerId; }

void Global::getAndroidSDKVersion() { sendPlatformMessage("getSystemVersion"); }

engine::Dictionary* Global::getData(int kind) const {
    switch (kind) {
        case 0: return itemDataManager.getData();
        case 1: return itemDataManager.getItemData();
        default: return nullptr;
    }
}

int Global::calSuperLv() const {
    int level = 1;
    for (int top : kSuperLevelTops) {
        if (ownPlayer.res.hot <= top) return level;
        ++level;
    }
    return level;
}

// ---- formatting ----

std::string Global::timeFormat(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:", seconds / 3600);
    return buf + timeFormatM(seconds);
}

std::string Global::timeFormatM(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:", (seconds / 60) % 60);
    return buf + timeFormatS(seconds);
}

std::string Global::timeFormatS(int seconds) {
    seconds = std::max(seconds, 0);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", seconds % 60);
    return buf;
}

std::string Global::logoTimeFormat(int seconds) {
    // A login stamp ahead of the server clock reads as just now.
    seconds = std::max(seconds, 0);
    char buf[64];
    if (seconds < 60)
        std::snprintf(buf, sizeof buf, "%d 秒 前登陆", seconds);
    else if (seconds < 3600)
        std::snprintf(buf, sizeof buf, "%d 分钟 前登陆", seconds / 60);
    else if (seconds < 86400)
        std::snprintf(buf, sizeof buf, "%d 小时 前登陆", seconds / 3600);
    else
        std::snprintf(buf, sizeof buf, "%d 天 前登陆", seconds / 86400);
    return buf;
}

// ---- time ----

std::int64_t Global::currentTimeInS() { return engine::Clock::nowSeconds(); }

int Global::secondNow() {
    // Wraps through the unsigned type: the narrowing of a signed value out of range is not portable.
    return static_cast<int>(static_cast<std::uint32_t>(engine::Clock::nowMillis()));
}

double Global::getSystemTime() { return static_cast<double>(engine::Clock::nowMillis()); }

// ---- numbers and geometry ----

int Global::random(int a, int b) {
    // An empty or reversed range has no value to choose from; the low end stands in for it.
    return engine::Random::nextInt(a, b);
}

int Global::sumValues(int n) {
    if (n <= 1) return 0;
    long long sum = static_cast<long long>(n) * (n - 1) / 2;
    return static_cast<int>(sum);
}

int Global::getValue(int a, int b, int c, int d) {
    return sumValue(b + 1, a) + a + 1 - sumValues(std::max(0, a + b - c + 2)) -
           sumValues(std::max(0, a + b - d + 1));
}

bool Global::rectColl(const engine::Rect& r1, const engine::Rect& r2) {
    return r1.getMinX() < r2.getMaxX() && r2.getMinX() < r1.getMaxX() && r1.getMinY() < r2.getMaxY() &&
           r2.getMinY() < r1.getMaxY();
}

bool Global::touchInNode(const engine::Node* node, const engine::Point& point) {
    if (!node) return false;
    const engine::Node* parent = node->getParent();
    engine::Point local = parent ? parent->convertToNodeSpace(point) : point;
    return node->boundingBox().containsPoint(local);
}

float Global::adapterPixelWithX(float x) {
    return x / kDesignWidth * engine::Director::getInstance()->getWinSize().width;
}

float Global::adapterPixelWithY(float y) {
    return y / kDesignHeight * engine::Director::getInstance()->getWinSize().height;
}

// ==== windows, scenes and message boxes ====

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

void Global::gotoAccountCenter() { sendPlatformMessage("userCenter"); }

void Global::loadUserInfo() {
    SettingLogic* settings = SettingLogic::create();
    settings->setSECHint(!SaveUserInfo::loadBySEC());
    settings->setDrinkHint(!SaveUserInfo::loadByDrink());
    settings->setEnvEffectState(!SaveUserInfo::loadByEffect());
    settings->setFriendHint(!SaveUserInfo::loadByFriendLogin());
}

void Global::changeSpriteWithPlist(const std::string& frameName, engine::Sprite* sprite) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName))
        sprite->setDisplayFrame(frame);
}

void Global::changeButtonWithPlist(const std::string& frameName, engine::ControlButton* button, int state) {
    if (!button) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName))
        button->setBackgroundSpriteFrameForState(frame, static_cast<engine::ControlState>(state));
}

void Global::setButtonBackImg(engine::ControlButton* button, const std::string& frameName) {
    changeButtonWithPlist(frameName, button, engine::kControlStateNormal);
}

void Global::setDisableButton(engine::ControlButton* a, engine::ControlButton* b) {
    if (b) b->setEnabled(false);
    if (a) a->setEnabled(true);
}

void Global::changeSpriteWithImage(const std::string& name, engine::Sprite* sprite) {
    if (!sprite) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name + ".png"))
        sprite->setTexture(texture);
}

void Global::setHead(engine::Sprite* sprite, const std::string& fileName, float factor) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(fileName)) {
        if (factor != -1) sprite->setScale(factor);
        sprite->setDisplayFrame(frame);
        return;
    }
    if (factor == -1) factor = 1;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(fileName)) {
        sprite->setTexture(texture);
        sprite->setTextureRect(engine::Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
    } else if (fileName.rfind("head_", 0) == 0) {
        // "head_<player id>_<stamp>": a newer picture than the stored one is fetched; the old file goes.
        std::size_t second = fileName.find('_', 5);
        int playerId = std::atoi(fileName.substr(5, second == std::string::npos ? std::string::npos : second - 5).c_str());
        std::string stored = SaveUserInfo::loadHeadName(playerId);
        if (stored != fileName) {
            if (engine::FileUtils::isSafeRelativeName(stored))
                engine::FileUtils::getInstance()->removeFile(engine::FileUtils::getInstance()->getWritablePath() + stored);
            PhotoDown::addFile(fileName);
        }
    }
    engine::Texture2D* standard = engine::TextureCache::getInstance()->addImage("head101.png");
    float height = sprite->getContentSize().height;
    if (standard && height > 0) sprite->setScale(standard->getContentSize().height * factor / height);
}

engine::RenderTexture* Global::createStroke(engine::LabelTTF* label, float size, const engine::Color3B& color) {
    if (!label) return nullptr;
    const engine::Size box = label->getContentSize();
    engine::RenderTexture* texture = engine::RenderTexture::create(static_cast<int>(box.width + size * 2),
                                                                   static_cast<int>(box.height + size * 2));
    if (!texture) return nullptr;
    const engine::Point position = label->getPosition();
    const engine::Color3B original = label->getColor();
    const engine::BlendFunc blend = label->getBlendFunc();
    label->setColor(color);
    label->setBlendFunc({engine::kBlendSrcAlpha, engine::kBlendOne});
    const engine::Point anchor = label->getAnchorPointInPoints();
    const engine::Point centre(box.width / 2 + size - anchor.x + box.width * label->getAnchorPoint().x,
                               box.height / 2 + size - anchor.y + box.height * label->getAnchorPoint().y);
    texture->begin();
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const float radians = static_cast<float>(degrees) * 3.14159265f / 180.0f;
        label->setPosition(centre.x + std::sin(radians) * size, centre.y + std::cos(radians) * size);
        texture->drawNode(label);
    }
    texture->end();
    label->setColor(original);
    label->setBlendFunc(blend);
    label->setPosition(position);
    return texture;
}

void Global::createNewStroke(engine::Node* parent, int labelTag, float size, const engine::Color3B& color) {
    if (!parent) return;
    parent->removeChildByTag(labelTag + 1000, true);
    auto* label = dynamic_cast<engine::LabelTTF*>(parent->getChildByTag(labelTag));
    if (!label || label->getString().empty()) return;
    engine::RenderTexture* outline = createStroke(label, size, color);
    if (!outline) return;
    outline->setPosition(label->getPosition());
    parent->addChild(outline, 0, labelTag + 1000);
    parent->reorderChild(label, 0);  // after the outline at the same z, so the label draws on top
}

void Global::Stroke(engine::LabelTTF* label, const engine::Color3B& color) {
    if (!label || !label->getParent()) return;
    engine::RenderTexture* outline = createStroke(label, label->getFontSize() / 20, color);
    if (!outline) return;
    outline->setPosition(label->getPosition());
    label->getParent()->addChild(outline, label->getZOrder() - 1, label->getTag() + 1001);
}

bool Global::inScrollRange(engine::ScrollView* view, engine::Node* node) {
    if (!view || !node) return false;
    engine::Point local = view->convertToNodeSpace(node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                                                    : node->getPosition());
    if (!node->isIgnoreAnchorPointForPosition()) local = local - node->getAnchorPointInPoints();
    const float h = node->getContentSize().height;
    return local.y + h > 0.8f * h && local.y < view->getViewSize().height - 0.8f * h;
}

bool Global::isButtonClick(engine::Node* node, int phase) {
    engine::Node* parent = node ? node->getParent() : nullptr;
    auto* view = dynamic_cast<engine::ScrollView*>(parent ? parent->getParent() : nullptr);
    if (!view) return phase != 1;
    if (phase == 1) {
        scrollOffset[0] = view->getContentOffset();
        return false;
    }
    scrollOffset[1] = view->getContentOffset();
    return std::fabs(scrollOffset[1].y - scrollOffset[0].y) <= 8 * hScale;
}

std::string Global::toBase64ForCCString(const std::string& text) { return encodeBase64(text); }

// ---- leaving the session ----

LoginMainWin* Global::toLogin(GateInfo* gateInfo) {
    Global* hub = instance();
    hub->ownUserId = "-1";
    sendPlatformMessage("setPushAlias", "");
    ServiceSDK::ServiceLogout();
    SaveUserInfo::saveGuideIndex(0);
    // So that the next login reads the furniture and the drinks again and is itself accepted.
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    PlayerLogic::create()->loginPending = false;
    hub->partyFriendRequests->removeAllObjects();
    PingLogic::create()->overUpdate();
    AudioSingle::instance()->stopMusic();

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
    engine::Director::getInstance()->replaceScene(ProgressBarScene::scene());
    GateLogic::create()->takeGateInfo();
}
