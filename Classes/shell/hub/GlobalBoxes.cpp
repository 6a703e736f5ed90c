// The hub's window and box openers: layouts are read here, the windows come from Boxes and Navigator.
#include "shell/hub/Global.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "shell/hub/Boxes.h"
#include "shell/hub/Navigator.h"

namespace {

// Child tag of the label that addLock adds. The duplicate test there and removeLock both find the
// label by it.
constexpr int kLockTag = 1001;
// The hand is looked up under the node's parent, not under the node itself; see removeHand.
constexpr int kHandTag = 10086;

// May be null while no scene runs; removeChildTagged accepts that.
engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

// A null node or an absent tag is a quiet no-op, so the remove functions below may be called
// without a matching add.
void removeChildTagged(engine::Node* node, int tag) {
    if (node && node->getChildByTag(tag)) node->removeChildByTag(tag, true);
}

}  // namespace

// Builds a layout, passes its animation manager to Boxes and attaches the root to the parent. The
// parent is also the owner given to the reader. With a null parent the root comes back unattached
// and the caller has to place it; a failed read gives null and leaves the parent's children alone.
engine::Node* Global::openSubUI(const char* file, const char* className, engine::NodeLoader* loader,
                                engine::Node* parent) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // Registered before the read, because the reader looks up loaders by class name while it
    // builds the nodes. A name without a loader, or the reverse, leaves the default library as it
    // is.
    if (className && loader) library->registerNodeLoader(className, loader);
    // adopt takes over the reference that new created, so the reader is released on every return,
    // the early null one included.
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    // The reader logs why a file could not be read.
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : "", parent);
    if (!root) return nullptr;
    // Done while the reader is still held, since the local reference to it ends with this
    // function.
    Boxes::get().handAnimationManager(root, reader->getAnimationManager());
    if (parent) parent->addChild(root);
    return root;
}

// Unlike openSubUI it attaches nothing and tells Boxes nothing: the caller gets the root and, on
// request, the animation manager, and has to deal with both.
engine::Node* Global::openNode(const char* file, engine::Ref* owner, engine::NodeLoader* loader,
                               engine::AnimationManager** manager) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // The class name is fixed, so the loader serves only layout nodes of this class; a loader for
    // another class has to go through openSubUI.
    if (loader) library->registerNodeLoader("RoleAnimations", loader);
    engine::RefPtr<engine::LayoutReader> reader = engine::adopt(new engine::LayoutReader(library));
    engine::Node* root = reader->readNodeGraphFromFile(file ? file : "", owner);
    // Written on failure too, so the caller's pointer is null rather than left over from before.
    if (manager) *manager = root ? reader->getAnimationManager() : nullptr;
    return root;
}

// ---- wait, loading and scene change ----

void Global::openWaitWin(const char* text) {
    // Keeps at most one wait window. Without this the new handle would overwrite the old one, and
    // closeWaitWin could no longer reach the earlier window.
    closeWaitWin();
    // If no window opens, waitWindow stays null from the close above.
    if (engine::Node* win = Boxes::get().openWaitWin(text)) instance()->waitWindow = win;
}

void Global::closeWaitWin() {
    Global* hub = instance();
    // The field is emptied before the node is removed, so a nested call during the removal finds
    // nothing to close. The local reference keeps the node alive until the function ends.
    engine::RefPtr<engine::Node> win = std::move(hub->waitWindow);
    // Makes the field null whatever the move left in it.
    hub->waitWindow = nullptr;
    if (win) win->removeFromParentAndCleanup(true);
}

void Global::openloadingWin(engine::Node* node) { Boxes::get().openloadingWin(node); }

void Global::closeLoadingWin(engine::Node* node, engine::Scene* scene) { Boxes::get().closeLoadingWin(node, scene); }

void Global::showLodingMessageBox() { Boxes::get().showLoadingBox(nullptr); }

// Searches only the scene running at the time of the call. A box put on a particular node is taken
// off with removeLayerLodingMessageBox and that same node.
void Global::removeLodingMessageBox() { removeChildTagged(runningScene(), Boxes::kLoadingBoxTag); }

// Null stops here, because showLoadingBox(nullptr) is the request showLodingMessageBox makes and
// would open that box instead.
void Global::showLayerLodingMessageBox(engine::Node* node) {
    if (node) Boxes::get().showLoadingBox(node);
}

void Global::removeLayerLodingMessageBox(engine::Node* node) { removeChildTagged(node, Boxes::kLoadingBoxTag); }

// ---- markers ----

void Global::addEventEffect(engine::Node* node) { Boxes::get().addEventEffect(node); }

void Global::removeEventEffect(engine::Node* node) { removeChildTagged(node, Boxes::kEventEffectTag); }

void Global::addArrow(engine::Node* node) { Boxes::get().addArrow(node); }

void Global::removeArrow(engine::Node* node) { removeChildTagged(node, Boxes::kArrowTag); }

// One lock per node: while a lock is there, a second call returns early and the old text stays. To
// change the text, call removeLock first.
void Global::addLock(engine::Node* node, const std::string& text) {
    if (!node || node->getChildByTag(kLockTag)) return;
    // The font size follows the window width: at a wScale of 1.5 the 18 becomes 27.
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Helvetica", 18 * wScale);
    label->setColor(engine::Color3B(255, 255, 0));
    const engine::Size& size = node->getContentSize();
    // The position is in the node's own space, so a node of 100 x 40 gets its lock at (50, 20).
    label->setPosition(size.width / 2, size.height / 2);
    node->addChild(label, label->getZOrder(), kLockTag);
}

