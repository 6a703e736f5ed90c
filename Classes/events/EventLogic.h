// The events service: the list of running events and the requests of the event windows.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class EventLogic : public engine::Ref, public Singleton<EventLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static EventLogic* create();
    // Sets the reply handlers of the requests it sends; once, at start-up.
    static void installReplies();

    // Rebuilds the title list from the load reply's entries ("countValue", "name", "describe",
    // "openTimeStr", "closeTimeStr"), in their order.
    void cacheActivityTitle(engine::Array* entries);
    // The title list (EventTitle records); empty before the first load.
    engine::Array* getEventTitles() const { return m_titles.get(); }
    // Fetches one event's details: 0 asks for the activity degrees ("getActive"), 1 posts kEventPage at
    // once with the period and text of the second title.
    void takeEventInfo(int number);
    static constexpr const char* kEventPage = "stc_event_select_event_callback";

    // Claims the VIP pack of the level (3, 5, 7 or 10): "vipTake" behind the wait window.
    void vipTake(int level);
    // "ret" 0 adds the level to the own taken-pack list and gives the pack ("p"); 154 shows
    // kVipTooLowText; any other code changes nothing and shows the unknown-code box.
    void vipTakeOver(engine::Dictionary* reply, int level);
    static constexpr const char* kVipTooLowText = "VIP等级不足无法领取奖励";

private:
    friend class Singleton<EventLogic>;
    EventLogic();
    ~EventLogic() override = default;

    engine::RefPtr<engine::Array> m_titles;
};
