// The events service: the list of running events, their detail pages and the claim, buy and exchange requests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "events/ActivityReward.h"
#include "events/EventsNotifications.h"
#include "shell/hub/SharedNotifications.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class EventTitle;

class EventLogic : public engine::Ref, public Singleton<EventLogic> {
public:
    // Posted with an EventTitle carrying one event's details (its number and, in `info`, its record).
    static constexpr const char* kEventPage = SharedNotifications::kStcEventSelectEventCallback;
    // Posted (no object) at the end of every seasonal claim's reply.
    static constexpr const char* kActivePanelRefresh = "UPDATE_ACTIVE_UI";
    static constexpr const char* kPointsExchanged = EventsNotifications::kActive2ChangeIntegral;
    // Posted after an accepted activity reward that is no invitation reward.
    static constexpr const char* kSuperBagRefresh = "event_superbag_refresh";
    // Posted with the invitation rewards' new states (an array of ContentHighInvite).
    static constexpr const char* kHighInviteUpdate = "event_HighInvite_updata";
    // Posted after kEventPage with the carnival's states (the "getEvent7" reply's "p").
    static constexpr const char* kCarnivalStates = "CREATE_CARNIVAL";

    // The one instance of the run, built on first call (not autoreleased).
    static EventLogic* create();
    // Installs the reply handlers of the event requests (once, at start-up).
    static void installReplies();

    // Rebuilds the title list from the load reply's entries ("countValue", "name", "describe",
    // "openTimeStr", "closeTimeStr"), in their order.
    void cacheActivityTitle(engine::Array* entries);
    // The title list (EventTitle records); empty before the first load.
    engine::Array* getEventTitles() const { return m_titles.get(); }
    // Fetches one event's details and posts kEventPage with them: 0 the activity degrees ("getActive"),
    // 1 at once with nothing to fetch, 2 the carnival ("getEvent7"), 3 to 9 "getActivityInfo" with that
    // "code". Other numbers do nothing.
    void takeEventInfo(int number);

    // Whether the luxury milestone n was rewarded (the player's "event8" list holds it).
    bool checkEvent8Take(int n) const;

    // The claim, buy and exchange requests; each behind the wait window, with "num" = n.
    void takeUseCash(int n);
    void vipTake(int vipLevel);
    void exchangejf(int n);
    void buyEvent3(int n);
    void takeEvent7(int n);
    void takeEvent8(int n);
    void takeEvent9(int n);
    void takeEvent10(int n);
    void takeBackCash();
    void getEvent7();
    void getActivityReward(int code);

    // Reply handlers: only "ret" 0 changes anything; the codes each lists show their texts, any other
    // code the system error box.
    void takeUseCashOver(engine::Dictionary* reply, int n);
    void vipTakeOver(engine::Dictionary* reply, int vipLevel);
    void exchangejfOver(engine::Dictionary* reply, int n);
    void buyEvent3Over(engine::Dictionary* reply, int n);
    void takeEvent7Over(engine::Dictionary* reply, int n);
    void takeEvent8Over(engine::Dictionary* reply, int n);
    void takeEvent9Over(engine::Dictionary* reply, int n);
    void takeEvent10Over(engine::Dictionary* reply, int n);
    void takeBackCashOver(engine::Dictionary* reply);
    void getEvent7Over(engine::Dictionary* reply);
    void getActivityRewardOver(engine::Dictionary* reply, int code);
    // Builds the record of event `number` (3 to 9) from a "getActivityInfo" reply and posts it. An event
    // whose entry, card codes or table rows are missing is posted without a record.
    void takeEventInfoOver(engine::Dictionary* reply, int number);

    // The reward lines of an entry's "reward" list, by the rule of the event (4 and 8 the full rule, 3 the
    // star-gift rule); false when a line needs a table row or a drink that is not there. Event 4's star
    // card (type 8) is made into `card` and gets no line.
    struct Lines {
        std::vector<engine::RefPtr<ActivityReward>> lines;
        engine::RefPtr<engine::Ref> card;  // a StarCard
    };
    static bool rewardLines(const engine::Array* entries, int number, Lines& out);
    // "可领取 " and each line's name, "x", its count and a blank; false when a name's row is missing.
    static bool rewardText(const engine::Array* entries, std::string& out);

private:
    friend class Singleton<EventLogic>;
    EventLogic();
    ~EventLogic() override = default;

    // The title at that list position, or null when the list is shorter.
    const EventTitle* titleAt(unsigned position) const;
    // A new page for the number with the period and description of the title at that position, when
    // there is one.
    EventTitle* pageFrom(int number, unsigned position) const;

    engine::RefPtr<engine::Array> m_titles;
};
