// Sprite menu item: which picture shows in which state.
#include "engine/ui/MenuItemSprite.h"

namespace engine {

// Shows one of up to three child nodes according to the item's enabled and selected flags. Each
// factory ends in initWithNormalSprite(), which fills the three picture slots through their
// setters. The setters swap the child with replace() and then call updateImagesVisibility(), which
// the state changes call too, so the choice of picture is made in one place.
MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    auto* item = new MenuItemSprite();
    // On failure nothing has been autoreleased yet, so the item is deleted directly.
    if (!item->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItemSprite* item = create(normal, selected, disabled, nullptr, nullptr);
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    // The normal picture is checked first, before any slot is filled. The other two may be null,
    // which just leaves their slots empty.
    if (!normal || !initWithTarget(target, selector)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Works on the slot by reference, so the member itself changes. A null image empties the slot.
// Passing the node already held returns early, since it would otherwise be removed with cleanup
// and then added again.
void MenuItemSprite::replace(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(0, 0);
        addChild(image, 0, tag);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    // The normal picture gives the item its size; it cannot be taken away.
    if (!image) return;
    replace(m_normal, image, kNormalTag);
    setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(m_selectedImage, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(m_disabled, image, kDisabledTag);
    updateImagesVisibility();
}

// Picks one node, then shows it and hides the rest, skipping empty slots. Disabled wins over
// selected: an item that is both, with no disabled picture, shows the normal one, not the selected
// one.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal;
    if (!isEnabled()) {
        if (m_disabled) shown = m_disabled;
    } else if (isSelected() && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* n : {m_normal, m_selectedImage, m_disabled})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    // The base call sets the flag that updateImagesVisibility() reads, so it has to come first;
    // the same holds for unselected() and setEnabled().
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Hidden pictures are coloured as well, so a later change of state does not bring back the old
// colour.
void MenuItemSprite::setColor(const Color3B& color) {
    MenuItem::setColor(color);
    for (Node* n : {m_normal, m_selectedImage, m_disabled})
        if (n) n->setColor(color);
}

// Reaches hidden pictures too, as setColor() does.
void MenuItemSprite::setOpacity(unsigned char opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* n : {m_normal, m_selectedImage, m_disabled})
        if (n) n->setOpacity(opacity);
}

}  // namespace engine
