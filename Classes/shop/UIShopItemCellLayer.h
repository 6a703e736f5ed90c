// The goods cell of the mall's decoration and party-point pages: a decoration, or an item or outfit for party points ("shop_item_cell.ccbi").
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/GoodsCellFace.h"

class BuildConfig;
class ConfigRecord;
class FashionConfig;
class ItemConfig;
namespace engine {
class ControlButton;
}

// Read from "shop_item_cell.ccbi" (class "UIShopItemCellLayer") into a goods page's grid. Kinds: 1 item,
// 2 decoration, 3 outfit. The plates "money" (coins), "card" (party points), "vip" (80 % of the price)
// and "lvtag" (the level or VIP level needed) hold their labels as children tagged 1; "zhe" marks the
// discount, "vipIcon" VIP goods, "yongyou" an owned outfit. Buy opens the count box for an item and the
// purchase box otherwise, both with the party-point flag; give opens the gift picker; each only while the
// pressed button shows in the grid. Claims every touch at priority 1 without swallowing it.
class UIShopItemCellLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "shop_item_cell.ccbi";
    static constexpr const char* kClassName = "UIShopItemCellLayer";
    static constexpr int kTouchPriority = 1;

    // The "vip" plate's price: 80 %, reckoned in single precision and cut toward zero.
    static int vipPrice(int price);

    static UIShopItemCellLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setBuild(BuildConfig* row);
    void setItem(ItemConfig* row);
    void setFashion(FashionConfig* row);

    void onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent event);
    void onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent event);

    ConfigRecord* getGoods() const { return m_goods.get(); }
    int getKind() const { return m_kind; }
    engine::Sprite* getPlate(const char* member) const;
    engine::ControlButton* getBuyButton() const { return m_buy.get(); }
    engine::LabelTTF* getNameLabel() const { return m_face.name.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void names(const std::string& code);
    bool shown(engine::Ref* sender) const;

    engine::RefPtr<ConfigRecord> m_goods;  // held, should the tables be read again meanwhile
    int m_kind = 0;
    GoodsCellFace m_face;
    engine::RefPtr<engine::Sprite> m_card;        // "card"
    engine::RefPtr<engine::Sprite> m_vip;         // "vip"
    engine::RefPtr<engine::Sprite> m_discount;    // "zhe"
    engine::RefPtr<engine::Sprite> m_lock;        // "lvtag"
    engine::RefPtr<engine::ControlButton> m_buy;  // "buyBtn"
    engine::RefPtr<engine::LabelTTF> m_desc;      // "descripTTF"
};

class UIShopItemCellLayerLoader
    : public engine::ClassLoader<UIShopItemCellLayerLoader, UIShopItemCellLayer, engine::LayerLoader> {};
