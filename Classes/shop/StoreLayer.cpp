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
