// What both generations of the task window are alike: the daily and main tabs, the free refresh and its count.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "guide/RefreshTask.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/NamedHandlers.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// While it lives it is the task logic's refresh listener; the task list's quick-jump pictures are loaded
// for it. Main thread only.
class TaskTabsWin : public BaseWin, public RefreshTask {
public:
    // The quick-jump pictures the task list shows, and the window's own picture; both dropped on destruction.
    static constexpr const char* kSheet = "ckbutton";
    static constexpr const char* kPicture = "ck_001";
    static constexpr int kTabDaily = 0, kTabMain = 1;

    ~TaskTabsWin() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // A claim or a refresh: the current tab is drawn again.
    void refresh() override;
    // Drops the list and shows the daily one.
    void refreshTaskCallback();
    // The opening tab: main when a running task is done, else daily when a daily task is, else main.
    void judgeWhichTaskIsCompleted();
    virtual void createTask(int tab) = 0;
    // The refreshes left through the window's format, from the VIP row's allowance less the refreshes used.
    void setVip();
    void setCurrentButton(engine::ControlButton* button);
    // "COMPLETE_SPECIAL_TASK": nothing (nothing posts it).
    void completeSpecialTaskCallBack(engine::Ref* object = nullptr);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    int getTab() const { return m_tab; }
    engine::ControlButton* getDailyButton() const { return m_daily.get(); }
    engine::ControlButton* getMainButton() const { return m_main.get(); }
    engine::ControlButton* getRefreshButton() const { return m_refresh.get(); }

protected:
    // A window's layout names of the members both windows have and of the daily tab's, the main tab's and
    // the refresh's handlers, and the format (one "%d") of its count of refreshes left.
    struct Layout {
        const char *daily, *main, *refresh, *count;
        const char* handlers[3];
        const char* countFormat;
    };

    explicit TaskTabsWin(const Layout& layout);

    // The window's own members and handlers beside the shared ones.
    virtual void bindOwn(MemberBindings& table);
    virtual engine::SEL_CCControlHandler resolveOwn(const char* selectorName);

    void onDailyTab(engine::Ref* sender, engine::ControlEvent event);
    void onMainTab(engine::Ref* sender, engine::ControlEvent event);
    void onFreeRefresh(engine::Ref* sender, engine::ControlEvent event);

    // The tab becomes current: its button is disabled and the previous one enabled again.
    void chooseTab(int tab, engine::ControlButton* button);
    void showRefresh(bool shown);
    virtual void removeContent() = 0;

    int m_tab = kTabMain;
    engine::RefPtr<engine::ControlButton> m_daily;
    engine::RefPtr<engine::ControlButton> m_main;
    engine::RefPtr<engine::ControlButton> m_refresh;
    engine::RefPtr<engine::LabelTTF> m_count;  // the refreshes left

private:
    Layout m_layout;
    engine::ControlButton* m_current = nullptr;  // one of the bound tab buttons
};
