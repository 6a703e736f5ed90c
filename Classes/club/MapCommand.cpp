// The map notification router.
#include "club/MapCommand.h"

#include "club/ClubNotifications.h"
#include "club/ItemObjectManager.h"
#include "club/MapLogic.h"
#include "data/PlayerLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NotificationCenter.h"
#include "shell/hub/GlobalRegistry.h"

// Listens for three notifications and passes each payload to the object that acts on it. The
// constructor subscribes, so nothing is routed until create() has been called once, and the
// destructor unsubscribes. The handlers check the type of the payload first and drop a post that
// does not fit.
MapCommand* MapCommand::create() { return instance(); }

MapCommand::MapCommand() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(MapCommand::loadBuildOver),
                        ClubNotifications::kMapCommandLoadbuildOver, nullptr);
    center->addObserver(this, callfuncO_selector(MapCommand::landLevelUpOK),
                        ClubNotifications::kMapCommandLandlevelupOk, nullptr);
    center->addObserver(this, callfuncO_selector(MapCommand::clickStar), ClubNotifications::kMapCommandPlayerStar,
                        nullptr);
}

MapCommand::~MapCommand() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void MapCommand::loadBuildOver(engine::Ref* object) {
    auto* builds = dynamic_cast<engine::Array*>(object);
    // Looked up again for each post, because the tracker may be absent when a furniture list
    // arrives; the list is then dropped.
    ItemObjectManager* tracker = GlobalRegistry::get()->itemObjectManager;
    if (builds && tracker) tracker->requsetGetOver(builds);
}

void MapCommand::landLevelUpOK(engine::Ref* object) {
    auto* size = dynamic_cast<engine::Array*>(object);
    // The count is checked before the elements are read. MapLogic::landLevelUp packs the columns
    // first, so a change of order has to be made on both sides.
    auto* columns = size && size->count() == 2 ? dynamic_cast<engine::Integer*>(size->objectAtIndex(0)) : nullptr;
    auto* rows = size && size->count() == 2 ? dynamic_cast<engine::Integer*>(size->objectAtIndex(1)) : nullptr;
    if (!columns || !rows) return;
    MapLogic::create()->landLevelUpOK(columns->getValue(), rows->getValue());
}

void MapCommand::clickStar(engine::Ref* object) {
    // A post without a dictionary names no star.
    if (auto* star = dynamic_cast<engine::Dictionary*>(object)) PlayerLogic::create()->clickStar(star);
}
