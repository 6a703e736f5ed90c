// The storage window of decorate mode, to take out or sell furniture; opened from the decorate bar's depot button.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

class FitmentItemButtonWin;

// Read from "frm_DecorateDepotList.ccbi" into the frame tagged 456 on the decorate window. Filled once as
// it enters the stage from the change tracker's storage list: one cell per item code with its count,
// under the category buttons "all" and the eight furniture types. Main thread only.
class FitmentStorageWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "frm_DecorateDepotList.ccbi";
    static constexpr const char* kClassName = "DecorateDepotListLayer";
    static constexpr int kCategoryCount = 9;
    static constexpr int kAllIndex = 8;
    // The item list scrolls only above this many cells.
    static constexpr int kScrollFrom = 8;

    FitmentStorageWin();
    ~FitmentStorageWin() override;
    static FitmentStorageWin* create();
    bool init() override;  // touches on: every touch is taken and ignored
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // The counts by code and the first piece of each code by category, from the storage list.
    void merge();
    // The nine category buttons, "all" on top and pressed.
    void createItemButtonNode();
    // "OpenPage": the cells of the category whose index the text names.
    void createHouseholdCell(engine::Ref* object);
    // After a sale took a cell away: the rest laid out again.
    void resetCellPosition();
    void updataDownTag(float dt = 0);
    // "wall" ... "ornament" for 0 to 7, "all" for 8, else "".
    static const char* getItemObjectTypeByButtonIndex(int index);
    // Kept for callers; nothing calls them.
    void releaseCell();
    int getCountByType() const;

    void onClosedBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::RefPtr<engine::Dictionary> storageCountByCode;
    engine::RefPtr<engine::Dictionary> storageByType;
    engine::RefPtr<engine::Array> storageCells;

    // The count of the code, 0 when none.
    int countOf(const std::string& code) const;
    engine::ScrollView* getItemList() const { return m_itemList.get(); }
    engine::ScrollView* getCategoryList() const { return m_categoryList.get(); }
    engine::Node* getItemContainer() const;
    FitmentItemButtonWin* getCategoryButton(int index) const;
    FitmentItemButtonWin* getCurrentItemButtonNode() const { return m_currentButton; }
    engine::Sprite* getDownTagLeft() const { return m_downLeft.get(); }
    engine::Sprite* getDownTagRight() const { return m_downRight.get(); }
    bool isDownTagScheduled() const { return m_tagsScheduled; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // The grid of storageCells (four a line, gaps from the view and the first cell's size), the
    // container's size, the list at its top and scrolling above eight cells. No cell: nothing to measure.
    void placeCells();
    void scheduleDownTags(bool on);

    engine::RefPtr<engine::ScrollView> m_categoryList;  // "scr_MenuITemArea"
    engine::RefPtr<engine::ScrollView> m_itemList;      // "scr_ItemArea"
    engine::RefPtr<engine::Sprite> m_downLeft;          // "img_DownTagLeft"
    engine::RefPtr<engine::Sprite> m_downRight;         // "img_DownTagRight"
    FitmentItemButtonWin* m_currentButton = nullptr;    // a child of the category list
    bool m_tagsScheduled = false;
};

class FitmentStorageWinLoader
    : public engine::ClassLoader<FitmentStorageWinLoader, FitmentStorageWin, engine::LayerLoader> {};
