// The quantity purchase box of the mall.
#include "shop/UIMallDjBuyLayer.h"

#include "engine/core/Dictionary.h"

UIMallDjBuyLayer* UIMallDjBuyLayer::create() { return engine::createAutoreleased<UIMallDjBuyLayer>(); }

void UIMallDjBuyLayer::init(ItemConfig* item, int count, engine::Dictionary* data, bool flag) {
    m_item = item;
    m_count = count;
    m_data = data;
    m_flag = flag;
    // Filling the price, count and name labels waits for the box's member binding of those labels.
}
