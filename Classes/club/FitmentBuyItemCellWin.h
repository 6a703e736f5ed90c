// One item cell of the decoration shop's grid: icon, name, price, VIP mark and lock; the live shop lays it out.
#pragma once

#include <string>

#include "club/FitmentShopCell.h"
#include "data/BuildConfig.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Control.h"

// Read from "cell_DecorateBuyItem.ccbi" into the shop's item container. A tap opens the buy tip beside the
// cell, to its right for the two left columns.
class FitmentBuyItemCellWin : public FitmentShopCell {
public:
    static constexpr const char* kLayoutFile = "cell_DecorateBuyItem.ccbi";
    static constexpr const char* kClassName = "CellDecorateBuyLayer";
    static constexpr int kRaisedZ = 100000;
    static constexpr const char* kCoinsShort = "钞票不足";
    static constexpr const char* kWallInUse = "当前已经使用该墙纸";
    static constexpr const char* kFloorInUse = "当前已经使用该地板";
    static constexpr const char* kDoorInUse = "当前已经使用该大门";

    // "%d" below 10000, else the ten-thousands followed by "万".
    static std::string priceText(int price);
    // Buy type 0 (coins) shows "img_Common_Cash.png", any other "img_Common_Coins.png".
    static const char* moneyPicture(int buyType);

    FitmentBuyItemCellWin();
    static FitmentBuyItemCellWin* create();

    void setInfo(const BuildConfig* row);
    // Whether the decorate window can pay the full price and the covering is not the one shown now; a
    // box says why not.
    bool isCreate();
    // The pointing hand over the cell (nothing calls it).
    void showHand();
    // A tap opens the tip.
    void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event) override;

    const BuildConfig& getRow() const { return m_row; }
    int getPrice() const { return m_price; }
    int getLuxury() const { return m_luxury; }
    int getBuyType() const { return m_buyType; }
    bool canBuy() const { return m_canBuy; }
    int tipToRight = 0;

    engine::LabelTTF* getPriceLabel() const { return m_face.price.get(); }
    engine::LabelTTF* getNameLabel() const { return m_face.name.get(); }
    engine::LabelTTF* getLockLabel() const { return m_face.lock.get(); }
    engine::LayerColor* getLockShade() const { return m_lockShade.get(); }
    engine::Sprite* getVipMark() const { return m_vipMark.get(); }
    engine::Sprite* getChooseMark() const { return m_choose.get(); }
    engine::Sprite* getMoneyPicture() const { return m_face.money.get(); }
    engine::Sprite* getIcon() const { return m_face.icon.get(); }

private:
    void bindOwn(MemberBindings& table) override;

    int m_price = 0;
    int m_luxury = 0;
    int m_buyType = 0;
    engine::RefPtr<engine::Sprite> m_choose;         // "img_ItemChoose"
    engine::RefPtr<engine::Sprite> m_vipMark;        // "img_VIPIndetify"
    engine::RefPtr<engine::LayerColor> m_lockShade;  // "lay_LockBlack"
    BuildConfig m_row;
    bool m_canBuy = false;
};

class FitmentBuyItemCellWinLoader
    : public engine::ClassLoader<FitmentBuyItemCellWinLoader, FitmentBuyItemCellWin, engine::LayerLoader> {};
