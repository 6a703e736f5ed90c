// Base of the older drinks window's tips: modal over the grid, closed by a touch outside, the grid held still.
#include "drinks/DrinkTipWin.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalWindows.h"

namespace {

void postScroll(const char* flag) {
    engine::NotificationCenter::getInstance()->postNotification(DrinkTipWin::kScrollNotice, engine::String::create(flag));
}

}  // namespace

bool DrinkTipWin::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void DrinkTipWin::onEnter() {
    engine::Layer::onEnter();
    postScroll("0");
}

void DrinkTipWin::onExit() {
    engine::Layer::onExit();
    if (!m_handedOver) postScroll("1");
}

void DrinkTipWin::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool DrinkTipWin::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch) return true;
    // Removed now, the tip would let the rest of the touch through to what lies beneath.
    if (!GlobalDrawing::touchInNode(this, touch->getLocation())) {
        m_closing = true;
        return true;
    }
    if (!m_closing) touchInside(touch);
    return true;
}

void DrinkTipWin::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_closing) close();
}

void DrinkTipWin::ccTouchCancelled(engine::Touch*, engine::Event*) {
    if (m_closing) close();
}

void DrinkTipWin::close() {
    if (m_closed) return;
    m_closed = true;
    removeFromParentAndCleanup(true);  // may release this; nothing of it is touched after
}

engine::Node* DrinkTipWin::openInPlace(const char* file, const char* className, engine::NodeLoader* loader) {
    engine::Node* parent = getParent();
    if (!parent) return nullptr;
    engine::Node* tip = GlobalWindows::openSubUI(file, className, loader, parent);
    if (!tip) return nullptr;
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(getAnchorPoint());
    tip->setPosition(getPosition());
    m_handedOver = true;
    return tip;
}
