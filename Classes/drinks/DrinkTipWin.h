// Base of the older drinks window's tips: modal over the grid, closed by a touch outside, the grid held still.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/boxes/TipWin.h"

class Drink;

// Main thread only. Touches as every tip's (TipWin). While a tip is up the older drinks window does not
// scroll: entering posts "SCROLL_ENABLE" "0" and leaving, however the tip goes, posts "1", unless the tip
// handed its place to another tip, which posts its own.
class DrinkTipWin : public TipWin {
public:
    static constexpr const char* kScrollNotice = "SCROLL_ENABLE";

    void onEnter() override;
    void onExit() override;

protected:
    // Reads the tip file into this tip's parent at this tip's anchor and position; the new tip takes over
    // the grid's stillness. Null (and nothing handed over) when it cannot be read.
    engine::Node* openInPlace(const char* file, const char* className, engine::NodeLoader* loader);

private:
    bool m_handedOver = false;
};
