// The club scene as the windows opened over it, the map under it and the markers on the map see it.
#pragma once

#include "engine/scene/Scene.h"

class DestroyObject;
class GarbageObject;

// Implemented by the club scene (GameScene), which the hub keeps as Global::clubStage while it lives. The
// windows opened over the club take it as their parent; none of them includes the scene itself.
class ClubStage : public engine::Scene {
public:
    // The own club's main screen again, as when decoration mode ends.
    virtual void createOwnerMainGameUI() = 0;
    // Decoration mode begins: every marker leaves the map.
    virtual void removeGarbageObjectAndDestroyObject() = 0;
    // The item layer was rebuilt: its markers went with its children.
    virtual void forgetMarkers() = 0;
    // Each marker lists itself here when it is made.
    virtual void addGarbageObject(GarbageObject* marker) = 0;
    virtual void addDestroyObject(DestroyObject* marker) = 0;
};
