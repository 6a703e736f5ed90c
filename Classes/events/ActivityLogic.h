// The daily sign-in of the month: the record built from the load reply and the sign-in requests.
#pragma once

#include "engine/core/Ref.h"
#include "events/SigninInfo.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class ActivityLogic : public engine::Ref, public Singleton<ActivityLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased).
    static ActivityLogic* create();

    // Builds the month's sign-in record from the load reply's "marker" and "constValueMap".
    void cacheActivityInfo(const engine::Dictionary* marker, const engine::Dictionary* constants);
    // The month's sign-in record; null until the records are built.
    const SigninInfo* getSigninInfo() const { return m_signin.get(); }

private:
    friend class Singleton<ActivityLogic>;
    ActivityLogic() = default;
    ~ActivityLogic() override = default;

    engine::RefPtr<SigninInfo> m_signin;
};
