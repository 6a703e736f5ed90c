// One category button of the decoration shop's and storage window's lists; both live windows lay it out.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ScrollView;
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "cell_ScrollViewMenuItem.ccbi" into a category list's container. Mode 0 serves the decoration
// shop (the press changes the shop's category), mode 1 the storage window (the press posts "OpenPage"
// with the button's tag), mode 2 no window (the press only disables the button).
class FitmentItemButtonWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_ScrollViewMenuItem.ccbi";
    static constexpr const char* kClassName = "CellScrollViewMenuItemLayer";
    static constexpr const char* kOpenPage = "OpenPage";
    static constexpr int kPictureCount = 9;
    // Category pictures by index (normal and selected share the names); index 8 is the storage's "all".
    static const char* const pNormalSprite1[kPictureCount];
    static const char* const pSelectedSprite1[kPictureCount];
    // The pictures of mode 2.
    static const char* const dNormalSprite1[3];
    static const char* const dSelectedSprite1[3];

    static FitmentItemButtonWin* create();
    // Sizes a category list for count buttons, five to a view, shown from its top; returns a slot's height.
    static float sizeList(engine::ScrollView* list, int count);
    // One button read from its layout into the list; null when the layout cannot be read.
    static FitmentItemButtonWin* openIn(engine::ScrollView* list);
    void onEnter() override;  // the selection mark hidden
    void onExit() override;

    void setMode(int mode) { m_mode = mode; }
    int getMode() const { return m_mode; }
    // The button shows the category's pictures; the index is also the category.
    void setSprite(int index);
    // Enabled with the mark hidden, or disabled with the mark shown (the pressed button).
    void setButtonEnable(bool enabled);
    // Touch-down notes the list's offset; touch-up-inside acts when the list stood still (a tap).
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    // What code does to press the button: the two events in order.
    void press();

    int getIndex() const { return m_index; }
    engine::ControlButton* getMenuButton() const { return m_button.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    int m_index = 0;
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_MenuItem"
    engine::RefPtr<engine::Sprite> m_choose;         // "img_MenuChoose"
    int m_mode = 0;
};

class FitmentItemButtonWinLoader
    : public engine::ClassLoader<FitmentItemButtonWinLoader, FitmentItemButtonWin, engine::LayerLoader> {};
