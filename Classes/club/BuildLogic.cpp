// The furniture logic: the club's furniture records by server id and the requests that read furniture.
#include "club/BuildLogic.h"

#include <algorithm>
#include <cstdio>

#include "club/AddBuildTran.h"
#include "club/Bar.h"
#include "club/Building.h"
#include "club/LoadBuildTran.h"
#include "club/LoadGuideBuildTran.h"
#include "club/MapLogic.h"
#include "club/SaveBuildTran.h"

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "data/PingLogic.h"
#include "data/SaveUserInfo.h"
#include "data/SocialServices.h"
#include "data/TaskProgress.h"
#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "guide/GuideLogic.h"
#include "guide/NewGuideLogic.h"
#include "net/NetNotifications.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "shell/hub/SharedNotifications.h"

// Keeps the furniture records of the own club and the club on show, and moves them between server
// replies and the screen. load either redraws from the own table or sends a read, whose reply
// initBuilds takes in. addBuilds, buyBuild and saveBuilds send changes, and addBuildsOver and
// saveBuildsOver write them to the own table once the reply says 0; a refusal leads to a fresh
// read. In the guide addBuilds writes at once instead. Walls, floors and doors in use go to the
// club record, not to the item list.
BuildLogic* BuildLogic::create() { return instance(); }

BuildLogic::BuildLogic()
    : m_ownBuildings(engine::Dictionary::create()),
      m_shownBuildings(engine::Dictionary::create()),
      m_candidateBuildings(engine::Dictionary::create()) {}

void BuildLogic::reset() {
    m_ownBuildings->removeAllObjects();
    m_shownBuildings->removeAllObjects();
    m_candidateBuildings->removeAllObjects();
    m_brokenCount = 0;
    loaded = false;
}

// A record with the same id is replaced, and the screens are told at once; null is ignored.
void BuildLogic::putBuild(Building* building) {
    if (!building) return;
    m_ownBuildings->setObject(building, building->id);
    Screens::get().buildsSaved();
}

Building* BuildLogic::getBuildByID(int id) const { return dynamic_cast<Building*>(m_ownBuildings->objectForKey(id)); }

Building* BuildLogic::getFrientBuildByID(int id) const {
    return dynamic_cast<Building*>(m_shownBuildings->objectForKey(id));
}

// Makes the piece a candidate again, so that getAllBuildIDs lists its id. A shown record that
// already has this id is left in place, not overwritten.
void BuildLogic::putFrinedBuild(Building* building) {
    if (!building) return;
    m_candidateBuildings->setObject(building, building->id);
    // The damage and repair replies look the record up again by id.
    if (!m_shownBuildings->objectForKey(building->id)) m_shownBuildings->setObject(building, building->id);
}

engine::Array* BuildLogic::getAllBuildIDs() const { return m_candidateBuildings->allKeys(); }

bool BuildLogic::isStructural(const Building* b) {
    const std::string& t = b->config.type;
    return t == BuildConfig::TYPE_WALL || t == BuildConfig::TYPE_FLOOR || t == BuildConfig::TYPE_DOOR;
}

namespace {

// An unstored wall, floor or door becomes the shown club's covering; true when it did.
bool takeCovering(Building* b) {
    // A stored covering (pack other than 0) is refused here and so travels with the ordinary
    // items.
    if (b->pack != 0 || !BuildLogic::isStructural(b)) return false;
    Bar* bar = MapLogic::create()->getMyBar();
    // Still true without a club record: the piece is a covering all the same, and callers must
    // keep it out of the item list.
    if (!bar) return true;
    const std::string& t = b->config.type;
    if (t == BuildConfig::TYPE_DOOR) bar->door = b;
    else if (t == BuildConfig::TYPE_WALL) bar->wall = b;
    else bar->floor = b;
    return true;
}

void handToItemLayer(engine::Array* items) { Screens::get().buildsLoaded(items); }

}  // namespace

