// The older store: goods of four tabs as cells, inside the shared frame.
#include "shop/StoreLayer.h"

#include "shell/hub/RootWin.h"

StoreLayer::StoreLayer() {
    RootWin::selectHelpPage(3);
}

void StoreLayer::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

StoreLayer* StoreLayer::create() { return engine::createAutoreleased<StoreLayer>(); }

engine::SEL_MenuHandler StoreLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler StoreLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool StoreLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void StoreLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

