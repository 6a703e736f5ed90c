// The heartbeat: the one-second tick with its club checks, the ping and tips polls and the ping reply's news.
#include "data/PingLogic.h"

#include <cmath>
#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/DataNotifications.h"
#include "data/DrinkServices.h"
#include "data/FeatureStores.h"
#include "data/ItemObj.h"
#include "data/PingTran.h"
#include "data/PlayerLoad.h"
#include "data/PlayerLogic.h"
#include "data/SocialServices.h"
#include "data/TaskProgress.h"
#include "data/TipsTran.h"
#include "data/VipConfig.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/NoticeRecord.h"
#include "shell/hub/Screens.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// Counter bounds: a check runs on the first tick at which its counter passes the bound.
constexpr int kPhotoEvery = 15;
constexpr int kTaskEvery = 180;
// Each counter is raised before it is compared and must exceed its bound, so 4 lets a ping go out
// on every fifth tick.
constexpr int kPingEvery = 4;
// Passed when the counter reaches 80, so hooligan checks are at least 80 ticks apart.
constexpr int kHooliganEvery = 79;
constexpr int kEmployeeEvery = 4;
constexpr int kLocationEvery = 59;
// Hooligans come from this level on, with this chance in a hundred, while fewer than kMostHooligans are in.
constexpr int kHooliganFromLevel = 8;
// Compared with a draw of 1 to 100: 1 to 15 lets a hooligan in, 16 and above does not.
constexpr int kHooliganChance = 15;
constexpr int kMostHooligans = 3;

constexpr float kNormalGuestInterval = 3.0f;
// Only compared here, not assigned: checkHooligan recognises a running boost by this interval, so
// whatever starts a boost has to set the same value.
constexpr float kBoostGuestInterval = 1.0f;
constexpr float kHooliganGuestInterval = 6.0f;

// Observers receive the number as decimal text in an engine String, not as a number object.
void postText(const char* name, int value) {
    engine::NotificationCenter::getInstance()->postNotification(name, engine::String::createWithFormat("%d", value));
}

// The club on screen is the own one and the player is not in a party room.
bool atHome(const Global* hub) { return hub->isHome() && !hub->inParty; }

}  // namespace

PingLogic* PingLogic::create() { return instance(); }

PingLogic::PingLogic() = default;

PingLogic::~PingLogic() = default;

// Counters, crowd boost and the records of what was already shown are not reset, so a restart
// carries on from where overUpdate stopped.
void PingLogic::startUpdate() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->scheduleSelector(schedule_selector(PingLogic::update), this, kTickSeconds, false);
    scheduler->scheduleSelector(schedule_selector(PingLogic::updateTips), this, kTipsSeconds, false);
    m_running = true;
}

// With the tick gone, this class no longer advances the server clock, and a crowd boost keeps its
// remaining seconds until the next start.
void PingLogic::overUpdate() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unscheduleSelector(schedule_selector(PingLogic::update), this);
    scheduler->unscheduleSelector(schedule_selector(PingLogic::updateTips), this);
    m_running = false;
}

void PingLogic::update(float /*dt*/) {
    Global* hub = Global::instance();
    // The clock comes from the server: at its largest it stays there rather than wrapping.
    hub->serverTime = ReplyValues::sum64(hub->serverTime, 1);
    // During the guide only the clock moves: the counters and the crowd boost stand still and no
    // ping is sent.
    if (hub->isInGuide()) return;

    // All counters rise whether or not their check may run. One that is held back stays past its
    // bound, so its check runs on the first tick that allows it.
    ++m_pingCounter;
    ++m_locationCounter;
    ++m_employeeCounter;
    ++m_hooliganCounter;
    ++m_taskCounter;
    ++m_photoCounter;

    if (m_photoCounter > kPhotoEvery) {
        m_photoCounter = 0;
        SocialServices::startPictureDownloads();
    }
    // The counter restarts even when checkTasks returns early, so a check that falls while the
    // player is away is skipped for a full round, not made up on return.
    if (m_taskCounter > kTaskEvery) {
        checkTasks();
        m_taskCounter = 0;
    }
    // The first test stops the countdown at 0. The normal interval is therefore restored once, on
    // the step from 1 to 0; doing it on every tick would wipe out the slower interval a hooligan
    // sets.
    if (crowdBoost > 0 && --crowdBoost == 0) hub->guestInterval = kNormalGuestInterval;

    if (m_pingCounter > kPingEvery) {
        Player& own = hub->ownPlayer;
        auto* params = engine::Dictionary::create();
        // The tap count is written into the request as text before it is zeroed below, so taps
        // made while the reply is under way count towards the next ping.
        params->setObject(engine::String::createWithFormat("%d", own.tbClicks), "tbcc");
        Transaction::send<PingTran>(params);
        m_pingCounter = 0;
        own.tbClicks = 0;
        FeatureStores::checkCardRecovery(hub->serverTime);
    }

    // Below the required level the counter keeps growing, so the first check can come on the very
    // tick after the level is reached. checkHooligan resets the counter itself.
    if (hub->ownPlayer.res.level >= kHooliganFromLevel && m_hooliganCounter > kHooliganEvery) checkHooligan();

    if (m_employeeCounter > kEmployeeEvery && atHome(hub) && hub->clubMode == 1) {
        PlayerLogic::create()->checkEmployee();
        // Reset only after a check was made: a player who comes home after a long absence gets the
        // employee check on the next tick.
        m_employeeCounter = 0;
    }
    if (atHome(hub)) DrinkServices::checkTankageUp();
    if (m_locationCounter > kLocationEvery && !hub->inParty && !hub->isInGuide()) reportLocation();
}