Building* BuildLogic::fromServerRecord(const engine::Dictionary* record, int ownId) {
    auto* b = new Building();
    b->autorelease();
    b->id = ReplyValues::integer(record, "i");
    b->code = ReplyValues::text(record, "c");
    // The row is copied into the record. A code without a row leaves config as the constructor
    // made it.
    if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(b->code)) b->config = *row;
    b->pack = ReplyValues::integer(record, "p");
    // Both start equal; oldPack keeps the storage state last agreed with the server while pack may
    // change.
    b->oldPack = b->pack;
    b->x = Building::tileOf(record, "x");
    b->y = Building::tileOf(record, "y");
    b->dire = ReplyValues::integer(record, "d");
    b->broken = ReplyValues::integer(record, "n");
    b->destroyerId = ReplyValues::has(record, "di") ? ReplyValues::integer(record, "di") : -1;
    // ownId is the player, not the club's owner. For player 57, a "di" of 57 gives 0 and a "di" of
    // 12 gives 1; a record without "di" holds -1 and also gives 1.
    b->repairable = b->destroyerId == ownId ? 0 : 1;
    return b;
}

void BuildLogic::loadGarbageOfShownClub() {
    // The guide's club lays out its own scripted garbage; a club shown again whose garbage the table
    // already holds (a decoration rebuild, a read after a refused save) gets its markers from the table.
    Global* hub = Global::instance();
    SocialServices::ready();
    if (hub->isInGuide()) return;
    if (!SocialServices::holdsGarbageOf(hub->shownOwnerId)) return SocialServices::loadGarbage(hub->shownOwnerId);
    Screens::get().addGarbageAgain();
}

void BuildLogic::load(const std::string& ownerId) {
    Global* hub = Global::instance();
    // Own furniture already read is shown from the table without a request. A visit, or a cleared
    // loaded flag, takes the request path below.
    if (loaded && hub->isHome()) {
        engine::Array* items = engine::Array::create();
        for (const auto& e : *m_ownBuildings) {
            auto* b = static_cast<Building*>(e.getObject());
            b->oldPack = b->pack;
            // Coverings in use are set on the club record here; everything else, stored coverings
            // included, goes to the item layer.
            if (!takeCovering(b)) items->addObject(b);
        }
        handToItemLayer(items);
        // Back home: the guests come at the pace of a running crowd boost, or the plain one.
        hub->guestInterval = PingLogic::create()->crowdBoost > 0 ? kBoostedGuestInterval : kHomeGuestInterval;
        // The hooligans that were in the club before the visit come back, at most three, and slow the guests.
        if (!hub->isInGuide() && hub->clubMode == 1 && hub->hooliganCount > 0) {
            hub->hooliganCount = std::min(hub->hooliganCount, kMostHooligans);
            // Written after the boost was looked at, so hooligans win over a running crowd boost.
            // A count of 5 is first cut to 3, and three figures are added.
            hub->guestInterval = kHooliganGuestInterval;
            for (int i = 0; i < hub->hooliganCount; ++i) Screens::get().addHoodlum();
        }
        // False, because no read took place: in the guide the step then runs only if a resume is
        // pending.
        resumeGuide(false);
        loadGarbageOfShownClub();
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    // The guide has its own request, and ownerId plays no part in it.
    if (hub->isInGuide()) {
        params->setObject(engine::String::create("0"), "type");
        Transaction::send<LoadGuideBuildTran>(params);
        return;
    }
    params->setObject(engine::String::create(ownerId), "id");
    Transaction::send<LoadBuildTran>(params);
}

// Takes in the reply of a club read, own or visited. The old records are dropped before the new
// ones are filed, and the item layer gets its list before garbage and guide are handled.
void BuildLogic::initBuilds(const engine::Dictionary* reply) {
    Global* hub = Global::instance();
    // A refused read changes nothing; the player waits for the club.
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) return Transaction::showUnknownCode(ret);
    const bool home = hub->isHome();
    if (home && hub->ownPlayer.res.level == 1)
        engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kShowNewTask);
    if (!home) hub->guestInterval = kHomeGuestInterval;
    // Only a read of the own club empties this table. A visit leaves it whole, so load can show
    // the own club from it afterwards.
    if (home) m_ownBuildings->removeAllObjects();
    m_candidateBuildings->removeAllObjects();
    m_brokenCount = 0;
    // A reply without the furniture list changes nothing more.
    const engine::Array* records = ReplyValues::arrayIn(reply, "p");
    if (!records) return;
    const int ownId = std::atoi(hub->ownUserId.c_str());
    engine::Array* items = engine::Array::create();
    for (unsigned int i = 0; i < records->count(); ++i) {
        auto* record = dynamic_cast<const engine::Dictionary*>(records->objectAtIndex(i));
        if (!record) continue;  // a malformed element is skipped, the rest still shown
        Building* b = fromServerRecord(record, ownId);
        if (b->broken == 1) ++m_brokenCount;
        // Filed before the covering test, so the own table also holds the walls, floors and doors
        // in use, which the shown table does not get.
        if (home) m_ownBuildings->setObject(b, b->id);
        if (takeCovering(b)) continue;
        m_shownBuildings->setObject(b, b->id);
        items->addObject(b);
        // Candidates are placed, unbroken and no covering. A stored sofa or a broken one is shown
        // to the item layer but not listed here.
        if (b->pack == 0 && !isStructural(b) && b->broken == 0) m_candidateBuildings->setObject(b, b->id);
    }
    loaded = true;
    handToItemLayer(items);
    loadGarbageOfShownClub();
    resumeGuide(true);
    if (!home) TaskProgress::report(20, nullptr, 1);  // the visiting task
    // -1 means there is no amount to show. Setting it back afterwards makes the message appear
    // once, not after each read.
    if (home && hub->firstReplyValue != -1) {
        Global::showMsgWithMoneyAdd(hub->firstReplyValue);
        hub->firstReplyValue = -1;
    }
}

