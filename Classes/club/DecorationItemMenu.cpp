// The decorate-mode item menu's placing and actions.
#include "club/DecorationItemMenu.h"

#include "club/Building.h"
#include "club/ItemObject.h"
#include "club/MapRootLayer.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/Global.h"

// Keeps one menu at a time, made of a base sprite on the map and the item it acts on. open() must
// come before addButton(), which does nothing without a base; rotate(), pack() and discard() then
// work on the remembered item until close() forgets it. The misplaced-item methods are static and
// use only the hub's list, so they work with no menu open.
engine::Sprite* DecorationItemMenu::open(const engine::Point& point, ItemObject* item) {
    Global* hub = Global::instance();
    if (m_node) m_node->removeFromParentAndCleanup(true);
    hub->itemMenuShown = true;
    m_item = item;
    engine::Sprite* base = engine::Sprite::create("tm.png");
    // Without the picture an empty sprite serves as the base, so the buttons still have a parent.
    if (!base) base = engine::Sprite::create();
    m_node = base;
    // The anchor is the middle of the top edge, so the menu hangs below the point.
    base->setAnchorPoint(engine::Point(0.5f, 1.0f));
    base->setPosition(point);
    if (hub->mapRootLayer) hub->mapRootLayer->addChild(base, kZ);
    base->setScale(0);
    base->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    return base;
}

void DecorationItemMenu::addButton(engine::ControlButton* button, const engine::Point& anchor,
                                   const engine::Point& position, engine::Ref* target,
                                   engine::SEL_CCControlHandler handler, int z, int tag) {
    if (!button || !m_node) return;
    button->setAnchorPoint(anchor);
    button->setPosition(position);
    button->addTargetWithActionForControlEvents(target, handler, engine::kControlEventTouchUpInside);
    m_node->addChild(button, z, tag);
}

void DecorationItemMenu::close() {
    Global::instance()->itemMenuShown = false;
    // The item is not retained, so the pointer must go with the menu; the three actions then
    // return at once.
    m_item = nullptr;
    if (m_node) {
        m_node->removeFromParentAndCleanup(true);
        m_node = nullptr;
    }
}

void DecorationItemMenu::drop() {
    // Unlike close(), this keeps m_node and m_item, so node() still returns the detached base.
    if (m_node) m_node->removeFromParentAndCleanup(true);
}

void DecorationItemMenu::rotate() {
    if (Global::instance()->isInGuide() || !m_item || m_item->onWall == 1) return;
    m_item->rotate();
}

void DecorationItemMenu::pack() {
    if (Global::instance()->isInGuide() || !m_item) return;
    m_item->pack();
}

void DecorationItemMenu::discard() {
    if (Global::instance()->isInGuide() || !m_item) return;
    if (m_item->id == Building::kUnsavedId) m_item->cancel();
    else m_item->sale();
}

bool DecorationItemMenu::showMisplaced(const char* notice) {
    Global* hub = Global::instance();
    if (!hub->movedItems || hub->movedItems->count() == 0) return false;
    Global::showMsgBox(notice);
    auto* first = dynamic_cast<ItemObject*>(hub->movedItems->objectAtIndex(0));
    // The lens moves only when the item has a skin and the map exists; the notice and the true
    // result do not depend on it.
    if (first && first->skin() && hub->mapRootLayer) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        hub->mapRootLayer->switchingLens(first->skin()->getPosition(), engine::Point(win.width / 2, win.height / 2));
    }
    return true;
}

void DecorationItemMenu::forgetMisplaced() {
    Global* hub = Global::instance();
    if (!hub->movedItems) return;
    // The marks are cleared before the list is emptied, because afterwards the items can no longer
    // be reached through it.
    for (unsigned int i = 0; i < hub->movedItems->count(); ++i)
        if (auto* item = dynamic_cast<ItemObject*>(hub->movedItems->objectAtIndex(i))) item->inMisplacedList = false;
    hub->movedItems->removeAllObjects();
}
