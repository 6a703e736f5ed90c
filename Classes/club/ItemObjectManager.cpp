// The decoration change tracker: the club's furniture as item nodes and the changes not yet saved.
#include "club/ItemObjectManager.h"

#include "shell/hub/Global.h"

ItemObjectManager::ItemObjectManager() { Global::instance()->itemObjectManager = this; }

ItemObjectManager::~ItemObjectManager() { Global::clearEntry(Global::instance()->itemObjectManager, this); }

void ItemObjectManager::recoverItemObject() {
    // Waits for the decoration's item nodes.
}
