// The hub's window and box openers: layouts are read here, the windows come from Boxes and Navigator.
#include "shell/hub/GlobalWindows.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Boxes.h"
#include "shell/hub/Global.h"
#include "shell/hub/Navigator.h"

namespace {

// A marker is found again only by its tag, since no pointer to it is kept here, so addLock and
// removeLock have to use the same value and no other child of the node may carry it.
constexpr int kLockTag = 1001;
constexpr int kHandTag = 10086;

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// Shared by the remove functions below: a null node or a missing child ends it quietly, so callers
// can remove a marker without asking first whether it is there.
void removeChildTagged(engine::Node* node, int tag) {
    if (node && node->getChildByTag(tag)) node->removeChildByTag(tag, true);
}

}  // namespace

// Registration needs both the class name and the loader; with one missing the layout is read with
// the default loaders alone. The parent plays two parts, owner during the read and then container
// of the root, and a null parent leaves the root unattached for the caller to place.
engine::Node* GlobalWindows::openSubUI(const char* file, const char* className, engine::NodeLoader* loader,
                                       engine::Node* parent) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (className && loader) library->registerNodeLoader(className, loader);
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    // The reader logs why a file could not be read.
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : "", parent);
    if (!root) return nullptr;
    // The animation manager is handed over before the root is attached, so it is already with
    // Boxes when attaching sets anything off.
    Boxes::get().handAnimationManager(root, reader->getAnimationManager());
    if (parent) parent->addChild(root);
    return root;
}

// Unlike openSubUI this neither attaches the root nor gives its animation manager to Boxes; both
// are left to the caller, who can pass null for manager when it is not wanted.
engine::Node* GlobalWindows::openNode(const char* file, engine::Ref* owner, engine::NodeLoader* loader,
                                      engine::AnimationManager** manager) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (loader) library->registerNodeLoader("RoleAnimations", loader);
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : "", owner);
    // Written on failure as well, so the caller's pointer is null after a failed read and does not
    // keep an earlier value.
    if (manager) *manager = root ? reader->getAnimationManager() : nullptr;
    return root;
}

// ---- wait, loading and scene change ----

void GlobalWindows::openWaitWin(const char* text) {
    // Closing first means that a failed open leaves no wait window and an empty hub entry, not the
    // previous window.
    closeWaitWin();
    if (engine::Node* win = Boxes::get().openWaitWin(text)) Global::instance()->waitWindow = win;
}

void GlobalWindows::closeWaitWin() {
    Global* hub = Global::instance();
    // The hub's entry is emptied before the window is removed, so code that runs during the
    // removal already sees no wait window, and a nested close does nothing. The local reference
    // keeps the node alive until the removal has finished.
    engine::RefPtr<engine::Node> win = std::move(hub->waitWindow);
    hub->waitWindow = nullptr;
    if (win) win->removeFromParentAndCleanup(true);
}

void GlobalWindows::openloadingWin(engine::Node* node) { Boxes::get().openloadingWin(node); }

void GlobalWindows::closeLoadingWin(engine::Node* node, engine::Scene* scene) {
    Boxes::get().closeLoadingWin(node, scene);
}

void GlobalWindows::showLodingMessageBox() { Boxes::get().showLoadingBox(nullptr); }

// Looks only at the scene running now: a box put on an earlier scene is not found here.
void GlobalWindows::removeLodingMessageBox() { removeChildTagged(runningScene(), Boxes::kLoadingBoxTag); }

void GlobalWindows::showLayerLodingMessageBox(engine::Node* node) {
    // Without this check a null node would reach showLoadingBox, where null stands for the running
    // scene, and removeLayerLodingMessageBox with the same null node would not take that box away.
    if (node) Boxes::get().showLoadingBox(node);
}

void GlobalWindows::removeLayerLodingMessageBox(engine::Node* node) { removeChildTagged(node, Boxes::kLoadingBoxTag); }

// ---- markers ----

void GlobalWindows::addEventEffect(engine::Node* node) { Boxes::get().addEventEffect(node); }

void GlobalWindows::removeEventEffect(engine::Node* node) { removeChildTagged(node, Boxes::kEventEffectTag); }

void GlobalWindows::addArrow(engine::Node* node) { Boxes::get().addArrow(node); }

void GlobalWindows::removeArrow(engine::Node* node) { removeChildTagged(node, Boxes::kArrowTag); }

void GlobalWindows::addLock(engine::Node* node, const std::string& text) {
    // A lock that is already there keeps its text; to change it, call removeLock before adding
    // again.
    if (!node || node->getChildByTag(kLockTag)) return;
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 18 * GlobalDrawing::wScale);
    label->setColor(engine::Color3B(255, 255, 0));
    const engine::Size& size = node->getContentSize();
    // The centre is taken from the node's content size once: on a 200 by 80 node the label sits at
    // (100, 40) and does not follow a later resize.
    label->setPosition(size.width / 2, size.height / 2);
    node->addChild(label, label->getZOrder(), kLockTag);
}

void GlobalWindows::removeLock(engine::Node* node) { removeChildTagged(node, kLockTag); }

void GlobalWindows::removeHand(engine::Node* node) {
    // The hand is a sibling of the node, not its child, so the search starts at the parent; only
    // the node is checked here, as removeChildTagged accepts a null parent.
    if (node) removeChildTagged(node->getParent(), kHandTag);
}

// ---- general boxes ----

void GlobalWindows::showMessageBox(CommonMessage* request) { Boxes::get().showMessageBox(request); }

void GlobalWindows::showColorMessageBox(CommonMessage* request) { Boxes::get().showColorMessageBox(request); }

