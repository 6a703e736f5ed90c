// The luxury reward page: a button per luxury milestone.
#include "events/EventActionLuxuryReward.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "events/ClaimButtonLook.h"
#include "events/EventLogic.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Compares the own player's luxury with eight rising milestones and gives each row's button the
// claimable, claimed or pending look. Whether a milestone was taken is asked of the events service
// row by row. Pending buttons share the claim handler, so a press either claims the reward or
// tells how much is missing. The row tags 1 to 8 pick the milestone both when filling and when
// clicking.
constexpr int kThresholds[] = {500, 1000, 5000, 10000, 30000, 50000, 80000, 120000};
constexpr int kRewardButtonTag = 3;

// Read afresh on each call, so a click is judged by the present value, which may differ from the
// one on the label.
int luxury() { return GlobalPlayers::get()->ownPlayer.res.degree; }

}  // namespace

EventActionLuxuryReward* EventActionLuxuryReward::create() {
    return engine::createAutoreleased<EventActionLuxuryReward>();
}

// Row 3 gives 5000. The 0 for an unknown row tells the click handler to stop.
int EventActionLuxuryReward::thresholdOf(int row) { return row >= 1 && row <= 8 ? kThresholds[row - 1] : 0; }

void EventActionLuxuryReward::initInfo() {
    EventLogic* events = EventLogic::create();
    for (int tag = 1; tag <= 8; ++tag) {
        engine::Node* row = m_content ? m_content->getChildByTag(tag) : nullptr;
        auto* button = row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(kRewardButtonTag)) : nullptr;
        if (!button) continue;
        button->setEnabled(true);
        const int threshold = thresholdOf(tag);
        // Asked by milestone value, the same number takeEvent8 is given, not by row.
        const bool taken = events->checkEvent8Take(threshold);
        // A taken milestone fails this test and shows as claimed, even if luxury now lies below
        // it.
        if (luxury() >= threshold && !taken)
            ClaimButtonLook::claimable(button, this, cccontrol_selector(EventActionLuxuryReward::on_button_click));
        else if (taken) ClaimButtonLook::claimed(button);
        else
            ClaimButtonLook::pending(button, engine::kControlStateNormal, true, this,
                                     cccontrol_selector(EventActionLuxuryReward::on_button_click));
    }
    if (m_luxury) m_luxury->setString(std::to_string(luxury()));
}

void EventActionLuxuryReward::on_button_click(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !button->getParent()) return;
    const int threshold = thresholdOf(button->getParent()->getTag());
    // A milestone of 0 would pass the test below for any luxury from zero up, so an unknown row
    // has to leave here.
    if (threshold == 0) return;
    if (luxury() >= threshold) {
        EventLogic::create()->takeEvent8(threshold);
        ClaimButtonLook::claimed(button);
        return;
    }
    // With a luxury of 4200 on row 3 the message says 5000 - 4200 = 800.
    GlobalWindows::showMsgBox("还需要" + std::to_string(threshold - luxury()) + "点心动值可以领取该奖励");
}

MemberBindings& EventActionLuxuryReward::bindings(MemberBindings& table) { return table.add("lab_Luxirous", m_luxury); }
