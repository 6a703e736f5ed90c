// Base of the older drinks window's tips: modal over the grid, closed by a touch outside, the grid held still.
#include "drinks/DrinkTipWin.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "shell/hub/GlobalWindows.h"

namespace {

void postScroll(const char* flag) {
    engine::NotificationCenter::getInstance()->postNotification(DrinkTipWin::kScrollNotice,
                                                                engine::String::create(flag));
}

}  // namespace

void DrinkTipWin::onEnter() {
    engine::Layer::onEnter();
    postScroll("0");
}

void DrinkTipWin::onExit() {
    engine::Layer::onExit();
    if (!m_handedOver) postScroll("1");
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
