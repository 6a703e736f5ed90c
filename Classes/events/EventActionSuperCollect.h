// The super collect page of the older event window: up to seven collection tasks with progress and reward.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

// Read from "evt_ContentSuperCollect.ccbi" (layout class "EventContentSuperCollectLayer"); its record is
// a list of SuperCollectInfo. Rows 1 to 7 of "lay_Reward" (task text tag 1, reward text tag 2, button
// tag 3) show the tasks; rows past the list are hidden.
class EventActionSuperCollect : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentSuperCollect.ccbi";
    static constexpr const char* kClassName = "EventContentSuperCollectLayer";
    static constexpr int kRows = 7;

    static EventActionSuperCollect* create();
    void on_button_click(engine::Ref* sender, engine::ControlEvent event);
    engine::Layer* getRewardArea() const { return m_rewardArea.get(); }

protected:
    void initInfo() override;
    MemberBindings& bindings(MemberBindings& table) override;

private:
    engine::RefPtr<engine::Layer> m_titleArea;
    engine::RefPtr<engine::Layer> m_rewardArea;
};

class EventActionSuperCollectLoader
    : public engine::ClassLoader<EventActionSuperCollectLoader, EventActionSuperCollect, engine::LayerLoader> {};
