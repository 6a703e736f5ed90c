// What the newer task window's two list pages share.
#include "guide/UITaskPage.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/Reward.h"
#include "guide/Task.h"
#include "guide/TaskListParts.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

namespace {

// Keeps a task list, and the one task shown from it, in step with widgets bound by name from a
// layout. Binding has to come first; fillSlots then takes the list, and a slot click runs through
// chooseSlot to setInfo, which writes the details and calls the details hooks so a derived page
// can add its own. m_shown is the task both finish buttons act on. A widget the layout did not
// bind stays null and is skipped.
constexpr int kMostSlots = 5;
const char* const kLetters[kMostSlots] = {"A", "B", "C", "D", "E"};

// The format must take exactly one int: "+%d" with 50 gives "+50". snprintf cuts text that would
// pass the buffer instead of writing beyond it.
std::string number(const char* format, int a) {
    char text[48];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

}  // namespace

// The count is clamped to 0..5, so 7 becomes 5 and -1 becomes 0, because slot numbers index the
// five-entry name tables below. m_slots is declared ahead of the three vectors, so it is already
// set when they take their size from it; keep that order.
UITaskPage::UITaskPage(int slots)
    : m_slots(slots < 0 ? 0 : (slots > kMostSlots ? kMostSlots : slots)),
      m_buttons(static_cast<std::size_t>(m_slots)),
      m_labels(static_cast<std::size_t>(m_slots)),
      m_marks(static_cast<std::size_t>(m_slots)) {}

UITaskPage::~UITaskPage() = default;

bool UITaskPage::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Null means either an index outside the page's slots or a slot the layout never bound, so one
// null check covers both for callers.
engine::ControlButton* UITaskPage::getSlotButton(int i) const {
    return i >= 0 && i < m_slots ? m_buttons[static_cast<std::size_t>(i)].get() : nullptr;
}
engine::LabelTTF* UITaskPage::getSlotLabel(int i) const {
    return i >= 0 && i < m_slots ? m_labels[static_cast<std::size_t>(i)].get() : nullptr;
}
engine::Sprite* UITaskPage::getSlotMark(int i) const {
    return i >= 0 && i < m_slots ? m_marks[static_cast<std::size_t>(i)].get() : nullptr;
}

engine::LabelTTF* UITaskPage::getLabel(const char* member) const {
    // A null name becomes an empty one, since building a std::string from a null pointer is
    // undefined.
    const std::string name(member ? member : "");
    if (name == "m_labelTitle") return m_title.get();
    if (name == "m_labelContent") return m_content.get();
    if (name == "m_countLabel") return m_count.get();
    // The letter gives the index: "m_labelRewardB" is m_rewardLabels[1].
    for (int i = 0; i < 3; ++i)
        if (name == std::string("m_labelReward") + kLetters[i]) return m_rewardLabels[i].get();
    return nullptr;
}

void UITaskPage::fillSlots(engine::Array* tasks, bool chooseFirstDone) {
    // A null list is replaced by an empty one, so the counting below and getTasks() have an array
    // to work with.
    m_tasks = engine::RefPtr<engine::Array>(tasks ? tasks : engine::Array::create());
    // With an empty list setInfo returns early, so without this reset the finish buttons would
    // still act on a task from the previous list.
    m_shown.reset();
    // All marks go off first because the loop below only switches them on, for tasks that are
    // done.
    for (auto& mark : m_marks)
        if (mark) mark->setVisible(false);
    const int n = static_cast<int>(m_tasks->count());
    // Seven tasks on a five-slot page fill five slots; three tasks fill three and leave slots 3
    // and 4 to the last loop.
    const int shown = n < m_slots ? n : m_slots;
    bool chosen = false;
    for (int i = 0; i < shown; ++i) {
        auto* task = static_cast<Task*>(m_tasks->objectAtIndex(static_cast<unsigned int>(i)));
        if (engine::LabelTTF* label = getSlotLabel(i)) label->setString(task->name);
        // A running task needs no more than its name: it gets no mark and cannot be the first done
        // one.
        if (task->num < task->goal) continue;
        if (engine::Sprite* mark = getSlotMark(i)) mark->setVisible(true);
        // List order decides. With progress 2/5, 3/3 and 1/1, slot 1 is chosen and slot 2 only
        // gets its mark.
        if (chooseFirstDone && !chosen) {
            chosen = true;
            chooseSlot(i);
        }
    }
    // Reached when no task is done or the caller did not ask for a done one. On an empty list this
    // still makes slot A current, but setInfo shows nothing and the loop below then hides the
    // slot.
    if (!chosen) chooseSlot(0);
    // Starts at the task count, so it does nothing when the list is at least as long as the page.
    // It follows the choice above, which may have touched slot A's button.
    for (int i = n; i < m_slots; ++i) {
        if (engine::ControlButton* button = getSlotButton(i)) {
            button->setEnabled(false);
            button->setVisible(false);
        }
        if (engine::LabelTTF* label = getSlotLabel(i)) label->setVisible(false);
    }
}

void UITaskPage::chooseSlot(int i) {
    engine::ControlButton* button = getSlotButton(i);
    // An unbound slot changes nothing: the current button and the details stay as they were.
    if (!button) return;
    button->setEnabled(false);
    // The second test matters when the current slot is chosen again: without it the button just
    // switched off would be switched on. m_current is a plain pointer, kept valid by the reference
    // in m_buttons.
    if (m_current && m_current != button) m_current->setEnabled(true);
    m_current = button;
    setInfo(i);
}

void UITaskPage::setInfo(int i) {
    if (!m_tasks || i < 0 || i >= static_cast<int>(m_tasks->count())) return;
    // A counted reference, so the shown task outlives a replacement of the list.
    m_shown = engine::RefPtr<Task>(static_cast<Task*>(m_tasks->objectAtIndex(static_cast<unsigned int>(i))));
    Task* task = m_shown.get();
    if (m_title) m_title->setString(task->name);
    if (m_content) m_content->setString(task->desc);
    // Called after the plain label is set, so a page can show the same text its own way and hide
    // that label.
    detailsText(task->desc);
    if (m_rewardLabels[0]) m_rewardLabels[0]->setString(number("+%d", task->coins));
    if (m_rewardLabels[1]) m_rewardLabels[1]->setString(number("+%d", task->xp));
    if (m_count) {
        char text[64];
        std::snprintf(text, sizeof text, "%d%s%d", task->num, "/", task->goal);
        m_count->setString(text);
    }
    // Reaching the goal counts as done, the same test as for the marks in fillSlots. 4/5 enables
    // only the gold button, 5/5 only the claim button; each hook runs after its buttons are set.
    if (task->num < task->goal) {
        if (m_complete) m_complete->setEnabled(false);
        if (m_gold) m_gold->setEnabled(true);
        detailsRunning();
    } else {
        if (m_complete) m_complete->setEnabled(true);
        if (m_gold) m_gold->setEnabled(false);
        detailsDone();
    }
    // An absent list, an empty one and a first entry that is not a Reward all give null and take
    // the same path below.
    const Reward* first = task->rewards && task->rewards->count() > 0
                              ? dynamic_cast<const Reward*>(task->rewards->objectAtIndex(0))
                              : nullptr;
    // The third place shows the first listed reward; the first two hold coins and experience.
    engine::Sprite* picture = m_rewardSprites[2].get();
    if (!first) {
        if (picture) picture->setVisible(false);
        if (m_rewardLabels[2]) m_rewardLabels[2]->setString("");
        return;
    }
    if (picture) {
        picture->setVisible(true);
        // Other rewards are put back to scale 1; a furniture picture keeps the scale the sprite
        // has at this point.
        if (first->type != Reward::kFurniture) picture->setScale(1);
        GlobalDrawing::changeSpriteWithPlist(first->icon + ".png", picture);
    }
    // The text comes from the task, not from the reward, yet it appears only when there is a first
    // reward.
    if (m_rewardLabels[2]) m_rewardLabels[2]->setString(task->rewarddesc);
}

void UITaskPage::onButtonAClicked(engine::Ref*, engine::ControlEvent) { chooseSlot(0); }
void UITaskPage::onButtonBClicked(engine::Ref*, engine::ControlEvent) { chooseSlot(1); }
void UITaskPage::onButtonCClicked(engine::Ref*, engine::ControlEvent) { chooseSlot(2); }
void UITaskPage::onButtonDClicked(engine::Ref*, engine::ControlEvent) { chooseSlot(3); }
void UITaskPage::onButtonEClicked(engine::Ref*, engine::ControlEvent) { chooseSlot(4); }

// The flag tells the two finish buttons apart: false claims a done task, true pays gold. m_shown
// may be null here, when no task has been shown.
void UITaskPage::onCompleteBtnClicked(engine::Ref*, engine::ControlEvent) { claimChosen(m_shown.get(), false); }

void UITaskPage::onCompleteWithMoneyBtnClicked(engine::Ref*, engine::ControlEvent) { claimChosen(m_shown.get(), true); }

engine::SEL_CCControlHandler UITaskPage::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) {
    if (target != this) return nullptr;
    using H = engine::SEL_CCControlHandler;
    // A string_view must not be built from a null pointer either.
    const std::string_view name(selectorName ? selectorName : "");
    // A slot's handler only for the slots this page has; the catalogue lists those.
    const std::pair<const char*, H> slotHandlers[kMostSlots] = {
        {"onButtonAClicked", cccontrol_selector(UITaskPage::onButtonAClicked)},
        {"onButtonBClicked", cccontrol_selector(UITaskPage::onButtonBClicked)},
        {"onButtonCClicked", cccontrol_selector(UITaskPage::onButtonCClicked)},
        {"onButtonDClicked", cccontrol_selector(UITaskPage::onButtonDClicked)},
        {"onButtonEClicked", cccontrol_selector(UITaskPage::onButtonEClicked)}};
    H found = nullptr;
    // On a three-slot page "onButtonDClicked" is never compared, so it resolves to null. The names
    // differ, so at most one pass finds a handler and the loop needs no early exit.
    for (int i = 0; i < m_slots; ++i)
        if (H h = resolveHandler<H>(name, {slotHandlers[i]})) found = h;
    H finish = resolveHandler<H>(
        name, {{"onCompleteBtnClicked", cccontrol_selector(UITaskPage::onCompleteBtnClicked)},
               {"onCompleteWithMoneyBtnClicked", cccontrol_selector(UITaskPage::onCompleteWithMoneyBtnClicked)}});
    return found ? found : finish;
}

