// One event of the events window's list and its selection.
#include "events/EventActionMenuCell.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/MemberBindings.h"

// Keeps one event of a list selected without any shared record of which one it is. A layout loader
// binds the highlight and button by name, then setEvent puts the title's name on the button. A tap
// makes the cell walk its parent's children, release every sibling cell, mark itself and ask
// EventLogic for the details of its title.
EventActionMenuCell* EventActionMenuCell::create() { return engine::createAutoreleased<EventActionMenuCell>(); }

void EventActionMenuCell::setEvent(EventTitle* title) {
    m_title = title;
    if (m_button && title) m_button->setTitleForState(title->name, engine::kControlStateNormal);
    if (m_choose) m_choose->setVisible(false);
}

void EventActionMenuCell::on_btn_EventButton(engine::Ref*, engine::ControlEvent event) {
    if (!GlobalDrawing::isButtonClick(this, static_cast<int>(event))) return;
    // The loop reaches this cell too, so it must run before the two lines that mark it; the other
    // way round the tapped cell would lose its own highlight.
    if (engine::Node* list = getParent())
        for (engine::Node* child : list->getChildren())
            if (auto* cell = dynamic_cast<EventActionMenuCell*>(child)) {
                if (cell->m_choose) cell->m_choose->setVisible(false);
                if (cell->m_button) cell->m_button->setEnabled(true);
            }
    if (m_choose) m_choose->setVisible(true);
    // Disabled, the button takes no further taps, so the chosen event is not requested again until
    // another cell's tap enables it.
    if (m_button) m_button->setEnabled(false);
    if (m_title) EventLogic::create()->takeEventInfo(m_title->countValue);
}

engine::SEL_CCControlHandler EventActionMenuCell::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                const char* selectorName) {
    return resolveHandler<engine::SEL_CCControlHandler>(
        selectorName, {{"on_btn_EventButton", cccontrol_selector(EventActionMenuCell::on_btn_EventButton)}});
}

bool EventActionMenuCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (target != this) return false;
    return BIND_MEMBERS(MemberBindings().add("img_MenuChooseLong", m_choose).add("btn_EventButton", m_button),
                        memberName, node);
}
