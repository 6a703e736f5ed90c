// The redeem-code input box; opened from the main screen's exchange button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class Neighbor;

class ViewExchange : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static ViewExchange* create();

    // 2 selects the redeem code.
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    void setNeighbor(Neighbor* neighbor) { m_neighbor = neighbor; }
    // Whatever closed the box, leaving the screen clears the hub's broadcast-open flag.
    void onExit() override;
    // Cancel: removes the window.
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

private:
    int m_partyId = -1;
    int m_type = -1;
    Neighbor* m_neighbor = nullptr;
};

class ViewExchangeLoader : public engine::ClassLoader<ViewExchangeLoader, ViewExchange, engine::LayerLoader> {};