namespace {

// A record of the own furniture made from a sent one: tile, storage, facing and code with its row.
Building* ownRecordFrom(const Building* sent, int id) {
    auto* b = new Building();
    b->autorelease();
    b->id = id;
    b->x = sent->x;
    b->y = sent->y;
    b->pack = sent->pack;
    b->oldPack = sent->pack;
    b->dire = sent->dire;
    b->code = sent->code;
    if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(b->code)) b->config = *row;
    return b;
}

void countPurchase(const std::string& code) { TaskProgress::report(8, engine::String::create(code), 1); }

}  // namespace

// Acts only in the own club. Outside the guide it switches a leftover guide off; inside it, the
// saved step runs after a read, or without one when a resume was left pending.
void BuildLogic::resumeGuide(bool afterRead) {
    Global* hub = Global::instance();
    if (!hub->isHome()) return;
    if (!hub->isInGuide()) {
        if (GuideLogic::exists()) GuideLogic::create()->setGuide(false);
        return;
    }
    // The step runs once the club is on stage: the furniture may come while its scene is still being made.
    if (!afterRead || hub->guideResumePending) {
        NewGuideLogic::create()->resumeInClub(SaveUserInfo::loadGuideIndex());
        hub->guideResumePending = false;
    }
}

void BuildLogic::reloadFromServer() {
    // Must come before load: with the flag still set, load would show the local records again
    // instead of asking the server.
    loaded = false;
    Global* hub = Global::instance();
    Screens::get().forgetChanges();
    load(hub->ownUserId);
}

