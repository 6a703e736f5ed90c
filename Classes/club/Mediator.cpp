// The garbage and repair notification router.
#include "club/Mediator.h"

#include "engine/core/NotificationCenter.h"

Mediator* Mediator::create() { return instance(); }

Mediator::Mediator() {
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(Mediator::clearGarbageObject), "CLEAR_GARBAGE_SUCCESS1", nullptr);
    center->addObserver(this, callfuncO_selector(Mediator::loadGarbageObject), "LOAD_GARBAGE_SUCCESS", nullptr);
    center->addObserver(this, callfuncO_selector(Mediator::repairBuilding), "REPAIR_BUILD_SUCCESS", nullptr);
}

Mediator::~Mediator() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void Mediator::clearGarbageObject(engine::Ref*) {
    // Waits for the club scene's garbage markers.
}

void Mediator::loadGarbageObject(engine::Ref*) {
    // Waits for the club scene's garbage markers.
}

void Mediator::repairBuilding(engine::Ref*) {
    // Waits for the club scene's damage markers.
}
