// One entry of the older store's sub-menu list.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "cell_ScrollViewMenuItem.ccbi" (class "CellScrollViewMenuItemLayer") into the store's list;
// its tag is its entry index. Main thread only.
class CellStoreMenuItemLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_ScrollViewMenuItem.ccbi";
    static constexpr const char* kClassName = "CellScrollViewMenuItemLayer";

    static CellStoreMenuItemLayer* create();

    // A frame the cache holds becomes the button's normal and highlighted background; null keeps them.
    void UpdateInfo(const char* frameName, bool chosen);
    // On a tap the living store shows this entry.
    void on_btn_MenuItem(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_MenuItem"
    engine::RefPtr<engine::Sprite> m_choose;         // "img_MenuChoose"
};

class CellStoreMenuItemLayerLoader
    : public engine::ClassLoader<CellStoreMenuItemLayerLoader, CellStoreMenuItemLayer, engine::LayerLoader> {};
