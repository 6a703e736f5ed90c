// What the newer task window's two list pages share: task slots, the chosen task's details and its finish buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class MemberBindings;
class Task;

// Slots are lettered A onward ("m_buttonA", "m_labelA", "m_spriteCompleteA"); each page says how many it
// has. Main thread only.
class UITaskPage : public BaseWin {
public:
    explicit UITaskPage(int slots);
    ~UITaskPage() override;
    bool init() override;

    // Shows task i: title, description, "+%d" coins and experience, "%d/%d" progress, the finish buttons
    // and the reward; nothing for an index outside a non-empty list.
    void setInfo(int i);
    // Slot i becomes the chosen one: its button off, the previous one on again.
    void chooseSlot(int i);

    void onButtonAClicked(engine::Ref* sender, engine::ControlEvent event);
    void onButtonBClicked(engine::Ref* sender, engine::ControlEvent event);
    void onButtonCClicked(engine::Ref* sender, engine::ControlEvent event);
    void onButtonDClicked(engine::Ref* sender, engine::ControlEvent event);
    void onButtonEClicked(engine::Ref* sender, engine::ControlEvent event);
    // Claim, and finish at once for gold, of the task shown; nothing without one.
    virtual void onCompleteBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCompleteWithMoneyBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int slots() const { return m_slots; }
    engine::Array* getTasks() const { return m_tasks.get(); }
    Task* getShown() const { return m_shown.get(); }
    engine::ControlButton* getSlotButton(int i) const;  // from 0
    engine::LabelTTF* getSlotLabel(int i) const;
    engine::Sprite* getSlotMark(int i) const;
    engine::ControlButton* getCompleteButton() const { return m_complete.get(); }
    engine::ControlButton* getGoldButton() const { return m_gold.get(); }
    engine::LabelTTF* getLabel(const char* member) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    // Fills the slots from the list: names, done marks, the first done task chosen when asked (else slot
    // A), the slots past the list hidden.
    void fillSlots(engine::Array* tasks, bool chooseFirstDone);
    // What a page adds to the details of a task still running or done.
    virtual void detailsRunning() {}
    virtual void detailsDone() {}
    virtual void detailsText(const std::string&) {}
    // The page's own members beside the shared ones.
    virtual void addMembers(MemberBindings&) {}

    engine::RefPtr<engine::Array> m_tasks;
    engine::RefPtr<Task> m_shown;
    engine::ControlButton* m_current = nullptr;  // one of the bound slot buttons
    engine::RefPtr<engine::LabelTTF> m_content;  // "m_labelContent"

private:
    int m_slots;
    std::vector<engine::RefPtr<engine::ControlButton>> m_buttons;
    std::vector<engine::RefPtr<engine::LabelTTF>> m_labels;
    std::vector<engine::RefPtr<engine::Sprite>> m_marks;
    engine::RefPtr<engine::LabelTTF> m_title;            // "m_labelTitle"
    engine::RefPtr<engine::Sprite> m_rewardSprites[3];   // "m_spriteRewardA" .. "C"
    engine::RefPtr<engine::LabelTTF> m_rewardLabels[3];  // "m_labelRewardA" .. "C"
    engine::RefPtr<engine::LabelTTF> m_count;            // "m_countLabel"
    engine::RefPtr<engine::ControlButton> m_complete;    // "m_completeBtn"
    engine::RefPtr<engine::ControlButton> m_gold;        // "m_pCompleteBtnWithGold"
};
