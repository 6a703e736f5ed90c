// One cell of the depot: an owned item or material and its tip.
#include "shop/StorageCellWin.h"

StorageCellWin* StorageCellWin::create() { return engine::createAutoreleased<StorageCellWin>(); }

void StorageCellWin::createItemTip() {
    // Waits for the depot tips, placed with TipUtil::setTipPosition (mode 0).
}

void StorageCellWin::createMaterialTip() {
    // Waits for the depot tips, placed with TipUtil::setTipPosition (mode 0).
}
