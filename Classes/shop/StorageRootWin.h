// The depot window: the player's items by kind, inside the shared frame; opened from the feature menu's depot button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shop/ItemGridWin.h"

namespace engine {
class Array;
class ControlButton;
class ScrollView;
class Sprite;
}  // namespace engine

class StorageCellWin;

// Read from "frm_Depot.ccbi" (class "DepotLayer"). Four tabs (0 materials, 1 function items, 2 all,
// 3 drink materials) over a four-column grid of owned items, rebuilt at every change. It listens to the
// item and player logic for confirmed uses, sales and gifts, and keeps the scroll unless a row was lost.
// Main thread only.
class StorageRootWin : public ItemGridWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "frm_Depot.ccbi";
    static constexpr const char* kClassName = "DepotLayer";
    static constexpr const char* kCellLayoutFile = "cell_DepotItem.ccbi";
    static constexpr const char* kCellClassName = "CellDepotItemLayer";
    static constexpr const char* kIconSheet = "PersonClothing.plist";
    static constexpr const char* kSoldNotification = "SELL_ITEMOBJ_SUCESS";
    static constexpr int kHelpPage = 2;
    static constexpr int kTabMaterial = 0, kTabFunction = 1, kTabAll = 2, kTabWineMaterial = 3;
    static constexpr int kColumns = 4;

    StorageRootWin();  // selects help page 2 of the shared frame
    ~StorageRootWin() override;
    static StorageRootWin* create();
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;
    void registerWithTouchDispatcher() override;

    // The owned items changed: the grid is built again where it was scrolled, unless it lost a row.
    void replaceItemCallBack() override;
    void onSellItemObjSucessCallBack(engine::Ref* object);
    void recordCurrentScrollViewOffset();
    void createCell();
    void releaseCell();
    void updataDownTag(float dt);
    // A task's jump: the arrow on the first cell of the code, the grid scrolled to it past the ninth.
    void tasktToUseItem(const std::string& code);

    void onAllBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPropsBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMaterialBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onFormulaBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    // The owned items a tab lists, in grid order, with the kind each cell takes.
    struct Listed {
        std::vector<engine::RefPtr<engine::Ref>> items;
        std::vector<int> kinds;
    };
    static Listed itemsOfTab(int tab);

    int getCurrentTab() const { return m_tab; }
    int getCellCount() const { return m_count; }
    std::vector<StorageCellWin*> cells() const;
    engine::ScrollView* getItemArea() const { return m_area.get(); }
    engine::Sprite* getDownTag() const { return m_downTag.get(); }
    engine::Sprite* getMenuChoose() const { return m_menuChoose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

private:
    void chooseTab(int tab);

    engine::RefPtr<engine::ScrollView> m_area;    // "scr_ItemArea"
    engine::RefPtr<engine::Sprite> m_menuChoose;  // "img_MenuChoose"
    engine::RefPtr<engine::Sprite> m_downTag;     // "img_DownTagLeft"
    engine::Node* m_container = nullptr;          // the grid's content node, held by m_area
    int m_count = 0;
    int m_columns = 0;
    float m_columnWidth = 0;
    float m_rowHeight = 0;
    float m_contentHeight = 0;
    int m_savedCount = 0;
    engine::Point m_savedOffset;
    bool m_resetOffset = true;
};

class StorageRootWinLoader : public engine::ClassLoader<StorageRootWinLoader, StorageRootWin, engine::LayerLoader> {};
