// The heart reward page of the older event window: today's activity marks and the five heart-point rewards.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

class Active;

// Read from "evt_ContentHeartReward.ccbi" (layout class "EventContentHeartRewardLayer"). Its record is the
// "getActive" reply's Active: activity i done today (value -1) marks option i and adds its points;
// rewards 1 to 5 (rows tagged 120 to 200 in "lay_Content", the button tagged 3) need 20 to 100 points.
class EventActionHeartReward : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentHeartReward.ccbi";
    static constexpr const char* kClassName = "EventContentHeartRewardLayer";

    static EventActionHeartReward* create();

    // The heart points of activity 1 to 15; 0 for any other.
    static int pointsOf(int activity);
    void on_button_click(engine::Ref* sender, engine::ControlEvent event);
    int getTodayHeart() const { return m_heart; }
    engine::Layer* getOptionArea() const { return m_options.get(); }

protected:
    void initInfo() override;
    MemberBindings& bindings(MemberBindings& table) override;

private:
    // Fills the marks, the total and the reward buttons from the record.
    void setActive(const Active* record);

    engine::RefPtr<engine::Layer> m_options;
    engine::RefPtr<engine::LabelTTF> m_todayHeart;
    int m_heart = 0;
};

class EventActionHeartRewardLoader
    : public engine::ClassLoader<EventActionHeartRewardLoader, EventActionHeartReward, engine::LayerLoader> {};
