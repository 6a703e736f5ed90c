// The quest book's task list for one tab: five rows, the chosen task's goal and rewards, claim, gold and quick jump.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class ColorTTF;
class Task;

// Read from "frm_QuestContent.ccbi" (class "QuestContentLayer") into the quest book's content area and
// filled by start. While it lives it is the hub's task list shown. Main thread only.
class TaskWin : public BaseWin {
public:
    static constexpr int kRows = 5;
    static constexpr int kQuickArrowTag = 111222333;  // children of "img_RewardBackground"
    static constexpr int kClaimArrowTag = 333222111;
    static constexpr int kMarkupTag = 123;  // the coloured description beside the plain label
    static constexpr int kKindClaimDaily = 41;

    TaskWin();
    ~TaskWin() override;
    static TaskWin* create();
    bool init() override;
    // The first entry is only noted; each later one (back from a jump) fills the window again.
    void onEnter() override;

    // Fills the window with the daily (0) or main (1) tasks.
    void start(int tab);
    // Done tasks first, then the others, each group in its former order.
    void sortByFinished();
    void setTitle(int row, Task* task);
    void hideButton(int row);
    void hideAllCompleteSprite();
    void showCompleteSpriteWithId(int row);
    // Shows the task at that list position; nothing past the list's end.
    void setInfo(int position);
    void setCurrentButton(engine::ControlButton* button);
    // The quick button's pictures by the chosen task's kind, or no button for a kind that has no jump.
    void setQucikButton();
    void changeQuickButton(const char* normal, const char* highlighted, const char* disabled);
    // Opens the window where the chosen task's goal is done and points at the goal there.
    void doByTaskType();

    void selectRow(int row);  // 1 to 5, as a tap on the row
    void on_btn_Quest_1(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Quest_2(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Quest_3(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Quest_4(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Quest_5(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_CompleteQuest(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_UseCoinCompleteQuest(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Qucikto(engine::Ref* sender, engine::ControlEvent event);

    int getTab() const { return m_tab; }
    engine::Array* getTasks() const { return m_tasks.get(); }
    Task* getSelected() const { return m_selected.get(); }
    engine::ControlButton* getRow(int row) const;    // 1 to 5
    engine::Sprite* getCompleteMark(int row) const;  // 1 to 5
    engine::ControlButton* getClaimButton() const { return m_claim.get(); }
    engine::ControlButton* getCashButton() const { return m_cash.get(); }
    engine::ControlButton* getQuickButton() const { return m_quick.get(); }
    engine::LabelTTF* getLabel(const char* member) const;  // the bound labels by layout name
    engine::Sprite* getRewardIcon() const { return m_rewardIcon.get(); }
    engine::Sprite* getSelectionBar() const { return m_selectionBar.get(); }
    engine::Scale9Sprite* getRewardBackground() const { return m_rewardBack.get(); }
    ColorTTF* getMarkup() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* arrow(int tag) const;

    int m_tab = 1;
    bool m_entered = false;
    engine::RefPtr<engine::Array> m_tasks;
    engine::RefPtr<Task> m_selected;
    engine::ControlButton* m_current = nullptr;           // one of the bound row buttons
    engine::RefPtr<engine::ControlButton> m_rows[kRows];  // "btn_Quest_1" .. "btn_Quest_5"
    engine::RefPtr<engine::Sprite> m_marks[kRows];        // "img_QuestCompleteHint_1" .. "_5"
    engine::RefPtr<engine::ControlButton> m_claim;        // "btn_CompleteQuest"
    engine::RefPtr<engine::ControlButton> m_cash;         // "btn_UseCoinCompleteQuest"
    engine::RefPtr<engine::ControlButton> m_quick;        // "btn_Qucikto"
    engine::RefPtr<engine::LabelTTF> m_target;            // "lab_QuestTarget"
    engine::RefPtr<engine::LabelTTF> m_information;       // "lab_QuestInformation"
    engine::RefPtr<engine::LabelTTF> m_rewardCash;        // "lab_QuestRewardCash"
    engine::RefPtr<engine::LabelTTF> m_rewardExp;         // "lab_QuestRewardExp"
    engine::RefPtr<engine::LabelTTF> m_rewardText;        // "lab_OtherRewardInformation"
    engine::RefPtr<engine::LabelTTF> m_progress;          // "lab_QuestProgress"
    engine::RefPtr<engine::Sprite> m_rewardIcon;          // "img_OtherRewardIcon"
    engine::RefPtr<engine::Scale9Sprite> m_rewardBack;    // "img_RewardBackground"
    engine::RefPtr<engine::Sprite> m_selectionBar;        // "img_MenuChooseLong"
};

class TaskWinLoader : public engine::ClassLoader<TaskWinLoader, TaskWin, engine::LayerLoader> {};
