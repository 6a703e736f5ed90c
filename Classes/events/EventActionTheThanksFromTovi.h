// The thanks page of the older event window: up to six rewards, each with its claim.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

// Read from "evt_ContentTheThanksFromTovi.ccbi" (layout class "EventContentTheThanksFromToviLayer"); its
// record is a list of ThanksFromToViInfo. Rows 1 to 6 of "lay_Content" (reward text tag 2, button tag 3)
// show the rewards; rows past the list are hidden.
class EventActionTheThanksFromTovi : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentTheThanksFromTovi.ccbi";
    static constexpr const char* kClassName = "EventContentTheThanksFromToviLayer";
    static constexpr int kRows = 6;

    static EventActionTheThanksFromTovi* create();
    void on_button_click(engine::Ref* sender, engine::ControlEvent event);

protected:
    void initInfo() override;
};

class EventActionTheThanksFromToviLoader
    : public engine::ClassLoader<EventActionTheThanksFromToviLoader, EventActionTheThanksFromTovi,
                                 engine::LayerLoader> {};
