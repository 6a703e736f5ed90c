// The carnival page: the day's task rows and the day's reward.
#include "events/EventActionCarnival.h"

#include <string>

#include "data/ConfigLogic.h"
#include "data/Event7Config.h"
#include "engine/core/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "events/ClaimButtonLook.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "net/ReplyValues.h"
#include "shell/hub/Global.h"

namespace {

// Fills the carnival page from two sources: the task texts come from a config row fetched in init,
// and the button states from the dictionary in the event title's info. The config row has to be
// there before initInfo runs, since the page is left unfilled without it. One click handler serves
// all four buttons and tells them apart by the tag of the row they sit in, so the numbers 1 to 4
// are row tags, state keys and request numbers alike.
constexpr int kTextTag = 1;
constexpr int kButtonTag = 3;
constexpr int kRewardRowTag = 4;

// Steps from frame to row to button by tag and gives null as soon as one is missing or the child
// is not a control button, so callers need a single check.
engine::ControlButton* buttonOf(engine::Node* frame, int rowTag) {
    engine::Node* row = frame ? frame->getChildByTag(rowTag) : nullptr;
    return row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(kButtonTag)) : nullptr;
}

}  // namespace

EventActionCarnival* EventActionCarnival::create() { return engine::createAutoreleased<EventActionCarnival>(); }

bool EventActionCarnival::init() {
    if (!EventPage::init()) return false;
    m_row = ConfigLogic::create()->getEvent7Config();
    return true;
}

void EventActionCarnival::initInfo() {
    if (!m_row) return;
    if (m_day) m_day->setString("第" + std::to_string(Global::instance()->loginDays) + "天");
    const auto* states = dynamic_cast<const engine::Dictionary*>(m_title->info.get());
    const std::string* texts[] = {&m_row->taskdesc1, &m_row->taskdesc2, &m_row->taskdesc3};
    const engine::SEL_CCControlHandler claim = cccontrol_selector(EventActionCarnival::on_button_click);
    for (int i = 1; i <= 3; ++i) {
        engine::Node* row = m_tasks ? m_tasks->getChildByTag(i) : nullptr;
        if (!row) continue;
        // Row tags count from 1 and the array from 0, so row 2 shows texts[1], which is taskdesc2.
        if (auto* text = dynamic_cast<engine::LabelTTF*>(row->getChildByTag(kTextTag))) text->setString(*texts[i - 1]);
        engine::ControlButton* button = buttonOf(m_tasks.get(), i);
        // A state missing from the reply must not be taken for 0, which would show the row as
        // pending; the button then stays as it is.
        if (!button || !ReplyValues::has(states, std::to_string(i))) continue;
        switch (ReplyValues::integer(states, std::to_string(i))) {
            case 1: ClaimButtonLook::claimable(button, this, claim); break;
            case 2: ClaimButtonLook::claimed(button); break;
            case 0: ClaimButtonLook::pending(button, engine::kControlStateNormal, false); break;
            default: break;
        }
    }
    engine::ControlButton* button = buttonOf(m_reward.get(), kRewardRowTag);
    if (!button || !ReplyValues::has(states, "4")) return;
    switch (ReplyValues::integer(states, "4")) {
        case 1: ClaimButtonLook::claimable(button, this, claim); break;
        case 2: ClaimButtonLook::claimed(button); break;
        case 0: ClaimButtonLook::pending(button, engine::kControlStateDisabled, false); break;
        default: break;
    }
}

void EventActionCarnival::on_button_click(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !button->getParent()) return;
    // The row's tag is the number sent: 1 to 3 for a task, 4 for the day's reward.
    EventLogic::create()->takeEvent7(button->getParent()->getTag());
    // Disabled straight after the call rather than on a reply, so the same claim is not sent
    // twice.
    ClaimButtonLook::claimed(button);
}

MemberBindings& EventActionCarnival::bindings(MemberBindings& table) {
    return table.add("lay_EventTitle", m_titleArea)
        .add("lab_NowDay", m_day)
        .add("lay_Frame1", m_tasks)
        .add("lay_Frame2", m_reward);
}
