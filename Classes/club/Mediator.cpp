// The garbage and repair notification router.
#include "club/Mediator.h"

#include "engine/core/NotificationCenter.h"

namespace {
Mediator* g_instance = nullptr;
}  // namespace

Mediator* Mediator::create() {
    if (!g_instance) g_instance = new Mediator();
    return g_instance;
}

void Mediator::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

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
