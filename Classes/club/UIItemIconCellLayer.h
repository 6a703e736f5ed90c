// One cell of the second-generation decoration shop: a furniture kind, price, lock and buy; off the live road.
#pragma once

#include "club/FitmentShopCell.h"
#include "data/BuildConfig.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

// Read from "zx_itemiconcell.ccbi". The price and luxury are not paid here: they are booked into the
// second-generation bar, which settles them when decorate mode ends.
class UIItemIconCellLayer : public FitmentShopCell {
public:
    static constexpr const char* kLayoutFile = "zx_itemiconcell.ccbi";
    static constexpr const char* kClassName = "UIItemIconCellLayer";
    static constexpr const char* kNoCoinsText = "钞票不足";

    UIItemIconCellLayer();
    static UIItemIconCellLayer* create();
    bool init() override;

    // Fills the cell from the row, which the configuration tables own.
    void setInfo(BuildConfig* row);
    // The buy button; the guide calls it with no sender.
    void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event = engine::kControlEventTouchUpInside) override;
    bool isCreate();
    void showHand();

    int price = 0;
    int luxury = 0;
    int buyType = 0;  // 0 coins, 1 gold
    BuildConfig* getConfig() const { return m_config.get(); }

    engine::LabelTTF* priceLabel() const { return m_face.price.get(); }
    engine::LabelTTF* nameLabel() const { return m_face.name.get(); }
    engine::LabelTTF* textLabel() const { return m_text.get(); }
    engine::LabelTTF* lockLabel() const { return m_face.lock.get(); }
    engine::LabelTTF* vipPriceLabel() const { return m_vipPrice.get(); }
    engine::Sprite* priceSprite() const { return m_face.money.get(); }
    engine::Sprite* lockCover() const { return m_lockBg.get(); }
    engine::Sprite* vipSprite() const { return m_vipSprite.get(); }
    engine::Sprite* saleBadge() const { return m_sale.get(); }
    engine::Sprite* vipBadge() const { return m_vipIcon.get(); }
    engine::Sprite* position1() const { return m_position1.get(); }
    engine::LabelTTF* position2() const { return m_position2.get(); }
    engine::ControlButton* buyButton() const { return m_buyButton.get(); }

private:
    void bindOwn(MemberBindings& table) override;

    engine::RefPtr<engine::LabelTTF> m_text;  // "m_pTextLabel"
    engine::RefPtr<engine::ControlButton> m_buyButton;
    engine::RefPtr<engine::Sprite> m_lockBg;       // "m_lockBgSprite"
    engine::RefPtr<engine::Sprite> m_position1;    // "m_pPosition1"
    engine::RefPtr<engine::LabelTTF> m_position2;  // "m_pPosition2"
    engine::RefPtr<engine::Sprite> m_vipSprite;    // "m_pVipSprite"
    engine::RefPtr<engine::LabelTTF> m_vipPrice;   // "m_pVipPriceLabel"
    engine::RefPtr<engine::Sprite> m_sale;         // "sale"
    engine::RefPtr<engine::Sprite> m_vipIcon;      // "vipIcon"
    // Held, so that a configuration reload under an open shop leaves no dangling row.
    engine::RefPtr<BuildConfig> m_config;
};

class UIItemIconCellLayerLoader
    : public engine::ClassLoader<UIItemIconCellLayerLoader, UIItemIconCellLayer, engine::LayerLoader> {};
