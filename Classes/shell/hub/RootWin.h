// The shared window frame (money, back, close, recharge, help) over feature windows' contents; opened around each one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class RootWin : public BaseWin, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kResourceUpdate = "rootwin_resource_auto_update";
    static constexpr int kContentTag = 2;
    static constexpr const char* kDefaultTimeline = "Default Timeline";

    RootWin();
    ~RootWin() override;
    static RootWin* create();
    bool init() override;
    // Opens the shared frame ("frm_CommonTitle.ccbi") on the parent: the one call that names its layout.
    static RootWin* open(engine::Node* parent);
    // The same layout read as the bare title bar (`CommonTitleLayer`), as the store opens under it.
    static engine::Node* openTitleBar(engine::Node* parent);

    void onEnter() override;
    void onExit() override;
    // Targeted at priority 1, claiming every touch: the frame is modal.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The back button, and the own player's coins, gold ("%d", or "%d万" from 100000 on) and party points.
    void initInfo();
    // Shows the node on top of the stack (tag 2). A null node, or one that already has a parent, is refused.
    void addContent(engine::Node* node);
    // The content shown, or null.
    engine::Node* getContent() const;
    // Takes the shown content off the frame (kept for back) and shows the node on top of it.
    void changeContent(engine::Node* node);
    // Drops the shown content and shows the one before it; an empty stack closes the frame.
    void back();
    // Empties the stack and removes the frame. May release the frame.
    void close();
    // The back button is shown and enabled with more than one content on the stack.
    void checkBackButton();
    // The help button follows shown; the three marks too, unless this player has opened help before.
    void setHelpBtnState(bool shown);
    // A feature window with a help page, from its constructor: Help::s_iIndex becomes the page and the
    // help button of the hub's frame shows (nothing more without a frame).
    static void selectHelpPage(int page);
    // That window leaving: the help button of the hub's frame goes.
    static void leaveHelpPage();
    void setAnimationManager(engine::AnimationManager* manager);
    // Replays the frame layout's "Default Timeline", when the layout has one.
    void replayAnimation();
    // The name of the post being hired for, left by the hire window for the picker's confirmations.
    void setPostName(const std::string& name) { m_postName = name; }
    const std::string& getPostName() const { return m_postName; }
    void completedAnimationSequenceNamed(const char*) override {}

    // "%d" below 100000, else the count of ten-thousands followed by "万".
    static std::string formatAmount(int amount);
    // The settings key that records that the own player has opened help.
    static std::string lookHelpKey();

    std::size_t contentCount() const { return m_contents.size(); }
    engine::ControlButton* getBackButton() const { return m_back.get(); }
    engine::ControlButton* getHelpButton() const { return m_help.get(); }
    engine::LabelTTF* getCoinsLabel() const { return m_coins.get(); }
    engine::LabelTTF* getPointsLabel() const { return m_points.get(); }
    engine::LabelTTF* getCashLabel() const { return m_cash.get(); }
    engine::Layer* getContentArea() const { return m_contentArea.get(); }
    engine::Sprite* getHelpMark(int index) const { return m_helpMarks[index].get(); }
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }

    void on_btn_Back(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Recharge(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Close(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Help(engine::Ref* sender, engine::ControlEvent event);

private:
    bool m_initialised = false;
    std::vector<engine::RefPtr<engine::Node>> m_contents;  // bottom first; the last one is shown
    engine::RefPtr<engine::ControlButton> m_back;
    engine::RefPtr<engine::LabelTTF> m_coins;
    engine::RefPtr<engine::LabelTTF> m_points;
    engine::RefPtr<engine::LabelTTF> m_cash;
    engine::RefPtr<engine::Layer> m_contentArea;
    engine::RefPtr<engine::Sprite> m_helpMarks[3];
    engine::RefPtr<engine::ControlButton> m_help;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
    std::string m_postName;
};

class RootWinLoader : public engine::ClassLoader<RootWinLoader, RootWin, engine::LayerLoader> {};
