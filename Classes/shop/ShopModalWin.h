// Base of the shop's modal windows: touches on, targeted at priority 1 and swallowing every touch that
// reaches them, so nothing beneath sees a touch while one is open.
#pragma once

#include "shell/hub/BaseWin.h"

// Main thread only.
class ShopModalWin : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;

    // Initialises the layer and enables touches.
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
