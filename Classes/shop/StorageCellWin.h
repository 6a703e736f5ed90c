// One cell of the depot: an owned item or material; a tap opens its tip beside it.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/DepotCellMark.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ItemObj;

// Read from "cell_DepotItem.ccbi" (class "CellDepotItemLayer") into the depot's grid. Kind 0 material,
// 1 function item, 3 drink material. It holds the owned item it shows, so a rebuilt table leaves it no
// dangling record. Main thread only.
class StorageCellWin : public BaseWin, public DepotCellMark {
public:
    static constexpr const char* kFunctionTipFile = "tips_DepotItemFunction.ccbi";
    static constexpr const char* kFunctionTipClass = "DepotItemFunctionLayer";
    static constexpr const char* kMaterialTipFile = "tips_DepotItemMaterial.ccbi";
    static constexpr const char* kMaterialTipClass = "DepotItemMaterialLayer";

    static StorageCellWin* create();
    bool init() override;

    void initInfo(int kind, ItemObj* item);
    ItemObj* getItemData() const { return m_item.get(); }
    int getKind() const { return m_kind; }
    void setCountLabel(int count);
    // Shows or hides the chosen mark; the tips hide it when they close.
    void setChosen(bool chosen) override;

    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    // Opens the function tip beside the cell; with the flag the tip's use button takes the task's arrow.
    void createItemTip(bool arrowToUse);
    void createMaterialTip();

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_countLabel.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;        // "lab_ItemName"
    engine::RefPtr<engine::Sprite> m_icon;          // "img_ItemIcon"
    engine::RefPtr<engine::LabelTTF> m_countLabel;  // "lab_ItemCount"
    engine::RefPtr<engine::Sprite> m_choose;        // "img_ItemChoose"
    int m_kind = 0;
    engine::RefPtr<ItemObj> m_item;
    int m_count = 0;
};

class StorageCellWinLoader : public engine::ClassLoader<StorageCellWinLoader, StorageCellWin, engine::LayerLoader> {};
