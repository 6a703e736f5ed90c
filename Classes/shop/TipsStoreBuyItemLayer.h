// The older store's buy-count tip: a count of 1 to 99, the total, and the purchase.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/boxes/TipWin.h"
#include "shop/HeldCountButtons.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class FashionConfig;

// Read from "tips_StoreBuyItem.ccbi" (class "TipsStoreBuyItemLayer") onto the living store; its user
// object is the goods row. The count label's text is the only store of the count. A held count button
// steps once a frame after 0.6 s. Touches as the item tip's. Main thread only; one open at a time.
class TipsStoreBuyItemLayer : public TipWin {
public:
    static constexpr const char* kLayoutFile = "tips_StoreBuyItem.ccbi";
    static constexpr const char* kClassName = "TipsStoreBuyItemLayer";
    static constexpr int kMaxCount = 99;
    static constexpr float kHoldDelay = HeldCountButtons::kHoldDelay;

    // The unit price of the open tip, and the two hold timers (seconds), shared by every instance.
    static int s_nPrice;
    static float s_addHeld;
    static float s_reduceHeld;

    // The "type" of "buyAttire" for an outfit of the store: 3 for points on the Super tab, else 2 for
    // its coins price, or 1 for its gold price when it has no coins price.
    static int attireBuyType(const FashionConfig& outfit, bool superTab);

    static TipsStoreBuyItemLayer* create();
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void UpdateInfo(const std::string& shownName, int moneyType, int unitPrice);
    // An outfit is bought one at a time: both count buttons off.
    void UpdateBtnState();

    void on_btn_BuyItem(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_NumberReduce(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_NumberAdd(engine::Ref* sender, engine::ControlEvent event);

    int count() const;
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getTotalLabel() const { return m_total.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getMoneyIcon() const { return m_money.get(); }
    engine::ControlButton* getReduceButton() const { return m_held.reduce.get(); }
    engine::ControlButton* getAddButton() const { return m_held.add.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void setCount(int n);

    engine::RefPtr<engine::LabelTTF> m_name;   // "lab_StoreItemName"
    engine::RefPtr<engine::LabelTTF> m_count;  // "lab_BuyNumber"
    engine::RefPtr<engine::Sprite> m_money;    // "img_NeedPay"
    engine::RefPtr<engine::LabelTTF> m_total;  // "lab_MoneyCount"
    HeldCountButtons m_held;
};

class TipsStoreBuyItemLayerLoader
    : public engine::ClassLoader<TipsStoreBuyItemLayerLoader, TipsStoreBuyItemLayer, engine::LayerLoader> {};
