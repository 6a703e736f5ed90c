// The wardrobe: the player's outfits, inside the shared frame.
#include "shop/ClothingWin.h"

#include "shell/hub/RootWin.h"

ClothingWin::ClothingWin() {
    RootWin::selectHelpPage(8);
}

void ClothingWin::onExit() {
    RootWin::leaveHelpPage();
    engine::Layer::onExit();
}

ClothingWin* ClothingWin::create() { return engine::createAutoreleased<ClothingWin>(); }

engine::SEL_MenuHandler ClothingWin::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler ClothingWin::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool ClothingWin::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

