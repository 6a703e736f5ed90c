// The thanks page: a row per reward.
#include "events/EventActionTheThanksFromTovi.h"

#include "engine/core/Array.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "events/ClaimButtonLook.h"
#include "events/EventLogic.h"
#include "events/EventRewardRows.h"
#include "events/EventTitle.h"
#include "events/ThanksFromToViInfo.h"

namespace {

// Shows a list of rewards, one to a row, each claimed with its own button. initInfo passes the
// list, a status reader, a text writer and the button handler to EventRewardRows, and
// on_button_click uses entryOf to get from the tapped button to its reward. The rows sit in
// m_content, which the base class supplies.
const engine::Array* entriesOf(const EventTitle* title) {
    return title ? dynamic_cast<const engine::Array*>(title->info.get()) : nullptr;
}

}  // namespace

EventActionTheThanksFromTovi* EventActionTheThanksFromTovi::create() {
    return engine::createAutoreleased<EventActionTheThanksFromTovi>();
}

void EventActionTheThanksFromTovi::initInfo() {
    EventRewardRows::fill(
        m_content.get(), kRows, entriesOf(m_title),
        [](engine::Ref* entry) {
            auto* reward = dynamic_cast<ThanksFromToViInfo*>(entry);
            return reward ? reward->status : -1;
        },
        [](engine::Node* row, engine::Ref* entry) {
            auto* reward = dynamic_cast<ThanksFromToViInfo*>(entry);
            // A failed cast and a missing label both end in null here, so either one leaves the
            // row's text untouched.
            if (auto* text = reward ? dynamic_cast<engine::LabelTTF*>(row->getChildByTag(2)) : nullptr)
                text->setString(reward->reward);
        },
        this, cccontrol_selector(EventActionTheThanksFromTovi::on_button_click));
}

void EventActionTheThanksFromTovi::on_button_click(engine::Ref* sender, engine::ControlEvent) {
    auto* reward = dynamic_cast<ThanksFromToViInfo*>(EventRewardRows::entryOf(sender, entriesOf(m_title)));
    if (!reward) return;
    EventLogic::create()->getActivityReward(reward->id);
    // The tapped button takes the claimed look as soon as the request is made, without waiting for
    // a reply.
    ClaimButtonLook::claimed(dynamic_cast<engine::ControlButton*>(sender));
}
