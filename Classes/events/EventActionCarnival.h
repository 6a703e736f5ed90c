// The carnival page of the older event window: the login day's three tasks and the day's reward.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

class Event7Config;

// Read from "evt_ContentZorvaneCarnival.ccbi" (layout class "EventContentZorvaneCarnivalLayer"). The day
// is the login-day count (day 7's tasks from the eighth day on); the record is the "getEvent7" reply's
// states under "1" to "4" (0 not done, 1 claimable, 2 claimed) of the three task rows in "lay_Frame1"
// and the reward row in "lay_Frame2".
class EventActionCarnival : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentZorvaneCarnival.ccbi";
    static constexpr const char* kClassName = "EventContentZorvaneCarnivalLayer";

    static EventActionCarnival* create();
    bool init() override;

    void on_button_click(engine::Ref* sender, engine::ControlEvent event);
    engine::LabelTTF* getDayLabel() const { return m_day.get(); }
    engine::Layer* getTaskFrame() const { return m_tasks.get(); }
    engine::Layer* getRewardFrame() const { return m_reward.get(); }

protected:
    void initInfo() override;
    MemberBindings& bindings(MemberBindings& table) override;

private:
    engine::RefPtr<engine::Layer> m_titleArea;
    engine::RefPtr<engine::LabelTTF> m_day;
    engine::RefPtr<engine::Layer> m_tasks;
    engine::RefPtr<engine::Layer> m_reward;
    Event7Config* m_row = nullptr;  // a stored table row
};

class EventActionCarnivalLoader
    : public engine::ClassLoader<EventActionCarnivalLoader, EventActionCarnival, engine::LayerLoader> {};
