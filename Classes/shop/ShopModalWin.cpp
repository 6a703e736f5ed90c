// Base of the shop's modal windows.
#include "shop/ShopModalWin.h"

bool ShopModalWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ShopModalWin::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

bool ShopModalWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }
