// The older party room's background layer: its club record and the static layer pointer.
#include "party_legacy/PartyBackgroundLayer.h"

PartyBackgroundLayer* PartyBackgroundLayer::createLayer(Bar* bar) {
    auto* layer = new PartyBackgroundLayer();
    if (!layer->initLayer(bar)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

PartyBackgroundLayer::~PartyBackgroundLayer() {
    if (s_layer == this) s_layer = nullptr;
}

bool PartyBackgroundLayer::initLayer(Bar* bar) {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    s_layer = this;
    m_bar = bar;
    return true;
}