// Changes no task; it only announces that at least one is open, and stays silent away from home or
// in any club mode but 1.
void PingLogic::checkTasks() {
    const Global* hub = Global::instance();
    if (hub->clubMode != 1 || hub->isInGuide() || !atHome(hub)) return;
    if (TaskProgress::anyOpen())
        engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kHaveTask);
}

void PingLogic::checkHooligan() {
    Global* hub = Global::instance();
    // Reset before the conditions, so an attempt that fails for whatever reason waits for a whole
    // new round instead of being repeated on the next tick.
    m_hooliganCounter = 0;
    if (hub->clubMode != 1 || hub->isInGuide() || !atHome(hub)) return;
    // One draw of 1 to 100 per check, whatever else stops the hooligan.
    const int draw = engine::Random::nextInt(1, 100);
    // A crowd boost keeps hooligans away.
    if (std::fabs(hub->guestInterval - kBoostGuestInterval) <= 0.001f) return;
    // A VIP level without its row allows no drive-off, so no hooligan either.
    const VipConfig* vip = ConfigLogic::create()->getVipConfig(hub->ownPlayer.vip);
    // The hooligan must be one the player may still drive off: with a fightTime of 3, hitTimes of
    // 2 passes and 3 stops it. The row is tested first because fightTime is read through it.
    if (!vip || draw > kHooliganChance || hub->ownPlayer.res.hitTimes >= vip->fightTime ||
        hub->hooliganCount >= kMostHooligans)
        return;
    hub->guestInterval = kHooliganGuestInterval;
    // The count rises only together with a hoodlum actually added, because the limit above relies
    // on it.
    if (Screens::get().clubShown()) {
        Screens::get().addHoodlum();
        ++hub->hooliganCount;
    }
}

void PingLogic::reportLocation() {
    LocationCpp* location = LocationCpp::callIOSLocation();
    if (location->locationServicesEnabled()) {
        const LocationCoordinate at = location->getLocation();
        // Longitude goes first, latitude second; swapping them would still compile.
        PlayerLogic::create()->saveJWD(at.longitude, at.latitude);
    } else {
        locationOff = true;
    }
    // Reset on both paths, so an unavailable position service is asked again after 60 more ticks
    // and not on each one.
    m_locationCounter = 0;
}

// The sections of an accepted reply are independent of each other. Lists and dictionaries are
// acted on only when present, while the mail count, login days, event number and discount switch
// are taken from each accepted reply.
void PingLogic::pingOver(engine::Dictionary* reply) {
    // A background poll: a refusal is only logged, and nothing of the reply is taken.
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) {
        engine::log(engine::LogLevel::Warn, "ping: 系统错误(错误码%d)", ret);
        return;
    }
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");

    if (engine::Array* broadcasts = ReplyValues::arrayAt(p, "b")) showBroadcast(broadcasts);
    postText(DataNotifications::kShowEmailCount, ReplyValues::integer(p, "c"));
    engine::Array* notices = ReplyValues::arrayAt(p, "s");
    engine::Dictionary* secretary = ReplyValues::dictAt(p, "sec");
    hub->loginDays = ReplyValues::integer(p, "days");

    if (engine::Dictionary* bowl = ReplyValues::dictAt(p, "tbcc")) {
        own.tbCount = ReplyValues::integer(bowl, "tbCount");
        if (ReplyValues::integer(bowl, "isDrop") == 1) {
            own.tbDropPending = true;
            // The whole dictionary is kept through a RefPtr, so the reward outlives the reply
            // until it is collected.
            own.tbDrop = bowl;
        } else {
            // Without a drop there is nothing to collect, so only the new count is announced, as
            // text.
            auto* drop = engine::Dictionary::create();
            drop->setObject(engine::String::createWithFormat("%d", own.tbCount), "count");
            engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kItemobjectClickDrop,
                                                                        drop);
        }
    }
    if (notices) showNotices(notices);
    if (engine::Dictionary* pay = ReplyValues::dictAt(p, "pay")) creditFirstRecharge(pay);
    if (engine::Array* vipDrinks = ReplyValues::arrayAt(p, "vipDrink")) fillVipDrinks(vipDrinks);
    postText("GET_ACTIVE_REWARD", ReplyValues::integer(p, "event"));
    hub->shopDiscountOn = ReplyValues::integer(p, "dz") != 0;
    if (engine::Array* invites = ReplyValues::arrayAt(p, "p")) showPartyInvite(invites);
    if (secretary) {
        PlayerLoad::hand("heartbeatSecretary", secretary);
        engine::log(engine::LogLevel::Info, "ping  小秘书数据更新");
    }
}

