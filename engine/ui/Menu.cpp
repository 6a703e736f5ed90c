// Menu: item hit testing, the select/activate touch sequence and item alignment.
#include "engine/ui/Menu.h"

#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// Tracks one finger over a set of items and activates the item it is released on. The factories
// end in one initialiser, which sets up the touch handling and adds the items in list order. A
// claimed touch sets the tracking flag and the selected item; moves shift the selection, and
// release, cancel or leaving the scene clear both. Hit testing is done afresh at each event, so
// items that are hidden, disabled or moved during a touch are taken into account.
Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithItems(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

// A null array gives an empty menu, the same as an array without any menu items.
Menu* Menu::createWithArray(const Array* items) {
    std::vector<MenuItem*> list;
    if (items)
        for (unsigned int i = 0; i < items->count(); ++i)
            if (auto* item = dynamic_cast<MenuItem*>(items->objectAtIndex(i))) list.push_back(item);
    return createWithItems(list);
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    // Mode, priority and swallowing are set before touches are enabled, so the menu does not start
    // taking touches with other settings.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kMenuHandlerPriority);
    setTouchSwallow(true);
    setTouchEnabled(true);
    Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    // Later items get a higher z and lie on top. Null entries are skipped without using up a z
    // value.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const std::vector<Node*>& items = getChildren();
    // Starting at minus one padding cancels the extra one added after the last item. Heights 40
    // and 20 with padding 5 give 65, so the items are centred at y 12.5 and -22.5.
    float height = -padding;
    for (Node* n : items) height += n->getContentSize().height * n->getScaleY() + padding;
    float y = height / 2;
    // Hidden children keep their slot, as visibility is not looked at. The position set is the
    // middle of each box, which suits items anchored at their centre.
    for (Node* n : items) {
        float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const std::vector<Node*>& items = getChildren();
    float width = -padding;
    for (Node* n : items) width += n->getContentSize().width * n->getScaleX() + padding;
    // Runs left to right from the negative half: widths 100 and 60 with padding 10 total 170,
    // putting the centres at x -35 and 55.
    float x = -width / 2;
    for (Node* n : items) {
        float w = n->getContentSize().width * n->getScaleX();
        n->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    if (!touch) return nullptr;
    const std::vector<Node*>& children = getChildren();
    // Drawn last is on top: test from the end.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // A hidden or disabled item does not block the touch; an item beneath it can still be hit.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size& s = item->getContentSize();
        // The touch is brought into the item's own space, so the unscaled content size is the
        // right box to test against.
        if (Rect(0, 0, s.width, s.height).containsPoint(item->convertTouchToNodeSpace(touch))) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event* /*event*/) {
    // While one finger is tracked a second one is refused, so there is a single selected item at a
    // time.
    if (m_tracking || !m_enabled || !isVisible()) return false;
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_tracking = true;
    m_selectedItem = item;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* /*event*/) {
    if (!m_tracking) return;
    MenuItem* current = itemForTouch(touch);
    // Also covers a finger that stays off all items, where both sides are null, so selected and
    // unselected are called just on a change.
    if (current == m_selectedItem.get()) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = current;
    if (current) current->selected();
}

void Menu::ccTouchEnded(Touch* touch, Event* /*event*/) {
    if (!m_tracking) return;
    // Activation may close the window holding this menu.
    RefPtr<Menu> self(this);
    // This reference keeps the item alive, since stopTracking clears the member before activation.
    RefPtr<MenuItem> item = m_selectedItem;
    // The release may land elsewhere than the last move.
    bool onItem = item && itemForTouch(touch) == item.get();
    // Tracking ends before activation, so the item's callback finds the menu idle and the item
    // unselected.
    stopTracking();
    if (onItem) item->activate();
}

void Menu::ccTouchCancelled(Touch* /*touch*/, Event* /*event*/) { stopTracking(); }

void Menu::stopTracking() {
    m_tracking = false;
    // The member is emptied before unselected() is called, so code run from there sees no
    // selection. With nothing selected this does no more than clear the flag.
    RefPtr<MenuItem> item = std::move(m_selectedItem);
    m_selectedItem = nullptr;
    if (item) item->unselected();
}

void Menu::onExit() {
    stopTracking();
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Tracking goes on after the removal, so the finger can still slide onto another item and
    // select it.
    if (child && child == m_selectedItem.get()) {
        m_selectedItem->unselected();
        m_selectedItem = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildrenWithCleanup(bool cleanup) {
    if (m_selectedItem) {
        m_selectedItem->unselected();
        m_selectedItem = nullptr;
    }
    Layer::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
