// Routes the garbage and repair notifications to the club scene on screen.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class Mediator : public engine::Ref, public Singleton<Mediator> {
public:
    // The one instance of the run, built on first call; it observes its three names from then on.
    static Mediator* create();

    // "CLEAR_GARBAGE_SUCCESS1" (garbage record): the club scene drops that garbage marker.
    void clearGarbageObject(engine::Ref* object);
    // "LOAD_GARBAGE_SUCCESS" (array of garbage records): the club scene makes their markers.
    void loadGarbageObject(engine::Ref* object);
    // "REPAIR_BUILD_SUCCESS" (furniture record): the club scene clears that item's damage marker.
    void repairBuilding(engine::Ref* object);

private:
    friend class Singleton<Mediator>;
    Mediator();
    ~Mediator() override;
};
