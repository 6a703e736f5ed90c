// Toggle menu item: sub-items and the cycling index.
#include "engine/ui/MenuItemToggle.h"

namespace engine {

// Holds a list of menu items and shows one of them at a time as its child. The factories feed
// addSubItem(), whose first item becomes the current one. A change of index goes through
// setSelectedIndex() to showCurrent(), which swaps the child and resizes the toggle. The list
// keeps its own reference to each item, so those not on show stay alive.
MenuItemToggle* MenuItemToggle::create() { return createAutoreleased<MenuItemToggle>(); }

// A null item gives an empty toggle, not a null result.
MenuItemToggle* MenuItemToggle::create(MenuItem* item) { return createWithItems(nullptr, nullptr, {item}); }

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, SEL_MenuHandler selector,
                                                 std::initializer_list<MenuItem*> items) {
    return createWithItems(target, selector, std::vector<MenuItem*>(items));
}

MenuItemToggle* MenuItemToggle::createWithCallback(Callback callback, std::initializer_list<MenuItem*> items) {
    MenuItemToggle* toggle = createWithItems(nullptr, nullptr, std::vector<MenuItem*>(items));
    if (toggle) toggle->setCallback(std::move(callback));
    return toggle;
}

MenuItemToggle* MenuItemToggle::createWithItems(Ref* target, SEL_MenuHandler selector,
                                                const std::vector<MenuItem*>& items) {
    MenuItemToggle* toggle = create();
    if (!toggle) return nullptr;
    toggle->setTarget(target, selector);
    for (MenuItem* item : items) toggle->addSubItem(item);
    return toggle;
}

MenuItemToggle::~MenuItemToggle() {
    // Balances the retain() made in addSubItem().
    for (MenuItem* item : m_subItems) item->release();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    item->retain();
    m_subItems.push_back(item);
    // Only the first item is put on show; later ones wait in the list until their index is
    // selected.
    if (m_subItems.size() == 1) {
        m_selectedIndex = 0;
        showCurrent();
    }
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= m_subItems.size()) return;
    bool changed = index != m_selectedIndex;
    m_selectedIndex = index;
    // Choosing the current index again does nothing unless no item is on show.
    if (changed || !getChildByTag(kCurrentItemTag)) showCurrent();
}

MenuItem* MenuItemToggle::selectedItem() const {
    return m_selectedIndex < m_subItems.size() ? m_subItems[m_selectedIndex] : nullptr;
}

void MenuItemToggle::showCurrent() {
    // Detached without cleanup, because the item stays in the list and may be shown again.
    if (Node* old = getChildByTag(kCurrentItemTag)) removeChild(old, false);
    MenuItem* item = selectedItem();
    if (!item) return;
    // A node can have one parent, so an item still attached elsewhere is taken from there first.
    if (item->getParent()) item->removeFromParentAndCleanup(false);
    addChild(item, 0, kCurrentItemTag);
    const Size& s = item->getContentSize();
    setContentSize(s);
    // The middle of the toggle centres an item whose anchor is (0.5, 0.5), as MenuItem::init()
    // sets it: a 40x20 item goes to (20, 10).
    item->setPosition(s.width / 2, s.height / 2);
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // With three items, index 2 moves to (2 + 1) % 3 = 0. The empty test also prevents a remainder
    // by zero; an empty toggle still runs its callbacks.
    if (!m_subItems.empty()) setSelectedIndex((m_selectedIndex + 1) % static_cast<unsigned int>(m_subItems.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    // Only the item on show follows the touch, unlike enabling, colour and opacity, which go to
    // the whole list.
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden items are included, so whichever is shown next already matches the toggle.
    for (MenuItem* item : m_subItems) item->setEnabled(enabled);
}

void MenuItemToggle::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (MenuItem* item : m_subItems) item->setColor(color);
}

void MenuItemToggle::setOpacity(unsigned char opacity) {
    MenuItem::setOpacity(opacity);
    for (MenuItem* item : m_subItems) item->setOpacity(opacity);
}

}  // namespace engine
