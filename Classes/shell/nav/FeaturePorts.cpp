// Subscribes the features to the ports the other features report through.
#include "shell/nav/FeaturePorts.h"

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/MapLogic.h"
#include "data/FeatureStores.h"
#include "data/ItemLogic.h"
#include "data/PingLogic.h"
#include "data/SocialServices.h"
#include "data/PlayerLoad.h"
#include "data/TaskProgress.h"
#include "drinks/DrinkLogic.h"
#include "events/ActivityLogic.h"
#include "events/EventLogic.h"
#include "events/OnlineRewardLogic.h"
#include "guide/TaskLogic.h"
#include "mail/SecretaryLogic.h"
#include "net/ReplyValues.h"
#include "social/SocialLogic.h"
#include "staff/StarCardLogic.h"

void FeaturePorts::install() {
    TaskProgress::subscribe({
        [](int kind, const engine::String* object, int count) { TaskLogic::create()->checkTask(kind, object, count); },
        [] { TaskLogic::create()->addTask(); },
        [](const engine::Dictionary* reply) { TaskLogic::create()->loadDailyTasksOk(reply); },
        [] { return TaskLogic::create()->getRuningTask(); },
        [] { return TaskLogic::create()->getDailyTasks(); },
    });

    FeatureStores::install({
        [](Building* building) { BuildLogic::create()->putBuild(building); },
        [] { return EventLogic::create()->getEventTitles(); },
        [](engine::String* code, int hireState, std::int64_t restEnd) {
            StarCardLogic::create()->updateStarStatus(code, hireState, restEnd);
        },
        [](engine::Dictionary* reward, bool show) { return ItemLogic::create()->takeReward(reward, show); },
        [](const engine::Array* entries) { return ItemLogic::create()->changeItemByArray(entries); },
        [](int need, bool force) { return ItemLogic::create()->checkHp(need, force); },
        [] {
            BuildLogic::create()->loaded = false;
            DrinkLogic::create()->loaded = false;
        },
        [](const engine::Dictionary* res) {
            auto* bar = new Bar();
            bar->readSize(res, MapLogic::create()->getMyBar());
            MapLogic::create()->setMyBar(bar);  // takes over the new record's reference
            return Bar::guestsOf(bar->col, bar->row);
        },
    });

    SocialServices::install({
        [] { SocialLogic::create(); },
        [](int ownerId) { return SocialLogic::create()->holdsGarbageOf(ownerId); },
        [](int ownerId) { SocialLogic::create()->loadGarage(ownerId); },
        [](const std::string& text, int type, const std::string& extra, bool plain) {
            SocialLogic::create()->sendBroad(text, type, extra, plain);
        },
        [] { SocialLogic::create()->getRandApple(); },
        [] { return SocialLogic::create()->partyInviteOpen; },
        [](bool open) { SocialLogic::create()->partyInviteOpen = open; },
    });

    // The login, in the order the player logic hands its moments.
    PlayerLoad::onPart("loginStarted", [](const engine::Dictionary*) { BuildLogic::create()->loaded = false; });
    PlayerLoad::onPart("login", [](const engine::Dictionary* session) {
        PingLogic::create()->startUpdate();
        SecretaryLogic* secretary = SecretaryLogic::create();
        secretary->cacheSecretaryInfo();
        secretary->cacheSecWorkInfo();
        OnlineRewardLogic::create()->updateOnlineReward(ReplyValues::integer(session, "ot"),
                                                        ReplyValues::integer(session, "os"));
        StarCardLogic::create()->cacheStarCardInfo();
    });
    PlayerLoad::onPart("newAccount", [](const engine::Dictionary*) {
        PingLogic::create()->startUpdate();
        BuildLogic::create()->loaded = false;
        DrinkLogic::create()->loaded = false;
    });
    PlayerLoad::onPart("sessionLost", [](const engine::Dictionary*) {
        PingLogic::create()->overUpdate();
        BuildLogic::create()->loaded = false;
        DrinkLogic::create()->loaded = false;
    });

    // The own player's load, in the order the player logic hands it.
    PlayerLoad::onPart("drinks", [](const engine::Dictionary* part) { DrinkLogic::create()->loadDrinksOk(part); });
    PlayerLoad::onPart("tasks", [](const engine::Dictionary* part) { TaskLogic::create()->loadTasksOk(part); });
    PlayerLoad::onPart("dailyTasks",
                       [](const engine::Dictionary* part) { TaskLogic::create()->loadDailyTasksOk(part); });
    PlayerLoad::onPart("marker", [](const engine::Dictionary* p) {
        const engine::Dictionary* constants = ReplyValues::dictAt(p, "constValueMap");
        if (const engine::Dictionary* marker = ReplyValues::dictAt(p, "marker"); marker && constants)
            ActivityLogic::create()->cacheActivityInfo(marker, constants);
    });
    PlayerLoad::onPart("activityInfos", [](const engine::Dictionary* p) {
        if (engine::Array* titles = ReplyValues::arrayAt(p, "activityInfos")) EventLogic::create()->cacheActivityTitle(titles);
    });
}
