// The total page of the sign-in window: cumulative reward cells and their claim buttons.
#include "events/LoginRewardTotalWin.h"

#include <string>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/ActivityLogic.h"
#include "events/SigninInfo.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// Fills a fixed set of cells from the cumulative rewards of a sign-in record and turns a tap on a
// cell's button into a claim request. The layout's "lay_Content" has to be bound through
// onAssignCCBMemberVariable before setTotalInfo runs, or that call only stores the record. A
// cell's tag minus one is its index in cumulativeRewards, both when filling and when claiming, so
// the tags and the list order are what ties a button to its reward.
LoginRewardTotalWin* LoginRewardTotalWin::create() { return engine::createAutoreleased<LoginRewardTotalWin>(); }

bool LoginRewardTotalWin::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("lay_Content", m_content), memberName, node);
}

void LoginRewardTotalWin::setTotalInfo(SigninInfo* info) {
    // Stored before the check: a null record leaves the cells as they look now, but later taps
    // then claim nothing.
    m_info = info;
    if (!info || !m_content) return;
    for (int i = 1; i <= kCells; ++i) {
        engine::Node* cell = m_content->getChildByTag(i);
        if (!cell) continue;
        const std::size_t index = static_cast<std::size_t>(i - 1);
        // Also guards the list access below. With 3 rewards, cell 4 has index 3, 3 < 3 fails and
        // the cell is hidden and skipped.
        cell->setVisible(index < info->cumulativeRewards.size());
        if (!cell->isVisible()) continue;
        const TotalSigninReward* reward = info->cumulativeRewards[index].get();
        for (int j = 1; j <= kSlots; ++j) {
            engine::Node* slot = cell->getChildByTag(j);
            if (!slot) continue;
            const std::size_t line = static_cast<std::size_t>(j - 1);
            // A reward with two lines hides slot 3; a line past kSlots has no slot and is not
            // shown.
            slot->setVisible(line < reward->rewards.size());
            if (!slot->isVisible()) continue;
            GlobalDrawing::changeSpriteWithPlist(reward->rewards[line]->picture + ".png",
                                                 dynamic_cast<engine::Sprite*>(slot->getChildByTag(kPictureTag)));
            if (auto* count = dynamic_cast<engine::LabelTTF*>(slot->getChildByTag(kCountTag)))
                count->setString("x " + std::to_string(reward->rewards[line]->num));
        }
        auto* button = dynamic_cast<engine::ControlButton*>(cell->getChildByTag(kButtonTag));
        if (!button) continue;
        switch (reward->state) {
            case TotalSigninReward::kClaimable:
                button->setEnabled(true);
                GlobalDrawing::changeButtonWithPlist("btn_Get_Reward_1.png", button, engine::kControlStateNormal);
                // A refill reaches the same button again, so the earlier registration is taken off
                // first; one tap should send one claim.
                button->removeTargetWithActionForControlEvents(
                    this, cccontrol_selector(LoginRewardTotalWin::on_btn_GetIt), engine::kControlEventTouchUpInside);
                button->addTargetWithActionForControlEvents(this, cccontrol_selector(LoginRewardTotalWin::on_btn_GetIt),
                                                            engine::kControlEventTouchUpInside);
                break;
            case TotalSigninReward::kClaimed:
                // The picture is set for the disabled state because that is the one a disabled
                // button shows.
                button->setEnabled(false);
                GlobalDrawing::changeButtonWithPlist("btn_Has_Get_Reward_2.png", button, engine::kControlStateDisabled);
                break;
            case TotalSigninReward::kLocked:
                button->setEnabled(false);
                GlobalDrawing::changeButtonWithPlist("btn_Get_Reward_2.png", button, engine::kControlStateDisabled);
                break;
            // Another state leaves the button as it was, including its enabled flag.
            default: break;
        }
    }
}

void LoginRewardTotalWin::on_btn_GetIt(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* cell = button ? button->getParent() : nullptr;
    if (!cell || !m_info) return;
    const int tag = cell->getTag();
    // Tag 2 claims index 1. Tag 0 must be refused here, since 0 - 1 cast to size_t would index far
    // past the end.
    if (tag < 1 || static_cast<std::size_t>(tag) > m_info->cumulativeRewards.size()) return;
    ActivityLogic::create()->getCumulativeReward(m_info->cumulativeRewards[static_cast<std::size_t>(tag - 1)]->dayCode);
}
