// Label menu item.
#include "engine/ui/MenuItemLabel.h"

#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"

namespace engine {

// Wraps a label node as a menu item and shows the item's state through the label's colour and the
// item's own scale. The factories all go through initWithLabel(), which attaches the action and
// adopts the label as a child. Selection changes pass through zoom(), which remembers the resting
// scale, and setEnabled() swaps the label's colour with a saved one.
MenuItemLabel* MenuItemLabel::create(Node* label) { return create(label, nullptr, nullptr); }

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SEL_MenuHandler selector) {
    auto* item = new MenuItemLabel();
    if (!item->initWithLabel(label, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    MenuItemLabel* item = create(label, nullptr, nullptr);
    if (item) item->setCallback(std::move(callback));
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, Ref* target, SEL_MenuHandler selector) {
    if (!label || !initWithTarget(target, selector)) return false;
    m_colorBackup = label->getColor();
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    // Setting the same label again must stop here, or it would be removed with cleanup just before
    // being used again.
    if (!label || label == m_label) return;
    if (m_label) removeChild(m_label, true);
    m_label = label;
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(0, 0);
    addChild(label);
    setContentSize(label->getContentSize());
}

// Finds the label's class by casting. A label of another class, or none, leaves text and size
// untouched.
void MenuItemLabel::setString(std::string_view text) {
    if (auto* ttf = dynamic_cast<LabelTTF*>(m_label)) ttf->setString(text);
    else if (auto* atlas = dynamic_cast<LabelAtlas*>(m_label)) atlas->setString(text);
    else if (auto* bm = dynamic_cast<LabelBMFont*>(m_label)) bm->setString(text);
    else return;
    setContentSize(m_label->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    m_disabledColor = color;
    if (!isEnabled() && m_label) m_label->setColor(color);
}

// m_zoomed makes repeated calls harmless: from scale 2, the first selection gives 2.4 and a second
// one does not raise it to 2.88. The base scale is read only at the start of a zoom.
void MenuItemLabel::zoom(bool on) {
    if (on && !m_zoomed) {
        m_baseX = getScaleX();
        m_baseY = getScaleY();
        m_zoomed = true;
        setScaleX(m_baseX * kSelectedZoom);
        setScaleY(m_baseY * kSelectedZoom);
    } else if (!on && m_zoomed) {
        m_zoomed = false;
        setScaleX(m_baseX);
        setScaleY(m_baseY);
    }
}

void MenuItemLabel::activate() {
    if (!isEnabled()) return;
    // Must come before the callbacks, which may destroy this item.
    zoom(false);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    zoom(true);
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    zoom(false);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts only on a real change. Disabling twice would otherwise save the disabled colour as the
    // one to restore.
    if (isEnabled() != enabled && m_label) {
        if (!enabled) {
            m_colorBackup = m_label->getColor();
            m_label->setColor(m_disabledColor);
        } else {
            m_label->setColor(m_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
