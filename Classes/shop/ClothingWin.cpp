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
