// The multi-purpose message input; its hub openers have no caller, so nothing on the live road opens it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class Neighbor;

class UISeneMessageBoxLayer : public engine::Layer,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static UISeneMessageBoxLayer* create();

    // 1 a message for a friend, 2 a redeem code, 3 a party horn.
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    // The party a party horn advertises.
    void setPartyId(int partyId) { m_partyId = partyId; }
    int getPartyId() const { return m_partyId; }
    // The friend a message goes to (not retained: the opener keeps it while the box is open).
    void setNeighbor(Neighbor* neighbor) { m_neighbor = neighbor; }
    Neighbor* getNeighbor() const { return m_neighbor; }
    // Cancel: clears the hub's broadcast-open flag and removes the window.
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

private:
    int m_partyId = -1;
    int m_type = -1;
    Neighbor* m_neighbor = nullptr;
};

class UISeneMessageBoxLayerLoader
    : public engine::ClassLoader<UISeneMessageBoxLayerLoader, UISeneMessageBoxLayer, engine::LayerLoader> {};