void GlobalWindows::showMessageBoxNotGuider(CommonMessage* request) { Boxes::get().showMessageBoxNotGuider(request); }

void GlobalWindows::showMsgForHelp(const std::string& text, const std::string& okName, engine::Ref* okObject) {
    Boxes::get().showMsgForHelp(text, okName, okObject);
}

void GlobalWindows::showMsgBox(const std::string& text, const std::string& name) {
    Boxes::get().showMsgBox(text, name);
}

void GlobalWindows::showMsgBoxError(const std::string& text, const std::string& name) {
    Boxes::get().showMsgBoxError(text, name);
}

void GlobalWindows::showNewMsgBox(const std::string& text) { Boxes::get().showNewMsgBox(text); }

// ---- feature boxes ----

void GlobalWindows::showMsgBoxBySecretary(const std::string& text, int type) {
    Boxes::get().showMsgBoxBySecretary(text, type);
}

void GlobalWindows::showMsgBoxBySec(const std::string& text, int mode) { Boxes::get().showMsgBoxBySec(text, mode); }

void GlobalWindows::showMsgBoxGameGuide(const std::string& text, int guideNumber) {
    Boxes::get().showMsgBoxGameGuide(text, guideNumber);
}

void GlobalWindows::showMsgBoxByFitment(int luxury, int coins, int cash) {
    Boxes::get().showMsgBoxByFitment(luxury, coins, cash);
}

void GlobalWindows::showMsgBoxByParty(int a, int b, int c, int d) { Boxes::get().showMsgBoxByParty(a, b, c, d); }

void GlobalWindows::showMsgBoxOld(const std::string& text) { Boxes::get().showMsgBoxOld(text); }

void GlobalWindows::showDlgBox(const std::string& text) { Boxes::get().showDlgBox(text); }

void GlobalWindows::showMsgBoxWithMapAdd(int columns, int rows, const std::string&) {
    Boxes::get().showMsgBoxWithMapAdd(columns, rows);
}

void GlobalWindows::showMsgBoxWithDrinkOpen(const std::string& text, const std::string&) {
    Boxes::get().showMsgBoxWithDrinkOpen(text);
}

void GlobalWindows::showMsgBoxWithLevelUp() { Boxes::get().showMsgBoxWithLevelUp(); }

void GlobalWindows::showMsgWithGoFriendHome(engine::Dictionary* reward) {
    Boxes::get().showMsgWithGoFriendHome(reward);
}

void GlobalWindows::showMsgWithMoneyAdd(int amount) { Boxes::get().showMsgWithMoneyAdd(amount); }

void GlobalWindows::showMsgBoxWithDefend(DefendMessage* record) { Boxes::get().showMsgBoxWithDefend(record); }

void GlobalWindows::showMsgBoxWithSystemOpen() { Boxes::get().showMsgBoxWithSystemOpen(); }

void GlobalWindows::showMsgHelpForDelegate(const std::string& text, MsgBoxDelegate* delegate, engine::Ref* data) {
    Boxes::get().showMsgHelpForDelegate(text, delegate, data);
}

void GlobalWindows::showLoginRewardsUI() { Boxes::get().showLoginRewardsUI(); }

// ---- floating texts and notices ----

void GlobalWindows::showMsgWithLabel(const std::string& text) { Boxes::get().showMsgWithLabel(text, 0); }

// Same floating text as the one-argument showMsgWithLabel; the second argument picks the style, 0
// normal and 1 error.
void GlobalWindows::showErrorMsgWithLabel(const std::string& text) { Boxes::get().showMsgWithLabel(text, 1); }

void GlobalWindows::showMsgWithLabel(const engine::Point& point, const std::string& text) {
    Boxes::get().showMsgWithLabel(point, text);
}

void GlobalWindows::showNoticeBoard(engine::Array* notices) {
    if (notices) Boxes::get().showNoticeBoard(notices);
}

void GlobalWindows::showTextNoticeBoard(const std::string& text) { Boxes::get().showTextNoticeBoard(text); }

// ---- other windows ----

// The flag is set only for a window that is shown: one that failed to open would never clear it, and
// the horn button would stay dead.
void GlobalWindows::openBroadcast() {
    if (Boxes::get().openBroadcast()) Global::instance()->broadcastOpen = true;
}

void GlobalWindows::openBroadcastForSuperView(engine::Node* node, int type, int partyId) {
    // The same single flag serves all four input windows, so it tells that one is open but not
    // which.
    if (Boxes::get().openBroadcastForSuperView(node, type, partyId)) Global::instance()->broadcastOpen = true;
}

void GlobalWindows::openExChangeBroadcast() {
    if (Boxes::get().openExChangeBroadcast()) Global::instance()->broadcastOpen = true;
}

// Sends nothing itself: it opens an input window for the neighbour, under the same flag rule as
// openBroadcast.
void GlobalWindows::sendMsgToFriends(Neighbor* neighbor) {
    if (Boxes::get().sendMsgToFriends(neighbor)) Global::instance()->broadcastOpen = true;
}

void GlobalWindows::showRecharge() { Boxes::get().showRecharge(); }

void GlobalWindows::showSecretaryMessage(int index, const std::string& text) {
    Boxes::get().showSecretaryMessage(index, text);
}

// ---- leaving the session ----

void GlobalWindows::endSession() { Navigator::get().endSession(); }

LoginMainWin* GlobalWindows::toLogin(GateInfo* gateInfo) { return Navigator::get().toLogin(gateInfo); }

void GlobalWindows::toGate() { Navigator::get().toGate(); }

// Only this name goes to the platform side, and no result comes back to the caller.
void GlobalWindows::gotoAccountCenter() { sendPlatformMessage("userCenter"); }
