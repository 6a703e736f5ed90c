// The decoration shop of decorate mode, inside the shared frame; opened from the decorate bar's buy button.
#pragma once

#include <string>

#include "club/FitmentCategories.h"
#include "data/BuildConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class ScrollView;
class Sprite;
}  // namespace engine

class FitmentItemButtonWin;

// Read from "frm_DecorateBuy.ccbi" into the frame tagged 123 on the decorate window. Eight category
// buttons, a normal/luxury filter and a four-column grid of the category's rows on sale, loaded two lines
// every 0.01 s. The destructor leaves the category and both lists' offsets in the decorate window's
// memory dictionary for the next shop of the same decorate mode. Main thread only.
class FitmentBuyWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "frm_DecorateBuy.ccbi";
    static constexpr const char* kClassName = "DecorateBuyLayer";
    static constexpr const char* kIconSheet = "wujianicon.plist";
    static constexpr int kCategoryCount = FitmentCategories::kCount;
    static constexpr int kHelpPage = 1;
    static constexpr float kLoadInterval = FitmentCategories::kStepSeconds;
    // The item list scrolls only above this many items.
    static constexpr int kScrollFrom = 8;

    FitmentBuyWin();  // selects help page 1 of the shared frame
    ~FitmentBuyWin() override;
    static FitmentBuyWin* create();
    bool init() override;  // touches on: every touch is taken and ignored
    void onEnter() override;
    // Takes the help button off the shared frame.
    void onExit() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // The decorate window's memory dictionary ("index", "offset", "buttonOffset"), held so that the
    // destructor can write into it even when the decorate window goes first.
    void setData(engine::Dictionary* data) { buyWinData = data; }
    // The last category and both offsets of the previous shop of this decorate mode.
    void setWithOldData();
    // A task's jump: the row's category, its line at the top of the list, the arrow on its cell.
    void setButtonByTask(const BuildConfig* row);

    void setCurrentItemButtonNode(FitmentItemButtonWin* button) { m_currentButton = button; }
    FitmentItemButtonWin* getCurrentItemButtonNode() const { return m_currentButton; }
    void setCurrentIndex(int index) { category = index; }
    int getLuxuryType() const { return luxuryType; }
    // Empties the grid (not before the first category) and shows the rows of the category's type.
    void createItemCell(int index);
    void createCell(const std::string& type);
    // The rows of the type on sale.
    engine::Array* getItemObjectInfoByType(const std::string& type) const;
    // "wall", "door", "floor", "dance", "sound", "bar", "chair", "ornament" for 0 to 7, "all" for 8 (the
    // storage window's), else "".
    static const char* getItemObjectTypeByButtonIndex(int index);
    // The rows the filter keeps: luxury 0 and 2 under normal, 1 and 2 under luxury.
    engine::Array* colate(engine::Array* rows) const;
    void releaseCell();
    // Every 0.01 s: the next lines of cells while loading, then the down marks.
    void update(float dt) override;
    void loadItemObject();
    void updataDownTag();

    void on_btn_NormalDecorate(engine::Ref* sender, engine::ControlEvent event);
    void btn_AdvancedDecorate(engine::Ref* sender, engine::ControlEvent event);

    // Kept for callers; no screen calls them.
    void close();
    void hide();
    void show();
    void setButton(int index, int type);

    engine::RefPtr<engine::Dictionary> buyWinData;
    std::string targetCode;
    int luxuryType = 0;
    int rowsPerStep = 2;
    int columns = 4;
    int loadedCount = 0;
    float nextCellX = 0, nextCellY = 0;
    bool loading = false;
    engine::RefPtr<engine::Array> rows;
    int category = -1;
    float contentHeight = 0;
    float columnWidth = 0, rowHeight = 0;
    BuildConfig taskRow;

    engine::ScrollView* getItemList() const { return m_itemList.get(); }
    engine::ScrollView* getCategoryList() const { return m_categoryList.get(); }
    engine::Node* getItemContainer() const { return m_itemContainer.get(); }
    FitmentItemButtonWin* getCategoryButton(int index) const;
    engine::ControlButton* getNormalButton() const { return m_normal.get(); }
    engine::ControlButton* getLuxuryButton() const { return m_luxury.get(); }
    engine::Sprite* getDownTagLeft() const { return m_downLeft.get(); }
    engine::Sprite* getDownTagRight() const { return m_downRight.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // The category buttons, button 0 ("wall") pressed.
    void createItemButtonNode();
    // The filtered rows of the type.
    engine::Array* filteredRows(const std::string& type) const;

    engine::RefPtr<engine::Sprite> m_downLeft;       // "img_DownTagLeft"
    engine::RefPtr<engine::Sprite> m_downRight;      // "img_DownTagRight"
    engine::RefPtr<engine::ControlButton> m_normal;  // "btn_NormalDecorate"
    engine::RefPtr<engine::ControlButton> m_luxury;  // "btn_AdvancedDecorate"
    engine::RefPtr<engine::ScrollView> m_itemList;   // "scr_ItemArea"
    engine::RefPtr<engine::Node> m_itemContainer;
    engine::RefPtr<engine::ScrollView> m_categoryList;  // "scr_MenuITemArea"
    FitmentItemButtonWin* m_currentButton = nullptr;    // a child of the category list
    bool m_built = false;
};

class FitmentBuyWinLoader : public engine::ClassLoader<FitmentBuyWinLoader, FitmentBuyWin, engine::LayerLoader> {};
