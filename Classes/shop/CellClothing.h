// One cell of the wardrobe: an outfit with its owned, VIP and chosen marks; a tap shows it in the wardrobe.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shop/OutfitCell.h"

namespace engine {
class LayerGradient;
class Sprite;
}  // namespace engine

class ClothingCellOwner;
class FashionConfig;

// Read from "cell_ClothingItem.ccbi" (class "CellClothingItem") into the wardrobe's grid; it holds the
// outfit row it shows. Main thread only.
class CellClothing : public OutfitCell {
public:
    CellClothing();
    static CellClothing* create();
    void registerWithTouchDispatcher() override {}

    void setInfo(ClothingCellOwner* window, FashionConfig* row);
    void setChoise(bool chosen);
    void setUnLock(bool locked);
    FashionConfig* getItemData() const { return m_row.get(); }
    bool isChosen() const { return m_chosen; }
    void on_control_click(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::Sprite* getChooseMark() const { return m_chosenMark.get(); }
    engine::LayerGradient* getLockLayer() const { return m_lockLayer.get(); }
    engine::Sprite* getVipMark() const { return m_vip.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

protected:
    void addOwnMembers(MemberBindings& table) override;

private:
    engine::RefPtr<engine::LayerGradient> m_lockLayer;  // "lay_ClothingLock"
    engine::RefPtr<engine::Sprite> m_vip;               // "img_VIP"
    ClothingCellOwner* m_window = nullptr;              // the wardrobe whose grid holds this cell
    bool m_chosen = false;
};

class CellClothingLoader : public engine::ClassLoader<CellClothingLoader, CellClothing, engine::LayerLoader> {};
