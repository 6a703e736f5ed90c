// The club map's item layer as the furniture, figures and markers standing on it see it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class ClubCrowd;
class ItemObject;

// Implemented by the item layer (ItemObjectLayer), which the hub keeps as Global::clubFloor while it lives.
// What stands on the layer adds itself as a child and asks here for the furniture and the crowd, so that
// no figure includes the layer that holds it.
class ClubFloor : public engine::Layer {
public:
    // The crowd controller on the layer, made on first use.
    virtual ClubCrowd* getRoleControll() = 0;
    // The item nodes among the children, in child order.
    virtual std::vector<ItemObject*> items() const = 0;
    // Item nodes of the type that count for the club's essentials.
    virtual int getItemObjectCountByType(const std::string& type) const = 0;
    // Outside decoration mode: the staff, the guests and (from level 10) the secretary.
    virtual void addRole() = 0;
};
