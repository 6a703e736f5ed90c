// The older store: goods of four tabs as cells, inside the shared frame.
#include "shop/StoreLayer.h"

StoreLayer::StoreLayer() {
    // Help page 3 of the shared frame: waits for Help and RootWin.
}

StoreLayer* StoreLayer::create() { return engine::createAutoreleased<StoreLayer>(); }

engine::SEL_MenuHandler StoreLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler StoreLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool StoreLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void StoreLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

