// The star gift page: the two cards, the reward line and the claim.
#include "events/EventActionStar.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/ClaimButtonLook.h"
#include "events/EventLogic.h"
#include "events/EventStarCards.h"
#include "events/EventTitle.h"
#include "events/StarGiftInfo.h"
#include "shell/hub/GlobalDrawing.h"

// Fills a page with two cards, one reward line and a claim button from the record its title
// carries. initInfo reads the record once and keeps its id in m_id, which the button handler later
// sends to EventLogic. The record's status picks the look of the button, and a tap moves it to the
// claimed look.
EventActionStar* EventActionStar::create() { return engine::createAutoreleased<EventActionStar>(); }

void EventActionStar::initInfo() {
    // The cast gives null both when there is no record and when it is of another type; both cases
    // take the early return below.
    auto* info = dynamic_cast<StarGiftInfo*>(m_title->info.get());
    EventStarCards::placeUnderTitle(m_rewardArea.get(), m_titleArea.get());
    if (m_rewardArea) m_rewardArea->setVisible(info != nullptr);
    if (!info) {
        // Hiding the button here keeps a tap from sending an m_id that no record has set.
        if (m_getReward) m_getReward->setVisible(false);
        return;
    }
    m_id = info->id;
    EventStarCards::show(m_place1.get(), info->card1.get(), kCardScale);
    EventStarCards::show(m_place2.get(), info->card2.get(), kCardScale);
    // The reward row shows the first line; a record without one hides it.
    const ActivityReward* line = info->reward.empty() ? nullptr : info->reward.front().get();
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_itemIcon.get()), static_cast<engine::Node*>(m_itemName.get()),
          static_cast<engine::Node*>(m_itemCount.get())})
        if (part) part->setVisible(line != nullptr);
    // With picture "gem", name "Gem" and num 3, the row shows gem.png, "Gem" and "x3".
    if (line) {
        GlobalDrawing::changeSpriteWithPlist(line->picture + ".png", m_itemIcon.get());
        if (m_itemName) m_itemName->setString(line->name);
        if (m_itemCount) m_itemCount->setString("x" + std::to_string(line->num));
    }
    if (m_state1) {
        // The order of 2 draws the mark above siblings of a lower order, whether or not it is
        // visible.
        m_state1->setZOrder(2);
        m_state1->setVisible(info->isExist1);
    }
    if (m_state2) {
        m_state2->setZOrder(2);
        m_state2->setVisible(info->isExist2);
    }
    if (!m_getReward) return;
    // Status 1 can be claimed, 2 has been claimed and 0 is still pending; another value leaves the
    // button as it was.
    switch (info->status) {
        case 1:
            m_getReward->setEnabled(true);
            GlobalDrawing::changeButtonWithPlist(ClaimButtonLook::kClaimable, m_getReward.get(),
                                                 engine::kControlStateNormal);
            // The pressed picture is the pending one, so a claimable button changes its look while
            // held.
            GlobalDrawing::changeButtonWithPlist(ClaimButtonLook::kPending, m_getReward.get(),
                                                 engine::kControlStateHighlighted);
            break;
        case 2: ClaimButtonLook::claimed(m_getReward.get()); break;
        case 0: ClaimButtonLook::pending(m_getReward.get(), engine::kControlStateDisabled, false); break;
        default: break;
    }
}

void EventActionStar::on_btn_GetReward(engine::Ref*, engine::ControlEvent) {
    EventLogic::create()->getActivityReward(m_id);
    // The look changes at once, without waiting for an answer. This handler does not write the
    // record's status, which is what initInfo goes by when it fills the page again.
    ClaimButtonLook::claimed(m_getReward.get());
}

engine::SEL_CCControlHandler EventActionStar::onResolveCCBCCControlSelector(engine::Ref*, const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_GetReward", cccontrol_selector(EventActionStar::on_btn_GetReward)}});
}

MemberBindings& EventActionStar::bindings(MemberBindings& table) {
    return table.add("lay_EventTitle", m_titleArea)
        .add("lay_Reward", m_rewardArea)
        .add("lay_StarCard_1", m_place1)
        .add("lay_StarCard_2", m_place2)
        .add("img_State_1", m_state1)
        .add("img_State_2", m_state2)
        .add("img_Item_Icon", m_itemIcon)
        .add("lab_Item_Name", m_itemName)
        .add("lab_Item_Count", m_itemCount)
        .add("btn_GetReward", m_getReward);
}
