// One item of the mall's lists: price and VIP price, buy through the count box, give through the gift picker ("shangchengdaoju.ccbi").
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/MallGoodsParts.h"

class ItemConfig;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "shangchengdaoju.ccbi" (class "UIMallItemLayer") into a list's scroll view. The price plate
// "sprite" holds the price label (tag 1), the VIP price label (tag 2) and a control (tag 12) turned off on
// entering. A press counts only while the pressed button shows in the scroll view; buying needs the
// row's VIP level. Registers no touch handler. Main thread only.
class UIMallItemLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "shangchengdaoju.ccbi";
    static constexpr const char* kClassName = "UIMallItemLayer";
    static constexpr int kPriceTag = 1;
    static constexpr int kVipPriceTag = 2;
    static constexpr int kPlateControlTag = 12;

    // The VIP price shown: 80 % of the price, reckoned in single precision and cut toward zero.
    static int vipPrice(int price);

    static UIMallItemLayer* create();
    void onEnter() override;

    void setItem(ItemConfig* row);
    void onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent event);
    void onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent event);

    ItemConfig* getItem() const { return m_row.get(); }
    engine::Sprite* getPricePlate() const { return m_plate.get(); }
    engine::Sprite* getVipIcon() const { return m_vipIcon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_goods.name.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<ItemConfig> m_row;  // held, should the tables be read again meanwhile
    MallGoodsParts m_goods;
    engine::RefPtr<engine::Sprite> m_vip;      // "vip"
    engine::RefPtr<engine::Sprite> m_cash;     // "cash"
    engine::RefPtr<engine::Sprite> m_plate;    // "sprite"
    engine::RefPtr<engine::Sprite> m_vipIcon;  // "vipIcon"
};

class UIMallItemLayerLoader : public engine::ClassLoader<UIMallItemLayerLoader, UIMallItemLayer, engine::LayerLoader> {
};
