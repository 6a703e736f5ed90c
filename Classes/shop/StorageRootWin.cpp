// The depot window: the player's items by kind, inside the shared frame.
#include "shop/StorageRootWin.h"

StorageRootWin::StorageRootWin() {
    // Help page 2 of the shared frame: waits for Help and RootWin.
}

StorageRootWin* StorageRootWin::create() { return engine::createAutoreleased<StorageRootWin>(); }

void StorageRootWin::replaceItemCallBack() {
    // Waits for the depot's cells.
}

engine::SEL_MenuHandler StorageRootWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler StorageRootWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool StorageRootWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

void StorageRootWin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

