// The quest book: daily and main tasks under two tabs, the free refresh; opened from the main screen's quest button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "guide/RefreshTask.h"
#include "guide/TaskWin.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Read from "frm_QuestFrame.ccbi" (class "QuestFrameLayer") as the content of the shared frame tagged 456.
// The task list of the chosen tab ("frm_QuestContent.ccbi", a TaskWin) is a child of "lay_Content". While
// it lives it is the hub's open quest book and the task logic's refresh listener. Main thread only.
class TaskRootWin : public BaseWin, public engine::NodeLoaderListener, public RefreshTask {
public:
    static constexpr const char* kLayoutFile = "frm_QuestFrame.ccbi";
    static constexpr const char* kClassName = "QuestFrameLayer";
    static constexpr const char* kContentFile = "frm_QuestContent.ccbi";
    static constexpr const char* kContentClass = "QuestContentLayer";
    // The quick-jump pictures the task list shows, and the book's own picture; both dropped on destruction.
    static constexpr const char* kSheet = "ckbutton";
    static constexpr const char* kPicture = "ck_001";
    static constexpr int kTabDaily = 0, kTabMain = 1;
    // Daily tasks open above this level.
    static constexpr int kDailyAboveLevel = 10;

    TaskRootWin();
    ~TaskRootWin() override;
    static TaskRootWin* create();
    bool init() override;
    // Starts the heartbeat when it is not running; below level 11 the daily tab is hidden.
    void onEnter() override;
    // Targeted at priority 1 without swallowing: the book claims a touch and lets its buttons see it.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // A claim or a refresh: the current tab is drawn again.
    void refresh() override;
    void setCurrentButton(engine::ControlButton* button);
    void createTask(int tab);
    void removeTask(int tab);
    // The opening tab: main when a running task is done, else daily when a daily task is, else main.
    void judgeWhichTaskIsCompleted();
    // The refresh button and "剩余%d次" from the VIP row's allowance less the refreshes used.
    void setVip();
    // "open_menu_button": the daily tab follows the own player's level.
    void levelUpCallback(engine::Ref* object = nullptr);
    // "COMPLETE_SPECIAL_TASK": nothing (nothing posts it).
    void completeSpecialTaskCallBack(engine::Ref* object = nullptr);
    // Drops the content and shows the daily list.
    void refreshTaskCallback();

    void on_btn_DailyQuest(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_MainQuest(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_FreeRefresh(engine::Ref* sender, engine::ControlEvent event);

    int getTab() const { return m_tab; }
    TaskWin* getContent() const { return m_content.get(); }
    engine::ControlButton* getDailyButton() const { return m_daily.get(); }
    engine::ControlButton* getMainButton() const { return m_main.get(); }
    engine::ControlButton* getRefreshButton() const { return m_refresh.get(); }
    engine::LabelTTF* getLeftChance() const { return m_leftChance.get(); }
    engine::Layer* getContentArea() const { return m_contentArea.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    // The tab becomes current: its button is disabled and the previous one enabled again.
    void chooseTab(int tab, engine::ControlButton* button);
    void showRefresh(bool shown);

    int m_tab = kTabMain;
    engine::ControlButton* m_current = nullptr;       // one of the bound tab buttons
    engine::RefPtr<TaskWin> m_content;                // a child of the content area, or null
    engine::RefPtr<engine::ControlButton> m_daily;    // "btn_DailyQuest"
    engine::RefPtr<engine::ControlButton> m_main;     // "btn_MainQuest"
    engine::RefPtr<engine::ControlButton> m_refresh;  // "btn_FreeRefresh"
    engine::RefPtr<engine::LabelTTF> m_leftChance;    // "lab_LeftChance"
    engine::RefPtr<engine::Layer> m_contentArea;      // "lay_Content"
};

class TaskRootWinLoader : public engine::ClassLoader<TaskRootWinLoader, TaskRootWin, engine::LayerLoader> {};
