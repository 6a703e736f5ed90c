// The depot window: the player's items by kind, inside the shared frame.
#include "shop/StorageRootWin.h"

#include "shell/hub/RootWin.h"

StorageRootWin::StorageRootWin() {
    RootWin::selectHelpPage(2);
}

void StorageRootWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

StorageRootWin* StorageRootWin::create() { return engine::createAutoreleased<StorageRootWin>(); }

void StorageRootWin::replaceItemCallBack() {
    // Waits for the depot's cells.
}
