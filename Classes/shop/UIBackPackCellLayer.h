// One material cell of the backpack: the item's name, count, picture and text, with sell and give.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "shop/BackPackCell.h"

// Read from "cailiao.ccbi" (class "UIBackPackCellLayer") into the backpack's grid. Main thread only.
class UIBackPackCellLayer : public BackPackCell {
public:
    static constexpr const char* kLayoutFile = "cailiao.ccbi";
    static constexpr const char* kClassName = "UIBackPackCellLayer";

    static UIBackPackCellLayer* create();

    void setIconInfo(ItemObj* item) override;
    // Sell opens the sell box; give opens the gift picker with the item's row (kind 1, give).
    void onSellButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onGiveButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    const std::string& getCode() const { return m_code; }
    int getSellPrice() const { return m_sellPrice; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    std::string m_code;
    int m_num = 0;
    int m_sellPrice = 0;
};

class UIBackPackCellLayerLoader
    : public engine::ClassLoader<UIBackPackCellLayerLoader, UIBackPackCellLayer, engine::LayerLoader> {};
