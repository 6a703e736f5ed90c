// Base of every tip: a window beside what it explains, modal over it and closed by a touch outside.
#pragma once

#include "shell/hub/BaseWin.h"

// Main thread only. One targeted handler at kTouchPriority swallows every touch that reaches the tip (its
// own buttons, registered after it, come first); a touch that begins outside the tip (its bounding box in
// its parent's space) closes it when that touch ends, so the whole touch stays with the tip and nothing
// beneath it sees the touch. A tip that takes its touches otherwise overrides ccTouchBegan.
class TipWin : public BaseWin {
public:
    static constexpr int kTouchPriority = 1;

    // Initialises the layer and enables touches; false when the layer cannot initialise.
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Undoes what the tip holds (closing()), then lets it leave (leave()); later calls do nothing. May
    // release the tip.
    void close();
    bool isClosed() const { return m_closed; }
    // The tip is on its way out: a touch that began outside is under way, or it has closed.
    bool isClosing() const { return m_closing || m_closed; }

protected:
    // A touch that began inside the tip while it is not closing.
    virtual void touchInside(engine::Touch* /*touch*/) {}
    // What the tip undoes as it closes, while it still has its parent (a cell's mark or order, a notice).
    virtual void closing() {}
    // Takes the tip off its parent with cleanup. May release the tip; nothing of it is touched after.
    virtual void leave();

private:
    bool m_closing = false;
    bool m_closed = false;
};
