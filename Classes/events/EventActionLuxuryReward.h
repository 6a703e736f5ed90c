// The luxury reward page of the older event window: eight rewards at luxury milestones.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

// Read from "evt_ContentLuxuryReward.ccbi" (layout class "EventContentLuxuryRewardLayer"). Rows tagged 1
// to 8 in "lay_Content" (button tagged 3) unlock at the club's luxury ("degree") milestones; the events
// service knows which were rewarded. The page has no record of its own.
class EventActionLuxuryReward : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentLuxuryReward.ccbi";
    static constexpr const char* kClassName = "EventContentLuxuryRewardLayer";

    static EventActionLuxuryReward* create();

    // The luxury milestone of row 1 to 8; 0 for any other.
    static int thresholdOf(int row);
    void on_button_click(engine::Ref* sender, engine::ControlEvent event);
    engine::LabelTTF* getLuxuryLabel() const { return m_luxury.get(); }

protected:
    void initInfo() override;
    MemberBindings& bindings(MemberBindings& table) override;

private:
    engine::RefPtr<engine::LabelTTF> m_luxury;
};

class EventActionLuxuryRewardLoader
    : public engine::ClassLoader<EventActionLuxuryRewardLoader, EventActionLuxuryReward, engine::LayerLoader> {};
