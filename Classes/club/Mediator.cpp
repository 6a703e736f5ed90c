// The garbage and repair notification router.
#include "club/Mediator.h"

#include "club/Building.h"
#include "club/ClubNotifications.h"
#include "club/GameScene.h"
#include "club/Garbage.h"
#include "engine/core/Array.h"
#include "engine/core/NotificationCenter.h"
#include "shell/hub/GlobalRegistry.h"
#include "social/SocialNotifications.h"

// Passes garbage and repair results from the notification centre to the club scene on screen. Each
// handler looks the scene up in the registry when the notification arrives, so the router keeps no
// scene pointer and outlives any one club. The first call to create starts the observing; results
// posted before it are not seen here.
Mediator* Mediator::create() { return instance(); }

Mediator::Mediator() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(Mediator::clearGarbageObject),
                        SocialNotifications::kClearGarbageSuccess1, nullptr);
    center->addObserver(this, callfuncO_selector(Mediator::loadGarbageObject), ClubNotifications::kLoadGarbageSuccess,
                        nullptr);
    center->addObserver(this, callfuncO_selector(Mediator::repairBuilding), SocialNotifications::kRepairBuildSuccess,
                        nullptr);
}

Mediator::~Mediator() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// The results arrive while a club is shown; without a club scene there is no marker to change.
void Mediator::clearGarbageObject(engine::Ref* object) {
    // An object of another type reaches the scene as a null pointer.
    if (GameScene* club = GlobalRegistry::get()->gameScene) club->clearGarbageObject(dynamic_cast<Garbage*>(object));
}

void Mediator::loadGarbageObject(engine::Ref* object) {
    auto* records = dynamic_cast<engine::Array*>(object);
    // Needs both a scene and a real array; otherwise the records are dropped.
    if (GameScene* club = GlobalRegistry::get()->gameScene; club && records) club->loadGarbageObject(records);
}

void Mediator::repairBuilding(engine::Ref* object) {
    if (GameScene* club = GlobalRegistry::get()->gameScene) club->repairBuilding(dynamic_cast<Building*>(object));
}
