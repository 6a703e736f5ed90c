// Base of the older drinks window's tips: modal over the grid, closed by a touch outside, the grid held still.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

class Drink;

// Main thread only. One targeted handler at priority 1 swallows every touch that reaches the tip (its own
// buttons, registered after it, come first); a touch that begins outside the tip closes it when that touch
// ends, so that the whole touch stays with the tip and nothing beneath it sees the touch. While a tip is
// up the older drinks window does not scroll: entering posts "SCROLL_ENABLE" "0" and leaving, however the
// tip goes, posts "1", unless the tip handed its place to another tip, which posts its own.
class DrinkTipWin : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr const char* kScrollNotice = "SCROLL_ENABLE";

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Removes the tip with cleanup; later calls do nothing. May release the tip.
    void close();
    bool isClosed() const { return m_closed; }
    // A touch that began outside is on its way: the tip closes when it ends.
    bool isClosing() const { return m_closing; }

protected:
    // A touch that began inside the tip.
    virtual void touchInside(engine::Touch* /*touch*/) {}
    // Reads the tip file into this tip's parent at this tip's anchor and position; the new tip takes over
    // the grid's stillness. Null (and nothing handed over) when it cannot be read.
    engine::Node* openInPlace(const char* file, const char* className, engine::NodeLoader* loader);

private:
    bool m_closed = false;
    bool m_closing = false;
    bool m_handedOver = false;
};