// In the guide the records are filed directly; otherwise they are sent, and addBuildsOver files
// them when the server has given their ids.
void BuildLogic::addBuilds(engine::Array* builds) {
    if (!builds) return;
    Global* hub = Global::instance();
    if (hub->isInGuide()) {
        // The guide's club lives on the client only.
        for (unsigned int i = 0; i < builds->count(); ++i) {
            auto* sent = dynamic_cast<Building*>(builds->objectAtIndex(i));
            if (!sent) continue;
            // No server hands out an id here, so the piece keeps the one it came with.
            Building* b = ownRecordFrom(sent, sent->id);
            m_ownBuildings->setObject(b, b->id);
            if (takeCovering(b)) continue;
            Screens::get().buildsAdded();
        }
        return;
    }
    if (builds->count() == 0) return;
    engine::Array* params = engine::Array::create();
    engine::Dictionary* byTmpId = engine::Dictionary::create();
    for (unsigned int i = 0; i < builds->count(); ++i) {
        auto* b = dynamic_cast<Building*>(builds->objectAtIndex(i));
        if (!b) continue;
        params->addObject(engine::adopt(b->toAddJson()).get());
        // The reply names pieces by tmpID only, so this map leads back to the record sent. The
        // tmpIDs of one batch must differ, or a later piece takes the place of an earlier one.
        byTmpId->setObject(b, b->tmpID);
    }
    Transaction::send<AddBuildTran>(params, byTmpId, 0);
}

void BuildLogic::buyBuild(const std::string& code) {
    auto* b = new Building();
    b->autorelease();
    b->code = code;
    // Bought pieces start in storage, so takeCovering passes over a new floor and the one in use
    // stays.
    b->pack = 1;
    const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(code);
    if (row) b->config = *row;
    // With unlock 5, a player at level 4 gets the message and nothing is sent, while level 5 may
    // buy. A code without a row skips this test.
    if (row && Global::instance()->ownPlayer.res.level < row->unlock) {
        char text[128];
        std::snprintf(text, sizeof text, kLevelTooLowText, row->unlock);
        Global::showMsgBox(text);
        return;
    }
    // The one entry of its request: its key is 0 (tmpID as new), the key of the map it is kept under.
    engine::Array* params = engine::Array::create();
    params->addObject(engine::adopt(b->toAddJson()).get());
    engine::Dictionary* byTmpId = engine::Dictionary::create();
    byTmpId->setObject(b, b->tmpID);
    // The 1 comes back as "inShop" and picks the purchase message in addBuildsOver.
    Transaction::send<AddBuildTran>(params, byTmpId, 1);
}

// Any code but 0 ends in a fresh read of the club, which drops what was only changed locally. On 0
// each saved piece is filed under its new id.
void BuildLogic::addBuildsOver(engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 153) {
        Global::showMsgBox(kNoVipText);
        return reloadFromServer();
    }
    if (ret == 105 || ret == 106) {
        engine::NotificationCenter::getInstance()->postNotification(
            ret == 105 ? NetNotifications::kMsgCommandCoinsNotenough : NetNotifications::kMsgCommandCashNotenough,
            nullptr);
        return reloadFromServer();
    }
    if (ret != 0) {
        Transaction::showUnknownCode(ret);
        return reloadFromServer();
    }
    const engine::Dictionary* sent = ReplyValues::dictIn(reply, "oldParm");
    const engine::Array* saved = ReplyValues::arrayIn(reply, "p");
    Building* last = nullptr;
    // A reply without the list, or without the records sent, files nothing.
    for (unsigned int i = 0; saved && sent && i < saved->count(); ++i) {
        auto* element = dynamic_cast<const engine::Dictionary*>(saved->objectAtIndex(i));
        if (!element) continue;
        const int tmpId = ReplyValues::integer(element, "tmpID");
        auto* record = dynamic_cast<const Building*>(sent->objectForKey(tmpId));
        if (!record) {
            // Not one of ours: nothing to give the id to.
            engine::log(engine::LogLevel::Warn, "addBuilds: reply entry for unknown tmpID %d skipped", tmpId);
            continue;
        }
        // The server's id takes over from the temporary one: a piece sent with tmpID 3 and
        // answered with id 812 is filed under 812.
        Building* b = ownRecordFrom(record, ReplyValues::integer(element, "id"));
        m_ownBuildings->setObject(b, b->id);
        countPurchase(b->code);
        takeCovering(b);
        last = b;
    }
    if (ReplyValues::integer(reply, "inShop") == 1) {
        // A purchase that matched no sent record shows no message and stores nothing.
        if (!last) return;
        const Lang* lang = ConfigLogic::create()->getLangByCode(last->code);
        // A code without a language entry is shown as it is.
        const std::string name = lang ? lang->name : last->code;
        char text[512];
        std::snprintf(text, sizeof text, kBoughtText, name.c_str());
        Global::showMsgBox(text);
        Screens::get().storePurchase(last);
        return;
    }
    Screens::get().buildsAdded();
}

