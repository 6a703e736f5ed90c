// The shell's boxes, wait windows and markers: the box service the hub's openers call.
#pragma once

#include "shell/hub/Boxes.h"

// Carries out the Boxes interface and has no field of its own: what is open is remembered by the
// scene tree, under tags, or by the club's secretaryMessage. A caller names the window and gives
// its data; the method finds the parent, reads the layout and fills the window. When the parent or
// the layout fails, the void openers do nothing and the others return null or false.
class ShellBoxes : public Boxes {
public:
    void handAnimationManager(engine::Node* root, engine::AnimationManager* manager) override;

    engine::Node* openWaitWin(const char* text) override;
    void openloadingWin(engine::Node* node) override;
    // Undoes openloadingWin for the same node and passes the scene on to the window.
    void closeLoadingWin(engine::Node* node, engine::Scene* scene) override;
    void showLoadingBox(engine::Node* node) override;
    void addEventEffect(engine::Node* node) override;
    void addArrow(engine::Node* node) override;

    void showMessageBox(CommonMessage* request) override;
    void showColorMessageBox(CommonMessage* request) override;
    void showMessageBoxNotGuider(CommonMessage* request) override;
    void showMsgForHelp(const std::string& text, const std::string& okName, engine::Ref* okObject) override;
    void showMsgBox(const std::string& text, const std::string& name) override;
    void showMsgBoxError(const std::string& text, const std::string& name) override;
    void showNewMsgBox(const std::string& text) override;

    void showMsgBoxBySecretary(const std::string& text, int type) override;
    void showMsgBoxBySec(const std::string& text, int mode) override;
    void showMsgBoxGameGuide(const std::string& text, int guideNumber) override;
    void showMsgBoxByFitment(int luxury, int coins, int cash) override;
    void showMsgBoxByParty(int a, int b, int c, int d) override;
    void showMsgBoxOld(const std::string& text) override;
    void showDlgBox(const std::string& text) override;
    void showMsgBoxWithMapAdd(int columns, int rows) override;
    void showMsgBoxWithDrinkOpen(const std::string& text) override;
    void showMsgBoxWithLevelUp() override;
    void showMsgWithGoFriendHome(engine::Dictionary* reward) override;
    void showMsgWithMoneyAdd(int amount) override;
    void showMsgBoxWithDefend(DefendMessage* record) override;
    void showMsgBoxWithSystemOpen() override;
    void showMsgHelpForDelegate(const std::string& text, MsgBoxDelegate* delegate, engine::Ref* data) override;
    void showLoginRewardsUI() override;

    void showMsgWithLabel(const std::string& text, int style) override;
    // Told apart from the overload above by its first argument, a point in place of the text.
    void showMsgWithLabel(const engine::Point& point, const std::string& text) override;
    void showNoticeBoard(engine::Array* notices) override;
    void showTextNoticeBoard(const std::string& text) override;

    // For the bool openers true means that the window was created and attached, and false that no
    // window was shown.
    bool openBroadcast() override;
    bool openBroadcastForSuperView(engine::Node* node, int type, int partyId) override;
    bool openExChangeBroadcast() override;
    bool sendMsgToFriends(Neighbor* neighbor) override;
    void showRecharge() override;
    // Has an effect only while the club is the running scene.
    void showSecretaryMessage(int index, const std::string& text) override;
};
