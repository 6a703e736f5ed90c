// The invite page: three rows and the states the server sends back after a claim.
#include "events/EventContentHighInviteLayer.h"

#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "events/ContentHighInvite.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"

namespace {

// Shows up to three rewards and keeps each claim button in step with states that arrive later.
// initInfo stores the list in m_records and wires one handler to each row; a tap ends in claim,
// which sends the id of the entry at that position. The reply comes as a kHighInviteUpdate post,
// and updataButton then disables the buttons and marks the stored records. Rows count from 1 and
// list entries from 0, so row k always pairs with entry k - 1.
constexpr int kTextTag = 2;
constexpr int kButtonTag = 3;

engine::ControlButton* buttonOf(engine::Node* row) {
    return row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(kButtonTag)) : nullptr;
}

// Null covers a missing list, an index outside it and an entry of another type. The sign is tested
// before the cast, since -1 as unsigned would be a huge index.
ContentHighInvite* entryAt(const engine::Array* list, int index) {
    return list && index >= 0 && static_cast<unsigned>(index) < list->count()
               ? dynamic_cast<ContentHighInvite*>(list->objectAtIndex(static_cast<unsigned>(index)))
               : nullptr;
}

}  // namespace

EventContentHighInviteLayer* EventContentHighInviteLayer::create() {
    return engine::createAutoreleased<EventContentHighInviteLayer>();
}

void EventContentHighInviteLayer::onEnter() {
    EventPage::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, EventLogic::kHighInviteUpdate, [this](engine::Ref* o) { updataButton(dynamic_cast<engine::Array*>(o)); });
}

void EventContentHighInviteLayer::onExit() {
    // Pairs with onEnter: without it, entering again would add another observer, and a post could
    // reach a page that has left the scene.
    engine::NotificationCenter::getInstance()->removeObserver(this, EventLogic::kHighInviteUpdate);
    EventPage::onExit();
}

// The empty body keeps the base class's handling of a lifted touch from running on this page.
void EventContentHighInviteLayer::ccTouchEnded(engine::Touch*, engine::Event*) {}

engine::Layer* EventContentHighInviteLayer::getRow(int k) const {
    return k >= 1 && k <= kRows ? m_rows[k - 1].get() : nullptr;
}

void EventContentHighInviteLayer::initInfo(EventTitle* title) {
    // The page holds its own reference, so claims and updates still find the list if the title's
    // info is replaced.
    m_records = title ? dynamic_cast<engine::Array*>(title->info.get()) : nullptr;
    const engine::SEL_CCControlHandler handlers[kRows] = {
        cccontrol_selector(EventContentHighInviteLayer::on_btn_GetReward_1_Click),
        cccontrol_selector(EventContentHighInviteLayer::on_btn_GetReward_2_Click),
        cccontrol_selector(EventContentHighInviteLayer::on_btn_GetReward_3_Click)};
    for (int k = 1; k <= kRows; ++k) {
        engine::Layer* row = getRow(k);
        if (!row) continue;
        const ContentHighInvite* entry = entryAt(m_records.get(), k - 1);
        row->setVisible(entry != nullptr);  // a shorter list hides the rows left over
        if (!entry) continue;
        if (auto* text = dynamic_cast<engine::LabelTTF*>(row->getChildByTag(kTextTag)))
            text->setString(entry->describe);
        engine::ControlButton* button = buttonOf(row);
        if (!button) continue;
        // Removing first keeps a single registration when the page is filled again; two would send
        // the claim twice for one tap.
        button->removeTargetWithActionForControlEvents(this, handlers[k - 1], engine::kControlEventTouchUpInside);
        button->addTargetWithActionForControlEvents(this, handlers[k - 1], engine::kControlEventTouchUpInside);
        if (entry->status == ContentHighInvite::kClaimed) button->setEnabled(false);
    }
}

// States are matched to rows by position, not by id. With states 2, 1, 2 the buttons of rows 1 and
// 3 are disabled and row 2 stays as it is; a null or shorter list skips the rows it does not
// cover.
void EventContentHighInviteLayer::updataButton(engine::Array* states) {
    for (int k = 1; k <= kRows; ++k) {
        const ContentHighInvite* state = entryAt(states, k - 1);
        if (!state || state->status != ContentHighInvite::kClaimed) continue;
        if (engine::ControlButton* button = buttonOf(getRow(k))) button->setEnabled(false);
        // Stored in the record as well, so a later initInfo with the same list disables the button
        // again.
        if (ContentHighInvite* record = entryAt(m_records.get(), k - 1)) record->status = ContentHighInvite::kClaimed;
    }
}

void EventContentHighInviteLayer::claim(int k) {
    if (const ContentHighInvite* entry = entryAt(m_records.get(), k - 1))
        EventLogic::create()->getActivityReward(entry->id);
}

// Each row has a handler of its own because the row number is fixed in the call, not worked out
// from the sender.
void EventContentHighInviteLayer::on_btn_GetReward_1_Click(engine::Ref*, engine::ControlEvent) { claim(1); }
void EventContentHighInviteLayer::on_btn_GetReward_2_Click(engine::Ref*, engine::ControlEvent) { claim(2); }
void EventContentHighInviteLayer::on_btn_GetReward_3_Click(engine::Ref*, engine::ControlEvent) { claim(3); }

MemberBindings& EventContentHighInviteLayer::bindings(MemberBindings& table) {
    return table.add("lay_Reward_1", m_rows[0]).add("lay_Reward_2", m_rows[1]).add("lay_Reward_3", m_rows[2]);
}
