// The main screen over the player's own club; opened by the club scene whenever the own club is shown.
#pragma once

#include <array>
#include <memory>

#include "club/MainScreen.h"
#include "club/PlayerResoureChange.h"
#include "drinks/DrinkIncomeListener.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "guide/TipTask.h"

namespace engine {
class ControlButton;
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Read from "frm_MainUI.ccbi" (layout class "MainUILayer") by the club scene. While it exists the hub
// points to it, and it listens to the player logic's resource changes and the task logic's reached goals.
class ViewMain : public MainScreen,
                 public engine::SelectorResolver,
                 public engine::MemberVariableAssigner,
                 public PlayerResoureChange,
                 public DrinkIncomeListener,
                 public TipTask {
public:
    static constexpr int kTaskFrameTag = 456;  // the task book's frame on the screen
    static constexpr int kQuickSlots = 4;      // the slot buttons, tags 1 to 4 of "lay_QuickMenu"
    static constexpr int kFunctions = 13;      // function numbers 0 (empty) to 12
    static constexpr float kHoldSeconds = 0.6f;
    static constexpr float kSlotScale = 0.75f;
    static constexpr const char* kSheet = "Hire.plist";

    // Slot backgrounds by function number: normal, and highlighted and disabled.
    static const char* const menuSkinNormal[kFunctions];
    static const char* const menuSkinSelect[kFunctions];

    ViewMain();
    ~ViewMain() override;
    static ViewMain* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The own player's drink figures as the last redraw took them: income per hour and seconds until
    // the stock sells out.
    int shownDrinkIncome = 0;
    int shownDrinkTime = 0;

    // After a resource change was applied: the figures and the level, unless in decoration mode.
    void playerResoureChangeCallBack() override;
    // The drink logic recomputed the drink figures: the resource figures are redrawn.
    void drinkIncomeChanged() override { setPlayerResoureData(); }
    // A running task reached its goal: the completion marker and "GUIDE_TASK_NEXT".
    void notificationTask(Task* task) override;
    // Redraws the resource figures and both bars from the own player; nothing while the screen is not
    // the own club's entered screen outside decoration and parties.
    void setPlayerResoureData();
    void setLevel();

    // Notifications.
    void showEmailCountCallback(engine::Ref* object);
    void showNewTaskCallback(engine::Ref* object = nullptr);
    void completeTaskCallback(engine::Ref* object = nullptr);
    void haveTaskHintCallback(engine::Ref* object = nullptr);
    void setVip(engine::Ref* object = nullptr);
    void initOnlineReward(engine::Ref* object = nullptr);
    void setRechargeBtn(engine::Ref* object = nullptr);
    void changeSignInEffect(engine::Ref* object = nullptr);
    void levelUpCallback(engine::Ref* object = nullptr);
    void addMoneyView(engine::Ref* object);

    // Buttons.
    void onRechargeBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onTaskBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onHeartBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onGoToMyParty(engine::Ref* sender, engine::ControlEvent event = 0);
    void onMenuControlBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onOpenVipBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onPlayerInfoBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onTalkBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onExChangeBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onEveryCheckInBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);
    void onlineRewardBtnClicked(engine::Ref* sender, engine::ControlEvent event = 0);

    // Quick slots: touch down, up inside and up outside of the slot buttons.
    void onQuickBtn(engine::Ref* sender, engine::ControlEvent event);
    void openQuickMenu();
    void initQuickBtn();
    // Runs function n (1 to 12) as the slot would; 0 and numbers outside do nothing.
    void menuLogic(int n);
    // The quick menu picked function n for the slot touched last.
    void changeSelectBtn(int n) override;
    // The stored function of slot 1 to 4; a stored value outside 0 to 12 counts as an empty slot.
    static int slotFunction(int slot);
    bool isQuickMenuOpen() const { return m_quickMenuOpen; }
    void setQuickMenuOpen(bool open) override { m_quickMenuOpen = open; }
    engine::ControlButton* quickButton(int slot) const;  // 1 to 4

    // The layout's animation manager, kept for the slot timelines.
    void setAnimationManager(engine::AnimationManager* manager);
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }

    // Set by the head-picture replacement; the screen redraws the head picture in the next frame.
    bool headPictureReplaced = false;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // A bound member by its layout name, or null.
    engine::Node* member(const char* name) const override;
    engine::ProgressTimer* bar(int which) const { return m_bars[which].get(); }  // 0 experience, 1 hot
    bool isOnlineCountdownRunning() const { return m_onlineCountdown; }

private:
    struct Members;
    void initData();
    void initProgressTimer();
    void setPlayerIcon();
    void updataOnlineRewardTime();
    void activitiesLock();
    void placeSuperHead(float percent);
    // A shared frame on the screen with the window read from its layout as content, recorded as the hub's
    // current frame; null (and no frame left) when either cannot be read.
    engine::Node* openFramed(const char* file, const char* className, engine::NodeLoader* loader, int tag = -1);
    void setSlotSkin(engine::ControlButton* button, int n);

    std::unique_ptr<Members> m;
    bool m_onlineCountdown = true;
    bool m_quickHeld = false;
    bool m_entered = false;
    int m_levelShown = 0;
    float m_hotBarWidth = 0, m_hotBarLeft = 0, m_headScale = 1;
    engine::ControlButton* m_lastQuickButton = nullptr;  // one of the four slot buttons, held by the layout
    bool m_quickMenuOpen = false;
    std::array<engine::RefPtr<engine::ProgressTimer>, 2> m_bars;
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class ViewMainLoader : public engine::ClassLoader<ViewMainLoader, ViewMain, engine::LayerLoader> {};