// A broadcast may come in several replies, so its id is recorded before it is queued; a repeat,
// even within the same list, is then passed over. Entries without an id are dropped, since they
// could not be told apart.
void PingLogic::showBroadcast(engine::Array* broadcasts) {
    if (!broadcasts) return;
    for (engine::Ref* item : *broadcasts) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        if (!entry) continue;
        const std::string& id = ReplyValues::text(entry, "id");
        if (id.empty() || m_broadcastsShown.objectForKey(id)) continue;
        m_broadcastsShown.setObject(engine::String::create(id), id);
        SocialServices::queueBroadcast(ReplyValues::text(entry, "msg"), ReplyValues::integer(entry, "msgType"),
                                       ReplyValues::text(entry, "addInfo"), false);
    }
}

void PingLogic::showNotices(engine::Array* notices) {
    auto* fresh = engine::Array::create();
    for (engine::Ref* item : *notices) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        if (!entry) continue;
        NoticeRecord* notice = SocialServices::readNotice(entry);
        if (!notice) continue;
        // Notices are keyed by number, unlike broadcasts, which are keyed by text.
        if (!m_noticesShown.objectForKey(static_cast<std::intptr_t>(notice->id))) {
            m_noticesShown.setObject(notice, static_cast<std::intptr_t>(notice->id));
            fresh->addObject(notice);
        }
        // Gives up the reference readNotice handed over, for new and known notices alike. A new
        // one lives on through m_noticesShown and the fresh list; a known one is let go.
        notice->release();
    }
    // All new notices share one board, and a poll that brings nothing new opens none.
    if (fresh->count() > 0) Global::showNoticeBoard(fresh);
}

void PingLogic::creditFirstRecharge(engine::Dictionary* pay) {
    Global* hub = Global::instance();
    PlayerLogic* logic = PlayerLogic::create();
    const std::string& code = ReplyValues::text(pay, "code");
    // An item already owned is topped up; otherwise a new one is made for the player. Either way
    // putItem stores it before the notification, so observers find the amount and the billed mark
    // up to date.
    ItemObj* item = logic->getItemByCode(code);
    if (!item) item = ItemObj::createForCode(code, hub->ownPlayer.id);
    item->addNum(ReplyValues::integer(pay, "num"));
    logic->putItem(item);
    hub->ownPlayer.billed = 1;
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kFirstRechargeSuccess);
}

void PingLogic::fillVipDrinks(engine::Array* entries) { DrinkServices::openVipDrinks(entries); }

void PingLogic::showPartyInvite(engine::Array* invites) {
    SocialServices::ready();
    // One invitation at a time: while one is open, later ones are dropped, not queued, and only
    // the first entry of a list is ever used.
    if (SocialServices::partyInviteOpen() || invites->count() == 0) return;
    const auto* first = dynamic_cast<const engine::Dictionary*>(invites->objectAtIndex(0));
    if (!first) return;
    const int partyId = ReplyValues::integer(first, "partyID");
    auto* invitation = engine::Dictionary::create();
    invitation->setObject(engine::String::create(ReplyValues::text(first, "id")), "id");
    invitation->setObject(engine::String::create(ReplyValues::text(first, "partyID")), "partyID");
    char text[512];
    // snprintf keeps the text within the buffer however long the inviter's name is. The room
    // number is formatted as an int, while the dictionary keeps it as the text received.
    std::snprintf(text, sizeof text, kInviteFormat, ReplyValues::text(first, "inviteName").c_str(), partyId);
    Global::showMessageBox(CommonMessage::createWithMessage(std::string_view(text), DataNotifications::kPartyinvite,
                                                            DataNotifications::kPartyinviteCancel, invitation,
                                                            invitation));
    SocialServices::setPartyInviteOpen(true);
}

// Has its own schedule, so neither the guide nor the tick counters hold it back. Until a tip has
// been shown it sends an empty list.
void PingLogic::updateTips(float /*dt*/) {
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(m_tipIds), "ids");
    Transaction::send<TipsTran>(params);
}

void PingLogic::updateTipsOver(engine::Dictionary* reply) {
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) {
        engine::log(engine::LogLevel::Warn, "tips: 系统错误(错误码%d)", ret);
        return;
    }
    engine::Array* tips = ReplyValues::arrayAt(reply, "p");
    if (!tips) return;
    for (engine::Ref* item : *tips) {
        const auto* tip = dynamic_cast<const engine::Dictionary*>(item);
        if (!tip) continue;
        // The comma goes before each id: tips 7 and 9 turn an empty list into ",7,9". The list
        // only grows, and the next poll sends it whole.
        m_tipIds += ",";
        m_tipIds += ReplyValues::text(tip, "id");
        Global::showTextNoticeBoard(ReplyValues::text(tip, "msg"));
    }
}
