// The mall's friend picker (give or ask for an item); opened from the newer level-up dialog, off the live road.
#pragma once

#include "data/ItemConfig.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

class UIMallSLLayer : public engine::Layer {
public:
    static UIMallSLLayer* create();

    using engine::Layer::init;
    // The item to give or ask for (a stored configuration row), the kind (1: an item of the item table)
    // and the ask flag (1: the picker asks the chosen friend for the item). Listing the neighbours and the
    // give or ask buttons waits for the picker's layout members.
    void init(ItemConfig* item, int kind, int ask);

    ItemConfig* getItem() const { return m_item.get(); }
    int getKind() const { return m_kind; }
    int getAsk() const { return m_ask; }

private:
    engine::RefPtr<ItemConfig> m_item;  // kept, should the tables be read again meanwhile
    int m_kind = 0;
    int m_ask = 0;
};

class UIMallSLLayerLoader : public engine::ClassLoader<UIMallSLLayerLoader, UIMallSLLayer, engine::LayerLoader> {};
