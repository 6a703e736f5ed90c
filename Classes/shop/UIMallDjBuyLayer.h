// The mall's quantity purchase box; opened by the hub's commands when stamina or an item is lacking.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ItemConfig;
namespace engine {
class Dictionary;
}

class UIMallDjBuyLayer : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static UIMallDjBuyLayer* create();

    using engine::Layer::init;
    // Fills the box: the item row to sell (never missing), the starting count, extra data kept for the
    // purchase (may be none) and the purchase kind (false 1, true 2).
    void init(ItemConfig* item, int count, engine::Dictionary* data, bool flag);

    ItemConfig* getItem() const { return m_item; }
    int getCount() const { return m_count; }
    engine::Dictionary* getData() const { return m_data.get(); }
    // 1 for a plain purchase, 2 when the flag was set.
    int getBuyType() const { return m_flag ? 2 : 1; }

private:
    ItemConfig* m_item = nullptr;  // a stored configuration row, never released
    int m_count = 0;
    engine::RefPtr<engine::Dictionary> m_data;
    bool m_flag = false;
};

class UIMallDjBuyLayerLoader
    : public engine::ClassLoader<UIMallDjBuyLayerLoader, UIMallDjBuyLayer, engine::LayerLoader> {};
