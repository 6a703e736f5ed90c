// The heart reward page: activity marks, today's points and the five rewards.
#include "events/EventActionHeartReward.h"

#include <string>

#include "data/PlayerLogic.h"
#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/Active.h"
#include "events/ClaimButtonLook.h"
#include "events/EventTitle.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Adds up today's points from fifteen activity values and sets five reward buttons by comparing
// the total with each threshold. The record travels from the event title through setActive, which
// must go over the marks before the buttons, because the buttons are judged by the finished total.
// The total stays in m_heart for the click handler, which tests it again before claiming. Reward
// rows carry their threshold in the tag, as 100 plus the points needed.
constexpr int kPoints[] = {10, 5, 10, 5, 5, 10, 15, 5, 5, 10, 10, 5, 5, 5, 10};
constexpr int kRewardButtonTag = 3;

// Has no range check, so the caller must keep activity within 1 to 15.
int valueOf(const Active& a, int activity) {
    const int values[] = {a.k1, a.k2,  a.k3,  a.k4,  a.k5,  a.k6,  a.k7, a.k8,
                          a.k9, a.k10, a.k11, a.k12, a.k13, a.k14, a.k15};
    return values[activity - 1];
}

// Has no range check either; reward must be 1 to 5.
int stateOf(const Active& a, int reward) {
    const int states[] = {a.t1, a.t2, a.t3, a.t4, a.t5};
    return states[reward - 1];
}

}  // namespace

EventActionHeartReward* EventActionHeartReward::create() {
    return engine::createAutoreleased<EventActionHeartReward>();
}

// Activity 7 reads kPoints[6], which is 15. All fifteen add up to 115, so the top reward at 100
// can be reached with up to 15 points missing.
int EventActionHeartReward::pointsOf(int activity) {
    return activity >= 1 && activity <= 15 ? kPoints[activity - 1] : 0;
}

// An info of another type casts to null, which setActive treats as having no record.
void EventActionHeartReward::initInfo() { setActive(dynamic_cast<const Active*>(m_title->info.get())); }

void EventActionHeartReward::setActive(const Active* record) {
    // Starting from zero keeps a second filling from adding to the earlier total.
    m_heart = 0;
    for (int i = 1; i <= 15; ++i) {
        auto* mark = m_options ? dynamic_cast<engine::Sprite*>(m_options->getChildByTag(i)) : nullptr;
        if (!mark) continue;  // a missing mark adds no points
        // Reset first, so a mark chosen for an earlier record does not linger.
        GlobalDrawing::changeSpriteWithPlist("img_Radio_Normal.png", mark);
        if (record && valueOf(*record, i) == -1) {
            m_heart += pointsOf(i);
            GlobalDrawing::changeSpriteWithPlist("img_Radio_Choose.png", mark);
        }
    }
    if (m_todayHeart) m_todayHeart->setString(std::to_string(m_heart));
    for (int j = 1; j <= 5; ++j) {
        // For reward 3 the row tag is 160 and the threshold 60; both follow from 20 * j.
        engine::Node* row = m_content ? m_content->getChildByTag(100 + 20 * j) : nullptr;
        auto* button = row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(kRewardButtonTag)) : nullptr;
        if (!button) continue;
        // Without a record there is nothing to claim.
        row->setVisible(record != nullptr);
        if (!record) continue;
        const int state = stateOf(*record, j);
        button->setEnabled(true);
        // State 1 means claimed and outweighs the total. With 45 points, reward 2 (40) is
        // claimable unless its state is 1, while an unclaimed reward 3 (60) is pending.
        if (m_heart >= 20 * j && state != 1)
            ClaimButtonLook::claimable(button, this, cccontrol_selector(EventActionHeartReward::on_button_click));
        else if (state == 1) ClaimButtonLook::claimed(button);
        else
            ClaimButtonLook::pending(button, engine::kControlStateNormal, true, this,
                                     cccontrol_selector(EventActionHeartReward::on_button_click));
    }
}

void EventActionHeartReward::on_button_click(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !button->getParent()) return;
    const int threshold = button->getParent()->getTag() - 100;
    // Pending buttons stay enabled and share this handler, so a press that comes too early is
    // answered with the points missing: 45 points on row 160 gives 60 - 45 = 15.
    if (m_heart < threshold) {
        GlobalWindows::showMsgBox("还需要" + std::to_string(threshold - m_heart) + "点心动值可以领取该奖励");
        return;
    }
    // The request takes the threshold, 20 to 100, not the reward's number.
    PlayerLogic::create()->takeActive(threshold);
    ClaimButtonLook::claimed(button);
}

MemberBindings& EventActionHeartReward::bindings(MemberBindings& table) {
    return table.add("lay_OptionArea", m_options).add("lab_TodayHeart", m_todayHeart);
}
