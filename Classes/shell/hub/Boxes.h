// The boxes, wait windows and markers the hub's openers show, as a service the shell's navigation fills.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AnimationManager;
class Array;
class Dictionary;
class Node;
class Ref;
class Scene;
struct Point;
}  // namespace engine

class CommonMessage;
class DefendMessage;
class MsgBoxDelegate;
class Neighbor;

// Lower layers call Global's openers (Global::showMsgBox, Global::openWaitWin, ...), which come here, so
// that no logic, record or request needs a window header. Every operation does nothing until the shell
// installs its implementation at start-up; each means what the Global opener of the same name says.
class Boxes {
public:
    virtual ~Boxes() = default;

    // The installed service, or one that shows nothing.
    static Boxes& get();
    static void install(std::unique_ptr<Boxes> boxes);

    // The tags the openers give what they add, which the hub's removers look for.
    static constexpr int kSceneChangeTag = 11111;
    static constexpr int kLoadingBoxTag = 90901;
    static constexpr int kEventEffectTag = 123;
    static constexpr int kArrowTag = 1000;

    // A layout root that keeps its layout's animation manager is handed it.
    virtual void handAnimationManager(engine::Node*, engine::AnimationManager*) {}

    // The wait window on the running scene, or null.
    virtual engine::Node* openWaitWin(const char*) { return nullptr; }
    virtual void openloadingWin(engine::Node*) {}
    virtual void closeLoadingWin(engine::Node*, engine::Scene*) {}
    // The loading box, added to the node (or the running scene when null) under its tag.
    virtual void showLoadingBox(engine::Node*) {}
    virtual void addEventEffect(engine::Node*) {}
    virtual void addArrow(engine::Node*) {}

    virtual void showMessageBox(CommonMessage*) {}
    virtual void showColorMessageBox(CommonMessage*) {}
    virtual void showMessageBoxNotGuider(CommonMessage*) {}
    virtual void showMsgForHelp(const std::string&, const std::string&, engine::Ref*) {}
    virtual void showMsgBox(const std::string&, const std::string&) {}
    virtual void showMsgBoxError(const std::string&, const std::string&) {}
    virtual void showNewMsgBox(const std::string&) {}

    virtual void showMsgBoxBySecretary(const std::string&, int) {}
    virtual void showMsgBoxBySec(const std::string&, int) {}
    virtual void showMsgBoxGameGuide(const std::string&, int) {}
    virtual void showMsgBoxByFitment(int, int, int) {}
    virtual void showMsgBoxByParty(int, int, int, int) {}
    virtual void showMsgBoxOld(const std::string&) {}
    virtual void showDlgBox(const std::string&) {}
    virtual void showMsgBoxWithMapAdd(int, int) {}
    virtual void showMsgBoxWithDrinkOpen(const std::string&) {}
    virtual void showMsgBoxWithLevelUp() {}
    virtual void showMsgWithGoFriendHome(engine::Dictionary*) {}
    virtual void showMsgWithMoneyAdd(int) {}
    virtual void showMsgBoxWithDefend(DefendMessage*) {}
    virtual void showMsgBoxWithSystemOpen() {}
    virtual void showMsgHelpForDelegate(const std::string&, MsgBoxDelegate*, engine::Ref*) {}
    virtual void showLoginRewardsUI() {}

    // Floating texts: style 0 normal, 1 error.
    virtual void showMsgWithLabel(const std::string&, int) {}
    virtual void showMsgWithLabel(const engine::Point&, const std::string&) {}
    virtual void showNoticeBoard(engine::Array*) {}
    virtual void showTextNoticeBoard(const std::string&) {}

    // The input windows: true once the window is shown.
    virtual bool openBroadcast() { return false; }
    virtual bool openBroadcastForSuperView(engine::Node*, int, int) { return false; }
    virtual bool openExChangeBroadcast() { return false; }
    virtual bool sendMsgToFriends(Neighbor*) { return false; }
    virtual void showRecharge() {}
    virtual void showSecretaryMessage(int, const std::string&) {}
};
