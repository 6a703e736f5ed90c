// One event of the older events window's list.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

class EventTitle;

// Read from "cell_EventCommonButton.ccbi" (layout class "CellEventCommonButtonLayer"). A tap (not a drag of
// the list) selects its event: its highlight shows, its button is disabled, every other cell is released,
// and the events service is asked for the event's details.
class EventActionMenuCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_EventCommonButton.ccbi";
    static constexpr const char* kClassName = "CellEventCommonButtonLayer";

    static EventActionMenuCell* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Shows the title's name on the button, the highlight hidden.
    void setEvent(EventTitle* title);
    void on_btn_EventButton(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getHighlight() const { return m_choose.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }

private:
    engine::RefPtr<engine::Sprite> m_choose;
    engine::RefPtr<engine::ControlButton> m_button;
    engine::RefPtr<EventTitle> m_title;
};

class EventActionMenuCellLoader
    : public engine::ClassLoader<EventActionMenuCellLoader, EventActionMenuCell, engine::LayerLoader> {};
