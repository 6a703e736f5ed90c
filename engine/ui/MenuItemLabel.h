// A menu item showing a label (TTF, character-map or bitmap-font), grown while selected.
#pragma once

#include <string_view>

#include "engine/ui/MenuItem.h"

namespace engine {

// The label is the item's child at (0, 0) with anchor (0, 0); the item takes its size. While selected the
// item is scaled by kSelectedZoom from the scale it had and returns to it when unselected or activated.
// Disabled, the label shows the disabled colour; enabled again, the colour it had.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kSelectedZoom = 1.2f;

    // Null when label is null.
    static MenuItemLabel* create(Node* label);
    static MenuItemLabel* create(Node* label, Ref* target, SEL_MenuHandler selector);
    static MenuItemLabel* create(Node* label, Callback callback);
    bool initWithLabel(Node* label, Ref* target, SEL_MenuHandler selector);

    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    // Sets the text of a LabelTTF, LabelAtlas or LabelBMFont label and takes its new size.
    void setString(std::string_view text);

    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void zoom(bool on);

    Node* m_label = nullptr;  // a child
    Color3B m_colorBackup;
    Color3B m_disabledColor{126, 126, 126};
    bool m_zoomed = false;
    float m_baseX = 1, m_baseY = 1;
};

}  // namespace engine
