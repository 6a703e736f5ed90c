// The super collect page: a row per task.
#include "events/EventActionSuperCollect.h"

#include <string>

#include "engine/core/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "events/ClaimButtonLook.h"
#include "events/EventLogic.h"
#include "events/EventRewardRows.h"
#include "events/EventTitle.h"
#include "events/SuperCollectInfo.h"

namespace {

// Shows a list of tasks with their progress and lets each be claimed from its own row.
// EventRewardRows does the row work: initInfo hands it the list, one function that reads an
// entry's status and one that writes its texts, plus the handler for the buttons. On a tap,
// entryOf leads from the button back to the entry, whose id goes to EventLogic.
const engine::Array* entriesOf(const EventTitle* title) {
    return title ? dynamic_cast<const engine::Array*>(title->info.get()) : nullptr;
}

}  // namespace

EventActionSuperCollect* EventActionSuperCollect::create() {
    return engine::createAutoreleased<EventActionSuperCollect>();
}

void EventActionSuperCollect::initInfo() {
    EventRewardRows::fill(
        m_rewardArea.get(), kRows, entriesOf(m_title),
        [](engine::Ref* entry) {
            // An entry of another type reports -1 instead of a status of its own.
            auto* task = dynamic_cast<SuperCollectInfo*>(entry);
            return task ? task->status : -1;
        },
        [](engine::Node* row, engine::Ref* entry) {
            auto* task = dynamic_cast<SuperCollectInfo*>(entry);
            if (!task) return;
            // A task described as "Stars" with currNum 3 and num 10 reads "Stars[3/10]".
            if (auto* text = dynamic_cast<engine::LabelTTF*>(row->getChildByTag(1)))
                text->setString(task->describe + "[" + std::to_string(task->currNum) + "/" + std::to_string(task->num) +
                                "]");
            if (auto* reward = dynamic_cast<engine::LabelTTF*>(row->getChildByTag(2))) reward->setString(task->reward);
        },
        this, cccontrol_selector(EventActionSuperCollect::on_button_click));
}

void EventActionSuperCollect::on_button_click(engine::Ref* sender, engine::ControlEvent) {
    // The lookup must use the same list the rows were filled from, or the button would lead to
    // another task's id.
    auto* task = dynamic_cast<SuperCollectInfo*>(EventRewardRows::entryOf(sender, entriesOf(m_title)));
    if (!task) return;
    EventLogic::create()->getActivityReward(task->id);
    ClaimButtonLook::claimed(dynamic_cast<engine::ControlButton*>(sender));
}

MemberBindings& EventActionSuperCollect::bindings(MemberBindings& table) {
    return table.add("lay_EventTitle", m_titleArea).add("lay_Reward", m_rewardArea);
}
