// The heartbeat while a player is logged in: the server clock, "ping" every 5 s, "tips" every 15 s and the club's periodic checks.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

// Main thread only; the ticks come from the engine scheduler, the replies from the request layer.
class PingLogic : public engine::Ref, public Singleton<PingLogic> {
public:
    static constexpr float kTickSeconds = 1.0f;
    static constexpr float kTipsSeconds = 15.0f;
    // Seconds a crowd boost lasts once a guest card or a famous DJ starts one.
    static constexpr int kCrowdBoostSeconds = 300;
    static constexpr const char* kInviteFormat = "%s邀请您进入派对(房间号:%d)";

    // The instance of the run, built on the first call (not autoreleased).
    static PingLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Schedules the 1 s tick and the 15 s tips poll (once each, however often called).
    void startUpdate();
    // Unschedules both.
    void overUpdate();
    bool isRunning() const { return m_running; }

    // The one-second tick; dt is not used.
    void update(float dt) override;
    // The "ping" reply (not called for "ret" 99, which ends the session instead).
    void pingOver(engine::Dictionary* reply);
    // Queues the horn broadcasts not seen before.
    void showBroadcast(engine::Array* broadcasts);
    // The tips poll and its reply.
    void updateTips(float dt);
    void updateTipsOver(engine::Dictionary* reply);

    // Seconds left of a crowd boost; other subsystems set it and read it to choose the guest interval.
    int crowdBoost = 0;
    // Set when the position service said it is unavailable.
    bool locationOff = false;

    // The tip ids shown since start, each after a comma: what every tips poll sends.
    const std::string& getTipIds() const { return m_tipIds; }

private:
    friend class Singleton<PingLogic>;
    PingLogic();
    ~PingLogic() override;

    void checkTasks();
    void checkHooligan();
    void reportLocation();
    void showNotices(engine::Array* notices);
    void creditFirstRecharge(engine::Dictionary* pay);
    void fillVipDrinks(engine::Array* entries);
    void showPartyInvite(engine::Array* invites);

    engine::Dictionary m_broadcastsShown;  // broadcast id -> its id text
    int m_pingCounter = 0;
    int m_hooliganCounter = 0;
    // Starting at 50 puts the first location report on the tenth tick.
    int m_locationCounter = 50;
    int m_employeeCounter = 0;
    engine::Dictionary m_noticesShown;  // notice id -> its SystemNocie
    std::string m_tipIds;
    bool m_running = false;
    int m_photoCounter = 0;
    int m_taskCounter = 0;
};
