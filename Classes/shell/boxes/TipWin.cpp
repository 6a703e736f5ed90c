// Every tip's touches and closing.
#include "shell/boxes/TipWin.h"

#include "engine/input/Touch.h"
#include "shell/hub/GlobalDrawing.h"

bool TipWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void TipWin::registerWithTouchDispatcher() { registerAsModal(kTouchPriority); }

bool TipWin::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return true;
    // Closed now, the tip would let the rest of the touch through to what lies beneath.
    if (!GlobalDrawing::touchInNode(this, touch->getLocation())) {
        m_closing = true;
        return true;
    }
    if (!m_closing) touchInside(touch);
    return true;
}

void TipWin::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_closing) close();
}

void TipWin::ccTouchCancelled(engine::Touch*, engine::Event*) {
    if (m_closing) close();
}

void TipWin::close() {
    if (m_closed) return;
    m_closed = true;
    closing();
    leave();  // may release this; nothing of it is touched after
}

void TipWin::leave() {
    if (getParent()) removeFromParentAndCleanup(true);
}
