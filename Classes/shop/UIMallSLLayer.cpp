// The mall's friend picker: give an item to a friend, or ask one for it.
#include "shop/UIMallSLLayer.h"

UIMallSLLayer* UIMallSLLayer::create() { return engine::createAutoreleased<UIMallSLLayer>(); }

void UIMallSLLayer::init(ItemConfig* item, int kind, int ask) {
    m_item = item;
    m_kind = kind;
    m_ask = ask;
}
