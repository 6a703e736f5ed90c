// The wardrobe: the player's outfits, inside the shared frame.
#include "shop/ClothingWin.h"

ClothingWin::ClothingWin() {
    // Help page 8 of the shared frame: waits for Help and RootWin.
}

ClothingWin* ClothingWin::create() { return engine::createAutoreleased<ClothingWin>(); }

engine::SEL_MenuHandler ClothingWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler ClothingWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool ClothingWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

