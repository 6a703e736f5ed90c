// One cell of the wardrobe: an outfit with its owned, VIP and chosen marks; a tap shows it in the wardrobe.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class LayerGradient;
class Sprite;
}  // namespace engine

class ClothingCellOwner;
class FashionConfig;

// Read from "cell_ClothingItem.ccbi" (class "CellClothingItem") into the wardrobe's grid; it holds the
// outfit row it shows. Main thread only.
class CellClothing : public BaseWin {
public:
    static CellClothing* create();
    bool init() override;
    void registerWithTouchDispatcher() override {}

    void setInfo(ClothingCellOwner* window, FashionConfig* row);
    void setChoise(bool chosen);
    void setUnLock(bool locked);
    FashionConfig* getItemData() const { return m_row.get(); }
    bool isChosen() const { return m_chosen; }
    void on_control_click(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }
    engine::LayerGradient* getLockLayer() const { return m_lockLayer.get(); }
    engine::Sprite* getVipMark() const { return m_vip.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;            // "lab_ClothingName"
    engine::RefPtr<engine::Sprite> m_icon;              // "img_ClothingIcon"
    engine::RefPtr<engine::Sprite> m_choose;            // "img_ItemChoose"
    engine::RefPtr<engine::Sprite> m_lock;              // "img_Lock"
    engine::RefPtr<engine::ControlButton> m_button;     // "btn_ClothingCell"
    engine::RefPtr<engine::LayerGradient> m_lockLayer;  // "lay_ClothingLock"
    engine::RefPtr<engine::Sprite> m_vip;               // "img_VIP"
    ClothingCellOwner* m_window = nullptr;              // the wardrobe whose grid holds this cell
    engine::RefPtr<FashionConfig> m_row;
    bool m_chosen = false;
};

class CellClothingLoader : public engine::ClassLoader<CellClothingLoader, CellClothing, engine::LayerLoader> {};
