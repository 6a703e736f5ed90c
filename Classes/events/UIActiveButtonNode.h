// One event's button in the event list window.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/SharedNotifications.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class Active;
class EventCf;

// Read from "huodong_anniu.ccbi" (layout class "UIActiveButtonNode") into the list. Choosing it shows
// its event in the window's content area: event 1 the activity points (after "getActive"), events 2 to 7
// the description panel.
class UIActiveButtonNode : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong_anniu.ccbi";
    static constexpr const char* kClassName = "UIActiveButtonNode";
    // Posted by the player logic with the Active record of a "getActive" reply.
    static constexpr const char* kActivePost = SharedNotifications::kGetActive;

    ~UIActiveButtonNode() override;
    static UIActiveButtonNode* create();
    bool init() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Keeps the row (the table owns it), takes its event number and shows its title.
    void setInfo(const EventCf* row);
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // The activity points of event 1 arrived.
    void createActiveDegreePointCallBack(Active* record);
    // The description panel of this button's event.
    void createActiveShow();
    // Event 1's button stops waiting for the activity points.
    void removeObserverByType();

    int getEventNumber() const { return m_number; }
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::LabelTTF* getTitleLabel() const { return m_title.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_title;
    engine::RefPtr<engine::ControlButton> m_button;
    int m_number = -1;
    const EventCf* m_row = nullptr;
};

class UIActiveButtonNodeLoader
    : public engine::ClassLoader<UIActiveButtonNodeLoader, UIActiveButtonNode, engine::LayerLoader> {};
