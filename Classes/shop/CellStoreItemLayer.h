// One goods cell of the older store's grid: name, price with its money type, icon, VIP and owned marks.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/GoodsCellFace.h"

// Read from "cell_StoreItem.ccbi" (item rows) or "cell_StoreClothing.ccbi" (outfit rows), class
// "CellStoreItemLayer". Its tag is its list index, its user object its configuration row. A tap opens the
// item tip beside the cell. Main thread only.
class CellStoreItemLayer : public BaseWin {
public:
    static constexpr const char* kItemLayoutFile = "cell_StoreItem.ccbi";
    static constexpr const char* kClothingLayoutFile = "cell_StoreClothing.ccbi";
    static constexpr const char* kClassName = "CellStoreItemLayer";
    static constexpr int kRaisedZ = 999;

    ~CellStoreItemLayer() override;
    static CellStoreItemLayer* create();
    // The goods cell tapped last, or null.
    static CellStoreItemLayer* curCellStoreItemLayer();

    // Frame and tint of a money type (0 gold, 1 coins, 2 points); any other type leaves the sprite alone.
    static void applyMoneyType(engine::Sprite* icon, int moneyType);

    void UpdateInfo(const std::string& name, const std::string& iconFrame, const std::string& priceText, bool vip);
    void setHasAlreadyImgVisible(bool visible);
    engine::Sprite* getIcon() const { return m_face.icon.get(); }
    void on_btn_StoreItem(engine::Ref* sender, engine::ControlEvent event);

    // Written by the store before UpdateInfo, copied into the item tip.
    int moneyType = 0;
    int price = 0;
    std::string name;
    std::string iconFrame;
    std::string description;

    engine::Sprite* getChooseMark() const { return m_choose.get(); }
    engine::Sprite* getHasAlready() const { return m_face.owned.get(); }
    engine::Sprite* getMoneyIcon() const { return m_face.money.get(); }
    engine::Sprite* getVipMark() const { return m_face.vipMark.get(); }
    engine::LabelTTF* getNameLabel() const { return m_face.name.get(); }
    engine::LabelTTF* getPriceLabel() const { return m_priceLabel.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    GoodsCellFace m_face;
    engine::RefPtr<engine::Sprite> m_choose;        // "img_ItemChoose"
    engine::RefPtr<engine::LabelTTF> m_priceLabel;  // "lab_ItemPrice"
};

class CellStoreItemLayerLoader
    : public engine::ClassLoader<CellStoreItemLayerLoader, CellStoreItemLayer, engine::LayerLoader> {};
