// The part every event page shares.
#include "events/EventPage.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "events/EventTitle.h"

// Takes over an event's title and shows its period and description, then calls the derived page's
// initInfo to fill the rest from m_title. Binding adds the page's own members to the three shared
// ones.
void EventPage::setEventInfo(EventTitle* title) {
    m_title = title;
    if (!title) return;
    if (m_time) m_time->setString(title->period);
    if (m_introduce) m_introduce->setString(title->describe);
    initInfo();
}

float EventPage::pageHeight() const {
    // A page 600 high with its body at y 200 gives 800; without a body it stays 600.
    return getContentSize().height + (m_content ? m_content->getPosition().y : 0.0f);
}

bool EventPage::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    MemberBindings table;
    table.add("lay_Content", m_content).add("lab_EventTime", m_time).add("lab_EventIntroduce", m_introduce);
    return BIND_MEMBERS(bindings(table), memberName, node);
}
