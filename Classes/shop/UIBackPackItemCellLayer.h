// One props cell of the backpack: the item's name, count, picture and text, with use and sell.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shop/BackPackCell.h"

namespace engine {
class ControlButton;
}

// Read from "daoju.ccbi" (class "UIBackPackItemCellLayer") into the backpack's grid. Main thread only.
class UIBackPackItemCellLayer : public BackPackCell {
public:
    static constexpr const char* kLayoutFile = "daoju.ccbi";
    static constexpr const char* kClassName = "UIBackPackItemCellLayer";

    static UIBackPackItemCellLayer* create();

    // Use only for a usable row.
    void setIconInfo(ItemObj* item) override;
    // Use and sell, each only while the pressed button lies inside the grid's view.
    void onButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onSellBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getUseButton() const { return m_use.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_use;  // "m_pUseBtn"
};

class UIBackPackItemCellLayerLoader
    : public engine::ClassLoader<UIBackPackItemCellLayerLoader, UIBackPackItemCellLayer, engine::LayerLoader> {};