void Global::removeLock(engine::Node* node) { removeChildTagged(node, kLockTag); }

// The hand is a sibling of the node, so the search runs in the parent; a node without a parent
// ends in the null check of removeChildTagged.
void Global::removeHand(engine::Node* node) {
    if (node) removeChildTagged(node->getParent(), kHandTag);
}

// ---- general boxes ----

void Global::showMessageBox(CommonMessage* request) { Boxes::get().showMessageBox(request); }

void Global::showColorMessageBox(CommonMessage* request) { Boxes::get().showColorMessageBox(request); }

void Global::showMessageBoxNotGuider(CommonMessage* request) { Boxes::get().showMessageBoxNotGuider(request); }

void Global::showMsgForHelp(const std::string& text, const std::string& okName, engine::Ref* okObject) {
    Boxes::get().showMsgForHelp(text, okName, okObject);
}

void Global::showMsgBox(const std::string& text, const std::string& name) { Boxes::get().showMsgBox(text, name); }

void Global::showMsgBoxError(const std::string& text, const std::string& name) {
    Boxes::get().showMsgBoxError(text, name);
}

void Global::showNewMsgBox(const std::string& text) { Boxes::get().showNewMsgBox(text); }

// ---- feature boxes ----

void Global::showMsgBoxBySecretary(const std::string& text, int type) { Boxes::get().showMsgBoxBySecretary(text, type); }

void Global::showMsgBoxBySec(const std::string& text, int mode) { Boxes::get().showMsgBoxBySec(text, mode); }

void Global::showMsgBoxGameGuide(const std::string& text, int guideNumber) {
    Boxes::get().showMsgBoxGameGuide(text, guideNumber);
}

void Global::showMsgBoxByFitment(int luxury, int coins, int cash) { Boxes::get().showMsgBoxByFitment(luxury, coins, cash); }

void Global::showMsgBoxByParty(int a, int b, int c, int d) { Boxes::get().showMsgBoxByParty(a, b, c, d); }

void Global::showMsgBoxOld(const std::string& text) { Boxes::get().showMsgBoxOld(text); }

void Global::showDlgBox(const std::string& text) { Boxes::get().showDlgBox(text); }

void Global::showMsgBoxWithMapAdd(int columns, int rows, const std::string&) {
    Boxes::get().showMsgBoxWithMapAdd(columns, rows);
}

void Global::showMsgBoxWithDrinkOpen(const std::string& text, const std::string&) {
    Boxes::get().showMsgBoxWithDrinkOpen(text);
}

void Global::showMsgBoxWithLevelUp() { Boxes::get().showMsgBoxWithLevelUp(); }

void Global::showMsgWithGoFriendHome(engine::Dictionary* reward) { Boxes::get().showMsgWithGoFriendHome(reward); }

void Global::showMsgWithMoneyAdd(int amount) { Boxes::get().showMsgWithMoneyAdd(amount); }

void Global::showMsgBoxWithDefend(DefendMessage* record) { Boxes::get().showMsgBoxWithDefend(record); }

void Global::showMsgBoxWithSystemOpen() { Boxes::get().showMsgBoxWithSystemOpen(); }

void Global::showMsgHelpForDelegate(const std::string& text, MsgBoxDelegate* delegate, engine::Ref* data) {
    Boxes::get().showMsgHelpForDelegate(text, delegate, data);
}

void Global::showLoginRewardsUI() { Boxes::get().showLoginRewardsUI(); }

// ---- floating texts and notices ----

void Global::showMsgWithLabel(const std::string& text) { Boxes::get().showMsgWithLabel(text, 0); }

// The 1 is what sets this apart from showMsgWithLabel, which passes 0.
void Global::showErrorMsgWithLabel(const std::string& text) { Boxes::get().showMsgWithLabel(text, 1); }

void Global::showMsgWithLabel(const engine::Point& point, const std::string& text) {
    Boxes::get().showMsgWithLabel(point, text);
}

void Global::showNoticeBoard(engine::Array* notices) {
    if (notices) Boxes::get().showNoticeBoard(notices);
}

void Global::showTextNoticeBoard(const std::string& text) { Boxes::get().showTextNoticeBoard(text); }

// ---- other windows ----

// The flag is set only for a window that is shown: one that failed to open would never clear it, and
// the horn button would stay dead.
void Global::openBroadcast() {
    if (Boxes::get().openBroadcast()) instance()->broadcastOpen = true;
}

void Global::openBroadcastForSuperView(engine::Node* node, int type, int partyId) {
    if (Boxes::get().openBroadcastForSuperView(node, type, partyId)) instance()->broadcastOpen = true;
}

void Global::openExChangeBroadcast() {
    if (Boxes::get().openExChangeBroadcast()) instance()->broadcastOpen = true;
}

// Shares broadcastOpen with the three broadcast openers above, so the flag tells that one of these
// windows was opened but not which.
void Global::sendMsgToFriends(Neighbor* neighbor) {
    if (Boxes::get().sendMsgToFriends(neighbor)) instance()->broadcastOpen = true;
}

void Global::showRecharge() { Boxes::get().showRecharge(); }

void Global::showSecretaryMessage(int index, const std::string& text) { Boxes::get().showSecretaryMessage(index, text); }

// ---- leaving the session ----

void Global::endSession() { Navigator::get().endSession(); }

LoginMainWin* Global::toLogin(GateInfo* gateInfo) { return Navigator::get().toLogin(gateInfo); }

void Global::toGate() { Navigator::get().toGate(); }