// False means that no request went out: in the guide, or with a null or empty list.
bool BuildLogic::saveBuilds(engine::Array* builds) {
    if (Global::instance()->isInGuide() || !builds || builds->count() == 0) return false;
    engine::Array* params = engine::Array::create();
    engine::Array* echo = engine::Array::create();
    for (unsigned int i = 0; i < builds->count(); ++i) {
        auto* b = dynamic_cast<Building*>(builds->objectAtIndex(i));
        // Only pieces that are in the own table are sent.
        if (!b || !m_ownBuildings->objectForKey(b->id)) continue;
        params->addObject(engine::adopt(b->toSaveJson()).get());
        // Built a second time, so the echo and the data sent share no dictionary. saveBuildsOver
        // reads the echo back as "oldParm".
        echo->addObject(engine::adopt(b->toSaveJson()).get());
    }
    Transaction::send<SaveBuildTran>(params, echo);
    return true;
}

// The reply itself brings no positions, so on success the echoed entries are applied to the own
// table, which until then may differ from the server.
void BuildLogic::saveBuildsOver(engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 105 || ret == 106) {
        engine::NotificationCenter::getInstance()->postNotification(
            ret == 105 ? NetNotifications::kMsgCommandCoinsNotenough : NetNotifications::kMsgCommandCashNotenough,
            nullptr);
        return reloadFromServer();
    }
    if (ret != 0) {
        // The server kept none of it: what the records say now is not what it holds.
        Transaction::showUnknownCode(ret);
        return reloadFromServer();
    }
    const engine::Array* echo = ReplyValues::arrayIn(reply, "oldParm");
    for (unsigned int i = 0; echo && i < echo->count(); ++i) {
        auto* entry = dynamic_cast<const engine::Dictionary*>(echo->objectAtIndex(i));
        if (!entry) continue;
        const int id = ReplyValues::integer(entry, "id");
        // A deleted piece leaves the table, and getBuildCount stops counting it.
        if (ReplyValues::integer(entry, "del") == 1) {
            m_ownBuildings->removeObjectForKey(id);
            continue;
        }
        auto* b = dynamic_cast<Building*>(m_ownBuildings->objectForKey(id));
        if (!b) continue;
        // Holds the record while it is put back under its own id, so replacing the entry cannot
        // drop the last reference to it.
        engine::RefPtr<Building> keep(b);
        b->x = ReplyValues::integer(entry, "x");
        b->y = ReplyValues::integer(entry, "y");
        b->dire = ReplyValues::integer(entry, "dire");
        b->pack = ReplyValues::integer(entry, "pack");
        // The saved state becomes the new one to compare with.
        b->oldPack = b->pack;
        m_ownBuildings->setObject(b, id);
        // A wall, floor or door saved with pack 0 becomes the club's covering; a stored one
        // changes nothing there.
        takeCovering(b);
    }
    Screens::get().buildsSaved();
}

// Walks the whole own table, so stored pieces and coverings in use count too. The cast relies on
// the table holding nothing but Building records.
int BuildLogic::getBuildCount(const std::string& code) const {
    int n = 0;
    for (const auto& e : *m_ownBuildings)
        if (static_cast<const Building*>(e.getObject())->code == code) ++n;
    return n;
}
