// The VIP packs panel: the packs of VIP levels 3, 5, 7 and 10.
#include "shop/UIOpenVipLayer.h"

#include "shell/widgets/TipsCCNode.h"

UIOpenVipLayer::~UIOpenVipLayer() {
    // The bubble of its tips button may still hang somewhere.
    TipsCCNode::clear();
}

UIOpenVipLayer* UIOpenVipLayer::create() { return engine::createAutoreleased<UIOpenVipLayer>(); }

engine::SEL_MenuHandler UIOpenVipLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler UIOpenVipLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UIOpenVipLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

