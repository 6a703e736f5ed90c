// The mall's decoration page (tab 3): eight furniture categories of decorations bought with coins ("shop_item_root.ccbi").
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "shop/UIItemRootLayer.h"

// Read from "shop_item_root.ccbi" (class "UIShopItemRootLayer") into the mall, then init(1). Registers in
// the hub as the current goods page from construction until it is destroyed. The category column holds
// eight buttons (mode 1); the first category shows when the page opens. Each category lists the on-sale
// decorations of its furniture type bought with coins, in the order the configuration gives them.
class UIShopItemRootLayer : public UIItemRootLayer {
public:
    static constexpr const char* kLayoutFile = "shop_item_root.ccbi";
    static constexpr const char* kClassName = "UIShopItemRootLayer";
    static constexpr int kCategories = 8;

    // The category column of a goods page: n buttons of the mode, a quarter of the view apart (at the top
    // when they take less than the view), the first chosen at once.
    static void buildCategoryColumn(UIItemRootLayer* page, engine::ScrollView* view, int n, int mode);

    UIShopItemRootLayer();
    ~UIShopItemRootLayer() override;
    static UIShopItemRootLayer* create();
    bool init() override;

    using UIItemRootLayer::init;
    // The column and the 0.05 s load step; the argument has no further effect.
    void init(int mode);
    void createItemCell(int category) override;

    // "wall" ... "ornament" for the buttons 0 to 7; "" for any other index.
    static std::string getItemObjectTypeByButtonIndex(int index);
    // The on-sale coin decorations of the type (the configuration's shop list).
    static engine::Array* getItemObjectInfoByType(const std::string& type);

    // Kept though nothing calls them: the sheets registered at once, decoration buy-bar cells built for a
    // type, the spare list filled from a list or from the hub's prebuilt list of the current category, and
    // the party-point page's column.
    void start();
    void initData(engine::Array* cells, const std::string& type);
    void copyData(engine::Array* list);
    void setCopyData();
    // The prebuilt goods cells of a category, one list per category in the column's order; nothing fills
    // them. Null outside 0 to 7.
    static engine::Array* prebuiltCells(int category);
    void createTamselButtonNode();
    engine::Array* getSpareList() const { return m_spare.get(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    void fillCell(UIShopItemCellLayer* cell, engine::Ref* goods) override;

private:
    // The decorations the page lists for the type: on sale and bought with coins.
    static engine::Array* listedDecorations(const std::string& type);

    engine::RefPtr<engine::Array> m_spare;
};

class UIShopItemRootLayerLoader
    : public engine::ClassLoader<UIShopItemRootLayerLoader, UIShopItemRootLayer, engine::LayerLoader> {};
