// The VIP packs panel: the packs of VIP levels 3, 5, 7 and 10.
#include "shop/UIOpenVipLayer.h"

#include "shell/widgets/TipsCCNode.h"

UIOpenVipLayer::~UIOpenVipLayer() {
    // The bubble of its tips button may still hang somewhere.
    TipsCCNode::clear();
}

UIOpenVipLayer* UIOpenVipLayer::create() { return engine::createAutoreleased<UIOpenVipLayer>(); }
