// One event of the event list, and the carrier of an event's details to the open event window.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class EventTitle : public engine::Ref {
public:
    EventTitle() = default;

    // An autoreleased empty title.
    static EventTitle* create();
    // An autoreleased title from an event-list entry: "countValue", "name", "describe"; the period is
    // "openTimeStr", then "至" and "closeTimeStr" when a close time is present, else "永久" alone.
    static EventTitle* create(const engine::Dictionary* entry);

    int countValue = 0;  // the event number, which selects the page
    std::string name;
    engine::RefPtr<engine::Ref> info;  // the page's data; null in the title list
    std::string period;
    std::string describe;
};
