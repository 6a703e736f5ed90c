// The invite page of the older event window: three invitation rewards, whose claimed state the server sends back.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

namespace engine {
class Array;
}

// Read from "evt_ContentHighInvite.ccbi" (layout class "EventContentHighInviteLayer"); its record is a
// list of ContentHighInvite. Rows "lay_Reward_1" to "lay_Reward_3" (text tag 2, button tag 3) show the
// first three; a row without an entry is hidden. A claim leaves its button as it is until the states
// come back ("event_HighInvite_updata", observed while the page is on the scene).
class EventContentHighInviteLayer : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentHighInvite.ccbi";
    static constexpr const char* kClassName = "EventContentHighInviteLayer";
    static constexpr int kRows = 3;

    static EventContentHighInviteLayer* create();
    void onEnter() override;
    void onExit() override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void initInfo(EventTitle* title);
    // Disables the buttons of the rows whose new state is 2; enables nothing.
    void updataButton(engine::Array* states);
    void on_btn_GetReward_1_Click(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_GetReward_2_Click(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_GetReward_3_Click(engine::Ref* sender, engine::ControlEvent event);

    engine::Layer* getRow(int k) const;

protected:
    void initInfo() override { initInfo(m_title); }
    MemberBindings& bindings(MemberBindings& table) override;

private:
    void claim(int k);

    engine::RefPtr<engine::Layer> m_rows[kRows];
    engine::RefPtr<engine::Array> m_records;  // held from setEventInfo on
};

class EventContentHighInviteLayerLoader
    : public engine::ClassLoader<EventContentHighInviteLayerLoader, EventContentHighInviteLayer, engine::LayerLoader> {
};
