// One cell of the decoration storage window: a stored item code with its pieces; the live storage lays it out.
#pragma once

#include <string>

#include "club/Building.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ItemObject;

// Read from "cell_DecorateDepotItem.ccbi" into the storage window's item container. Using or selling
// takes one piece of the cell's code out of the change tracker's storage list: the first piece of the
// code, or, for the removal, the last record that matches it (by server id, or by temporary id for a
// piece bought in this decoration).
class FitmentStorageItemCellWin : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "cell_DecorateDepotItem.ccbi";
    static constexpr const char* kClassName = "CellDecorateDepotItemLayer";
    static constexpr int kRaisedZ = 100000;

    static FitmentStorageItemCellWin* create();

    void setIconInfo(Building* building);
    // "x%d".
    void setCountLabel(int count);
    // The current piece becomes the first stored record of the cell's code.
    void setCurrentBuilding();
    // Drops the current piece from the storage list (searching from the end).
    void removeIconDateWithCCArray();
    // The current piece as an item node at the door: the saved record itself, or a new unsaved item from
    // the row for a piece bought in this decoration (its old node leaves the new purchases). With flag set
    // the camera stays and the item is not listed as misplaced.
    ItemObject* createItemObject(bool flag);
    // One piece back on the map: a covering in place of the current one, furniture at the door.
    void useLogic();
    // One piece sold: its sale price to the pending coins, the count down by one, the cell gone at 0.
    void saleLogic();
    // A tap opens the use and sell tip.
    void onClicked(engine::Ref* sender, engine::ControlEvent event);

    Building* getCurrentBuilding() const { return m_building.get(); }
    const std::string& getCode() const { return m_code; }
    int tipToRight = 0;

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;   // "lab_ItemName"
    engine::RefPtr<engine::Sprite> m_icon;     // "img_ItemIcon"
    engine::RefPtr<engine::LabelTTF> m_count;  // "lab_ItemCount"
    engine::RefPtr<Building> m_building;
    std::string m_code;
    engine::RefPtr<engine::Sprite> m_choose;  // "img_ItemChoose"
};

class FitmentStorageItemCellWinLoader
    : public engine::ClassLoader<FitmentStorageItemCellWinLoader, FitmentStorageItemCellWin, engine::LayerLoader> {};
