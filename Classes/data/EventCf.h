// One event of the events window, a row of the "event" table.
#pragma once

#include <string>

#include "data/ConfigRecord.h"

namespace engine {
class Dictionary;
}

class EventCf : public ConfigRecord {
public:
    EventCf() = default;

    // A new row holding one reference for the caller.
    static EventCf* create(const ConfigRow& row);

    int eventid = 0;      // "eventid": the event table's key; the player's events text lists these
    std::string title;    // "title"
    std::string icon;     // "icon": icon picture name
    std::string content;  // "content": description
    std::string award;    // "award": reward text
    std::string start;    // "start"
    std::string ent;      // "ent"
    int forever = 0;      // "forever"
};
