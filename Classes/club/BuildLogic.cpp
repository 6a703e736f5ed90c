// The furniture logic: the club's furniture records by server id and the requests that read furniture.
#include "club/BuildLogic.h"

#include "club/Bar.h"
#include "club/Building.h"
#include "club/ItemObjectManager.h"
#include "club/LoadBuildTran.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ReplyValues.h"
#include "engine/core/Boxed.h"
#include "engine/core/String.h"
#include "shell/hub/Global.h"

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

void BuildLogic::putBuild(Building* building) {
    if (!building) return;
    m_ownBuildings->setObject(building, building->id);
    // Telling the change tracker (ItemObjectManager::requsetSaveOver) waits for its save steps.
}

Building* BuildLogic::getBuildByID(int id) const { return dynamic_cast<Building*>(m_ownBuildings->objectForKey(id)); }

Building* BuildLogic::getFrientBuildByID(int id) const {
    return dynamic_cast<Building*>(m_shownBuildings->objectForKey(id));
}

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
    if (b->pack != 0 || !BuildLogic::isStructural(b)) return false;
    Bar* bar = MapLogic::create()->getMyBar();
    if (!bar) return true;
    const std::string& t = b->config.type;
    if (t == BuildConfig::TYPE_DOOR) bar->door = b;
    else if (t == BuildConfig::TYPE_WALL) bar->wall = b;
    else bar->floor = b;
    return true;
}

void handToItemLayer(engine::Array* items) {
    if (ItemObjectManager* tracker = Global::instance()->itemObjectManager) tracker->requsetGetOver(items);
}

}  // namespace

Building* BuildLogic::fromServerRecord(const engine::Dictionary* record, int ownId) {
    auto* b = new Building();
    b->autorelease();
    b->id = ReplyValues::integer(record, "i");
    b->code = ReplyValues::text(record, "c");
    if (const BuildConfig* row = ConfigLogic::create()->getBuildConfigByCode(b->code)) b->config = *row;
    b->pack = ReplyValues::integer(record, "p");
    b->oldPack = b->pack;
    b->x = ReplyValues::integer(record, "x");
    b->y = ReplyValues::integer(record, "y");
    b->dire = ReplyValues::integer(record, "d");
    b->broken = ReplyValues::integer(record, "n");
    b->destroyerId = ReplyValues::has(record, "di") ? ReplyValues::integer(record, "di") : -1;
    b->repairable = b->destroyerId == ownId ? 0 : 1;
    return b;
}

void BuildLogic::load(const std::string& ownerId) {
    Global* hub = Global::instance();
    if (loaded && hub->isHome()) {
        engine::Array* items = engine::Array::create();
        for (const auto& e : *m_ownBuildings) {
            auto* b = static_cast<Building*>(e.getObject());
            b->oldPack = b->pack;
            if (!takeCovering(b)) items->addObject(b);
        }
        handToItemLayer(items);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(ownerId), "id");
    Transaction::send<LoadBuildTran>(params);
}

void BuildLogic::initBuilds(const engine::Dictionary* reply) {
    Global* hub = Global::instance();
    const bool home = hub->isHome();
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
        if (home) m_ownBuildings->setObject(b, b->id);
        if (takeCovering(b)) continue;
        m_shownBuildings->setObject(b, b->id);
        items->addObject(b);
        if (b->pack == 0 && !isStructural(b) && b->broken == 0) m_candidateBuildings->setObject(b, b->id);
    }
    loaded = true;
    handToItemLayer(items);
    if (home && hub->firstReplyValue != -1) {
        Global::showMsgWithMoneyAdd(hub->firstReplyValue);
        hub->firstReplyValue = -1;
    }
}
