// The quest book: daily and main tasks under two tabs, the free refresh; opened from the main screen's quest button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "guide/TaskTabsWin.h"
#include "guide/TaskWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Read from "frm_QuestFrame.ccbi" (class "QuestFrameLayer") as the content of the shared frame tagged 456.
// The task list of the chosen tab ("frm_QuestContent.ccbi", a TaskWin) is a child of "lay_Content". While
// it lives it is the hub's open quest book and the task logic's refresh listener. Main thread only.
class TaskRootWin : public TaskTabsWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "frm_QuestFrame.ccbi";
    static constexpr const char* kClassName = "QuestFrameLayer";
    static constexpr const char* kContentFile = "frm_QuestContent.ccbi";
    static constexpr const char* kContentClass = "QuestContentLayer";
    // Daily tasks open above this level.
    static constexpr int kDailyAboveLevel = 10;

    TaskRootWin();
    ~TaskRootWin() override;
    static TaskRootWin* create();
    // Starts the heartbeat when it is not running; below level 11 the daily tab is hidden.
    void onEnter() override;
    // Targeted at priority 1 without swallowing: the book claims a touch and lets its buttons see it.
    void registerWithTouchDispatcher() override;

    void createTask(int tab) override;
    void removeTask(int tab);
    // "open_menu_button": the daily tab follows the own player's level.
    void levelUpCallback(engine::Ref* object = nullptr);

    void on_btn_DailyQuest(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_MainQuest(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_FreeRefresh(engine::Ref* sender, engine::ControlEvent event);

    TaskWin* getContent() const { return m_content.get(); }
    // "剩余%d次" of the free refreshes.
    engine::LabelTTF* getLeftChance() const { return m_count.get(); }
    engine::Layer* getContentArea() const { return m_contentArea.get(); }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void bindOwn(MemberBindings& table) override;
    void removeContent() override;

    engine::RefPtr<TaskWin> m_content;            // a child of the content area, or null
    engine::RefPtr<engine::Layer> m_contentArea;  // "lay_Content"
};

class TaskRootWinLoader : public engine::ClassLoader<TaskRootWinLoader, TaskRootWin, engine::LayerLoader> {};
