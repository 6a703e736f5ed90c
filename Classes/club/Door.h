// The club's door on the map and its covering.
#pragma once

#include <string>

#include "club/CoveringSlot.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// Exchanged in decoration mode by the rules of the walls and floors; its look is the frame "<skin>.png"
// of "door.plist".
class Door : public engine::Node {
public:
    Door();
    ~Door() override;
    static Door* create();

    // The covering loaded with the club is the door; nothing is pending.
    void initFromServer(Building* building);
    // Decoration mode's change of door: preview true for one just bought, false for one from storage.
    void replace(Building* building, bool preview);
    // Records a door that goes to storage.
    void pack(Building* building);
    // Records a door sold from storage; its sell price goes to the pending coins.
    void sale(Building* building);

    Building* getCurrentDoor() const { return m_slot.current(); }
    Building* getPendingDoor() const { return m_slot.pending(); }
    const std::string& getSkin() const { return skin; }

    engine::Sprite* sprite = nullptr;  // the door's picture, a child; null while no frame was found
    std::string skin = "door1";        // the skin name, the picture being "<skin>.png"

private:
    // The skin becomes the covering's skin code and the picture follows; a skin without a frame keeps the
    // picture shown (logged).
    void showSkin(const Building* building);
    void showFrame();

    CoveringSlot m_slot;
};
