// The daily sign-in of the month: the record built from the load reply and the sign-in requests.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "events/SigninInfo.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class ActivityLogic : public engine::Ref, public Singleton<ActivityLogic> {
public:
    // Posted (no object) after a sign-in or a fill-in went through, and after a cumulative claim.
    static constexpr const char* kSignedPost = "stc_signin_visitlater_callback";
    static constexpr const char* kClaimedPost = "stc_signin_getit_callback";

    // The one instance of the run, built on first call (not autoreleased).
    static ActivityLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Builds the month's sign-in record from the load reply's "marker" and "constValueMap".
    void cacheActivityInfo(const engine::Dictionary* marker, const engine::Dictionary* constants);
    // The month's sign-in record; null until the records are built.
    SigninInfo* getSigninInfo() const { return m_signin.get(); }

    // Signs in for today unless that is done already (with the wait window).
    void signin();
    // Fills in a missed day (no wait window).
    void fillCheck();
    // Claims the cumulative reward of that day text (with the wait window).
    void getCumulativeReward(const std::string& dayCode);

    // Coin fill-ins go first; gold fill-ins follow once they are gone.
    void updateFillNum();
    // The prices of the next fill-in; a price without a matching row stays as it was.
    void updateFillCost();
    // The claim states of every cumulative reward, or of one.
    void updateSigninReward();
    void updateSigninReward(TotalSigninReward* reward);

    // Reply handlers. Only the codes each lists change anything beyond their boxes.
    void signinCallBack(engine::Dictionary* reply);
    void fillCheckCallBack(engine::Dictionary* reply);
    void getCumulativeRewardCallBack(engine::Dictionary* reply);

    // Days of a month (1 to 12) of a year; 0 for any other month.
    static int daysOfMonth(int month, int year);

private:
    friend class Singleton<ActivityLogic>;
    ActivityLogic() = default;
    ~ActivityLogic() override = default;

    // Marks a day (1-based) of the month signed; false, and nothing changed, for a day outside it.
    bool markSigned(int day);

    engine::RefPtr<SigninInfo> m_signin;
};
