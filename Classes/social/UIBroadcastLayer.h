// The horn-broadcast input for a world message; opened from the main screen's horn button.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UIBroadcastLayer : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static UIBroadcastLayer* create();

    // 0 selects the world horn.
    void setType(int type) { m_type = type; }
    int getType() const { return m_type; }
    // Cancel: clears the hub's broadcast-open flag and removes the window.
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);

private:
    int m_type = -1;
};

class UIBroadcastLayerLoader
    : public engine::ClassLoader<UIBroadcastLayerLoader, UIBroadcastLayer, engine::LayerLoader> {};
