// The furniture logic's records and the parts of its replies that the hub relies on.
#include "club/BuildLogic.h"

#include "club/Building.h"
#include "data/ReplyValues.h"
#include "shell/hub/Global.h"

BuildLogic* BuildLogic::create() { return instance(); }

BuildLogic::BuildLogic() : m_ownBuildings(engine::Dictionary::create()), m_shownBuildings(engine::Dictionary::create()) {}

void BuildLogic::putBuild(Building* building) {
    if (!building) return;
    m_ownBuildings->setObject(building, building->id);
    // Telling the change tracker (ItemObjectManager::requsetSaveOver) waits for its save steps.
}

Building* BuildLogic::getBuildByID(int id) const { return static_cast<Building*>(m_ownBuildings->objectForKey(id)); }

Building* BuildLogic::getFrientBuildByID(int id) const {
    return dynamic_cast<Building*>(m_shownBuildings->objectForKey(id));
}

void BuildLogic::putFrinedBuild(Building* building) {
    if (building) m_shownBuildings->setObject(building, building->id);
}

void BuildLogic::initBuilds(const engine::Dictionary* reply) {
    // A reply without the furniture list changes nothing more.
    if (!ReplyValues::has(reply, "p")) return;
    // Building the records and the item layer waits for the furniture item nodes and the change tracker
    // (ItemObjectManager).
    Global* hub = Global::instance();
    if (hub->isHome() && hub->firstReplyValue != -1) {
        Global::showMsgWithMoneyAdd(hub->firstReplyValue);
        hub->firstReplyValue = -1;
    }
}
