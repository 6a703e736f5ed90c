// The hub's window, box and marker openers, and the ways out of the session (main thread; each works
// on the one hub). Global derives from it, so each is also Global's.
#pragma once

#include <string>

namespace engine {
class AnimationManager;
class Array;
class Dictionary;
class Node;
class NodeLoader;
class Ref;
class Scene;
struct Point;
}  // namespace engine

class CommonMessage;
class DefendMessage;
class GateInfo;
class LoginMainWin;
class MsgBoxDelegate;
class Neighbor;

class GlobalWindows {
public:
    // Reads a layout file with a fresh loader library, registering the loader under the class name
    // when both are given, with the parent as the layout's owner; adds the root to the parent (default
    // z order and tag) when both exist. Returns the root, or null when the file cannot be read.
    static engine::Node* openSubUI(const char* file, const char* className, engine::NodeLoader* loader,
                                   engine::Node* parent);

    // Reads a layout with the loader registered as "RoleAnimations" and the given owner; the root is
    // added nowhere. The layout's animation manager is handed back through manager when asked for.
    static engine::Node* openNode(const char* file, engine::Ref* owner, engine::NodeLoader* loader,
                                  engine::AnimationManager** manager);

    // The one wait window on the running scene; opening another closes the first.
    static void openWaitWin(const char* text = nullptr);

    static void closeWaitWin();

    // The scene-change window on the node at z 99999, tag 11111; closing tells it the next scene.
    static void openloadingWin(engine::Node* node);

    static void closeLoadingWin(engine::Node* node, engine::Scene* scene);

    // The loading box (tag 90901) on the running scene, or on a node at z 99999.
    static void showLodingMessageBox();

    static void removeLodingMessageBox();

    static void showLayerLodingMessageBox(engine::Node* node);

    static void removeLayerLodingMessageBox(engine::Node* node);

    // Markers: each add does nothing when the node has a child with the marker's tag already, each
    // remove nothing without one.
    static void addEventEffect(engine::Node* node);  // tag 123
    static void removeEventEffect(engine::Node* node);

    static void addArrow(engine::Node* node);  // tag 1000
    static void removeArrow(engine::Node* node);

    static void addLock(engine::Node* node, const std::string& text);  // tag 1001
    static void removeLock(engine::Node* node);

    static void removeHand(engine::Node* node);  // tag 10086 of the node's parent

    // The general boxes on the running scene (z 100000; the notice box of showMsgBox at 1000000). An
    // empty name means the answer only closes the box.
    static void showMessageBox(CommonMessage* request);           // OK/Cancel with the secretary
    static void showColorMessageBox(CommonMessage* request);      // the same, text with colour markup
    static void showMessageBoxNotGuider(CommonMessage* request);  // OK/Cancel without the secretary
    static void showMsgForHelp(const std::string& text, const std::string& okName, engine::Ref* okObject);

    static void showMsgBox(const std::string& text, const std::string& name = "");

    static void showMsgBoxError(const std::string& text, const std::string& name = "");

    static void showNewMsgBox(const std::string& text);

    // Floating texts on the running scene: the normal (green) and the error (red) style at the window's
    // centre, and one that rises from a point.
    static void showMsgWithLabel(const std::string& text);

    static void showErrorMsgWithLabel(const std::string& text);

    static void showMsgWithLabel(const engine::Point& point, const std::string& text);

    // System notice records to the notice manager's waiting queue; a text notice.
    static void showNoticeBoard(engine::Array* notices);

    static void showTextNoticeBoard(const std::string& text);

    // Input windows at z 100000; each sets broadcastOpen, which the window clears when it closes.
    static void openBroadcast();

    static void openBroadcastForSuperView(engine::Node* node, int type, int partyId);

    static void openExChangeBroadcast();

    static void sendMsgToFriends(Neighbor* neighbor);

    // The recharge window on the club scene.
    static void showRecharge();

    // The club scene's secretary hint, while the club scene runs: shown when the secretary hints are
    // on, removed when they are off.
    static void showSecretaryMessage(int index, const std::string& text);

    static void gotoAccountCenter();

    // The feature boxes, on the running scene at z 100000 unless said otherwise.
    static void showMsgBoxBySecretary(const std::string& text, int type);

    static void showMsgBoxBySec(const std::string& text, int mode);

    static void showMsgBoxGameGuide(const std::string& text, int guideNumber);

    static void showMsgBoxByFitment(int luxury, int coins, int cash);

    static void showMsgBoxByParty(int a, int b, int c, int d);

    static void showMsgBoxOld(const std::string& text);

    static void showDlgBox(const std::string& text);

    static void showMsgBoxWithMapAdd(int columns, int rows, const std::string& text);         // z 100005
    static void showMsgBoxWithDrinkOpen(const std::string& text, const std::string& unused);  // default z
    static void showMsgBoxWithLevelUp();                                                      // z 100004
    static void showMsgWithGoFriendHome(engine::Dictionary* reward);                          // club scene, z 99998
    static void showMsgWithMoneyAdd(int amount);                                              // club scene, z 100004
    static void showMsgBoxWithDefend(DefendMessage* record);                                  // default z
    static void showMsgBoxWithSystemOpen();                                                   // z 100003
    static void showMsgHelpForDelegate(const std::string& text, MsgBoxDelegate* delegate, engine::Ref* data);

    static void showLoginRewardsUI();

    // Kept for callers; they do nothing.
    static void showShareMsgBox(const std::string&, const std::string&) {}

    static void showGameGuide(int, engine::Node*) {}

    // Ends the session: the empty push alias, the channel platform's logout, guide index 0, the per-login
    // flags of the furniture, drink and player logic cleared, the asked party guests forgotten, the
    // heartbeat and the music stopped. The scene stays.
    static void endSession();

    // Ends the session (the own user id becomes "-1") and shows the login window in a new scene, handing
    // it the gate result (null: nothing to download). Returns the login window.
    static LoginMainWin* toLogin(GateInfo* gateInfo = nullptr);

    // The gate-connect scene replaces the running scene and the gate request goes out.
    static void toGate();
};
