// A menu item showing one of three pictures: normal, selected (while touched) and disabled.
#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

// The pictures are any nodes (usually sprites), children of the item at (0, 0) with anchor (0, 0); the
// item takes the normal picture's size. Exactly one is visible: the disabled picture when disabled (the
// normal one when there is none), the selected picture while selected (the normal one when there is
// none), else the normal picture.
class MenuItemSprite : public MenuItem {
public:
    static constexpr int kNormalTag = 1;
    static constexpr int kSelectedTag = 2;
    static constexpr int kDisabledTag = 3;

    // Null when normal is null; selected and disabled may be null.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);

    void setNormalImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return m_selectedImage; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Colour and opacity go to the pictures.
    void setColor(const Color3B& color) override;
    void setOpacity(unsigned char opacity) override;

protected:
    void updateImagesVisibility();

private:
    void replace(Node*& slot, Node* image, int tag);

    Node* m_normal = nullptr;  // children
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace engine