bool UITaskPage::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    static const char* const kButtons[kMostSlots] = {"m_buttonA", "m_buttonB", "m_buttonC", "m_buttonD", "m_buttonE"};
    static const char* const kLabels[kMostSlots] = {"m_labelA", "m_labelB", "m_labelC", "m_labelD", "m_labelE"};
    static const char* const kMarks[kMostSlots] = {"m_spriteCompleteA", "m_spriteCompleteB", "m_spriteCompleteC",
                                                   "m_spriteCompleteD", "m_spriteCompleteE"};
    static const char* const kRewardSprites[3] = {"m_spriteRewardA", "m_spriteRewardB", "m_spriteRewardC"};
    static const char* const kRewardLabels[3] = {"m_labelRewardA", "m_labelRewardB", "m_labelRewardC"};
    // Rebuilt on each call from this page's own members. With three slots "m_buttonD" has no
    // entry, so the five-name arrays are only read up to m_slots.
    MemberBindings table;
    for (int i = 0; i < m_slots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        table.add(kButtons[i], m_buttons[k]).add(kLabels[i], m_labels[k]).add(kMarks[i], m_marks[k]);
    }
    for (int i = 0; i < 3; ++i)
        table.add(kRewardSprites[i], m_rewardSprites[i]).add(kRewardLabels[i], m_rewardLabels[i]);
    table.add("m_labelTitle", m_title)
        .add("m_labelContent", m_content)
        .add("m_countLabel", m_count)
        .add("m_completeBtn", m_complete)
        .add("m_pCompleteBtnWithGold", m_gold);
    // Has to come before the lookup, or the names a derived page adds would not be found.
    addMembers(table);
    return BIND_MEMBERS(table, memberName, node);
}
