// The older store: goods of four tabs as cells, inside the shared frame; opened from the feature menu's store button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/ScrollMarker.h"

namespace engine {
class ControlButton;
}

class CellStoreMenuItemLayer;
class ConfigRecord;

// Read from "frm_Store.ccbi" (class "StoreLayer"). Tabs Hot, Item, Clothing and Super, each with its
// sub-menu list, and a four-column grid of goods cells rebuilt at every choice. One store lives at a time
// (curStoreLayer). Main thread only.
class StoreLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "frm_Store.ccbi";
    static constexpr const char* kClassName = "StoreLayer";
    static constexpr const char* kClothingSheet = "PersonClothing.plist";
    static constexpr int kHelpPage = 3;
    static constexpr int kTabHot = 0, kTabItem = 1, kTabClothing = 2, kTabSuper = 3;

    StoreLayer();  // selects help page 3 of the shared frame
    ~StoreLayer() override;
    static StoreLayer* create();
    static StoreLayer* curStoreLayer();
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;

    void on_btn_Hot(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Item(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Clothing(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_Super(engine::Ref* sender, engine::ControlEvent event);

    void InitMenu();
    void InitItemCell();
    void loadClassify(int index);
    void UpdataCloth(engine::Ref* object);
    void updataDownTag(float dt);
    void SetScrollViewEnabled(bool) {}
    // A task's jump: the Super tab, and the arrow on the cell of the code (the grid scrolled to it).
    void tasktToBuyItem(const std::string& code);

    // The sub-menu entry frames of a tab (empty outside 0..3).
    static std::vector<const char*> menuEntries(int tab);
    // The goods of a tab and sub-menu, in list order; null when the pair is not one of the store's.
    static engine::Array* goodsOf(int tab, int subMenu);
    // What a cell of the row shows: its price, money type and price text on the tab.
    struct Price {
        int price = 0;
        int moneyType = 0;
        std::string text;
    };
    static Price priceOf(const ConfigRecord* row, int tab);

    int getCurrentTab() const { return m_tab; }
    int getCurrentSubMenu() const { return m_subMenu; }
    engine::ScrollView* getMenuList() const { return m_menu.list.get(); }
    engine::ScrollView* getGoodsGrid() const { return m_goods.list.get(); }
    engine::ControlButton* getHotButton() const { return m_hot.get(); }
    engine::ControlButton* getSuperButton() const { return m_super.get(); }
    engine::Sprite* getGridMarker() const { return m_goods.marker.get(); }
    engine::Sprite* getMenuMarker() const { return m_menu.marker.get(); }
    const std::vector<CellStoreMenuItemLayer*>& menuItems() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void showTab(int tab, engine::Ref* sender);

    int m_subMenu = -1;
    int m_tab = -1;
    engine::RefPtr<engine::ControlButton> m_hot;    // "btn_Hot"
    engine::RefPtr<engine::ControlButton> m_super;  // "btn_Super"
    ScrollMarker m_menu;                            // "scr_Menu", "img_DownTagLeft"
    ScrollMarker m_goods;                           // "scr_ItemCell", "img_DownTagRight"
};

class StoreLayerLoader : public engine::ClassLoader<StoreLayerLoader, StoreLayer, engine::LayerLoader> {};
