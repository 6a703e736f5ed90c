// The mall's party-point page (tab 6): items of two types and the outfits, those with a party-point price ("shop_item_root.ccbi").
#pragma once

#include "engine/core/Array.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shop/UIItemRootLayer.h"

// Read from "shop_item_root.ccbi" under the class name "UIShopItemRootLayer" (the decoration page's
// layout) into the mall, then init(2). Registers in the hub as the current goods page from construction
// until it is destroyed, and loads the outfit pictures ("PersonClothing.plist"). Three categories
// (mode 2 buttons): 0 the items of item type 1, 1 those of item type 0, 2 the outfits of both sexes, each
// keeping only the goods whose party-point price ("card") is above 0.
class UITamselItemRootLayer : public UIItemRootLayer {
public:
    static constexpr const char* kClassName = "UIShopItemRootLayer";
    static constexpr int kCategories = 3;

    UITamselItemRootLayer();
    ~UITamselItemRootLayer() override;
    static UITamselItemRootLayer* create();
    bool init() override;

    using UIItemRootLayer::init;
    // The column and the 0.05 s load step; the argument has no effect.
    void init(int mode);
    void createItemCell(int category) override;
    // The column of three mode-2 buttons.
    void createTamselButtonNode();

    // The goods type of a button: 1 for button 1, 2 for button 2, 0 for any other.
    static int getItemObjectTypeByButtonIndex(int index);
    // A new list of the current goods type's on-sale goods, as the configuration gives them.
    engine::Array* getItemObjectInfoByType() const;
    int getGoodsType() const { return m_goodsType; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    void fillCell(UIShopItemCellLayer* cell, engine::Ref* goods) override;

private:
    int m_goodsType = 0;
};

class UITamselItemRootLayerLoader
    : public engine::ClassLoader<UITamselItemRootLayerLoader, UITamselItemRootLayer, engine::LayerLoader> {};
