// The return-to-game page: the reward items and the claim.
#include "events/EventContentReturnToGame.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/ClaimButtonLook.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "events/OldPlayerReturn.h"
#include "shell/hub/GlobalDrawing.h"

// Fills the return-to-game page from an OldPlayerReturn record and sends its claim. The layout's
// names are tied to members in bindings and to the click handler in onResolveCCBCCControlSelector.
// initView then puts the reward lines into the item slots, sets the button by the record's status
// and keeps the record's id in m_id. A click passes that id to EventLogic, so initView has to have
// run with a record before the claim names the right event.
EventContentReturnToGame* EventContentReturnToGame::create() {
    return engine::createAutoreleased<EventContentReturnToGame>();
}

void EventContentReturnToGame::initView(EventTitle* title) {
    auto* info = title ? dynamic_cast<OldPlayerReturn*>(title->info.get()) : nullptr;
    for (int i = 1; i <= kItems; ++i) {
        engine::Sprite* item = getItem(i);
        if (!item) continue;
        // Slots count from 1 and lines from 0: with two lines, items 1 and 2 show reward[0] and
        // reward[1] while items 3 and 4 are hidden. A fifth line would have no slot.
        const bool shown = info && static_cast<std::size_t>(i) <= info->reward.size();
        item->setVisible(shown);
        if (!shown) continue;
        const ActivityReward& line = *info->reward[i - 1];
        GlobalDrawing::changeSpriteWithPlist(line.picture + ".png",
                                             dynamic_cast<engine::Sprite*>(item->getChildByTag(1)));
        if (auto* name = dynamic_cast<engine::LabelTTF*>(item->getChildByTag(2))) name->setString(line.name);
        if (auto* count = dynamic_cast<engine::LabelTTF*>(item->getChildByTag(3)))
            count->setString("x" + std::to_string(line.num));
    }
    if (!m_getReward) return;
    if (!info) {
        m_getReward->setVisible(false);
        return;
    }
    m_id = info->id;
    switch (info->status) {
        case 0: m_getReward->setEnabled(false); break;
        case 1: m_getReward->setEnabled(true); break;
        case 2: ClaimButtonLook::claimed(m_getReward.get()); break;
        // A status outside 0 to 2 leaves the button as it was.
        default: break;
    }
}

void EventContentReturnToGame::on_btn_GetReward(engine::Ref*, engine::ControlEvent) {
    // The look changes before the request goes out, without waiting for the reply.
    ClaimButtonLook::claimed(m_getReward.get());
    EventLogic::create()->getActivityReward(m_id);
}

engine::SEL_CCControlHandler EventContentReturnToGame::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_GetReward", cccontrol_selector(EventContentReturnToGame::on_btn_GetReward)}});
}

MemberBindings& EventContentReturnToGame::bindings(MemberBindings& table) {
    return table.add("img_Item1", m_items[0])
        .add("img_Item2", m_items[1])
        .add("img_Item3", m_items[2])
        .add("img_Item4", m_items[3])
        .add("btn_GetReward", m_getReward);
}
