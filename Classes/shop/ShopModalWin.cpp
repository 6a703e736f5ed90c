// Base of the shop's modal windows.
#include "shop/ShopModalWin.h"

bool ShopModalWin::init() { return initWithTouches(); }

void ShopModalWin::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

bool ShopModalWin::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }
