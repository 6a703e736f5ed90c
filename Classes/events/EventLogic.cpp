// The event title list and the event detail requests.
#include "events/EventLogic.h"

#include "engine/core/Dictionary.h"
#include "events/EventTitle.h"

EventLogic* EventLogic::create() { return instance(); }

EventLogic::EventLogic() : m_titles(engine::Array::create()) {}

void EventLogic::cacheActivityTitle(engine::Array* entries) {
    engine::RefPtr<engine::Array> titles(engine::Array::create());
    if (entries) {
        for (engine::Ref* object : *entries) {
            // Entries that are not dictionaries carry no event.
            if (auto* entry = dynamic_cast<engine::Dictionary*>(object)) titles->addObject(EventTitle::create(entry));
        }
    }
    m_titles = titles;
}

void EventLogic::takeEventInfo(int) {
    // Waits for Global::openWaitWin and the request layer: "getActive" (GetActiveTran) for 0,
    // "getActivityInfo" with "code" for 3 to 9.
}
