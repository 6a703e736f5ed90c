// One outfit of the mall's outfit list: prices, marks, buy and give ("mallFashion.ccbi").
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shop/RefreshAttire.h"

class FashionConfig;
namespace engine {
class ControlButton;
class LabelTTF;
class ScrollView;
class Sprite;
}  // namespace engine

// Read from "mallFashion.ccbi" (class "UIFashionItemLayer") into the outfit list's grid. The sprites
// "money" (gold price) and "other" (VIP price) hold their labels as children tagged 1; "icon" holds the
// marks: 1 owned, 2 VIP outfit, 3 discount. Buy registers the cell as the player logic's outfit listener
// and opens the purchase box; a confirmed purchase of its outfit turns the cell owned. A cell going
// clears the listener only while it holds this cell. Touch is on, but the cell registers no handler of
// its own: only its buttons take taps. Main thread only.
class UIFashionItemLayer : public BaseWin, public RefreshAttire {
public:
    static constexpr const char* kLayoutFile = "mallFashion.ccbi";
    static constexpr const char* kClassName = "UIFashionItemLayer";
    static constexpr int kOwnedMark = 1;
    static constexpr int kVipMark = 2;
    static constexpr int kDiscountMark = 3;

    // The VIP price shown on "other": 80 % of the gold price, reckoned in double precision, cut toward zero.
    static int vipPrice(int cash);

    ~UIFashionItemLayer() override;
    static UIFashionItemLayer* create();
    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override {}

    // A confirmed outfit purchase: the cell shows its outfit owned once the purchase made it so.
    void replaceAttireSucessCallBack() override;

    void setItem(FashionConfig* outfit);
    // The owned mark shown and the buy button off.
    void opened();
    // A visibility test of its own, which nothing calls: the cell's y in the view lies in [-49, view height - 50).
    bool inScrollRange() const;

    void onCCControlBuyClick(engine::Ref* sender, engine::ControlEvent event);
    void onCCControlGiveClick(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getMark(int tag) const;
    engine::Sprite* getMoney() const { return m_money.get(); }
    engine::Sprite* getOther() const { return m_other.get(); }
    engine::ControlButton* getBuyButton() const { return m_buy.get(); }
    engine::ControlButton* getGiveButton() const { return m_give.get(); }
    engine::Sprite* getSexIcon() const { return m_sex.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::ScrollView* holdingView() const;
    bool shown(engine::Ref* sender) const;

    engine::RefPtr<FashionConfig> m_outfit;        // held, should the tables be read again meanwhile
    engine::ScrollView* m_view = nullptr;          // the grid holding the cell, found on entering; an ancestor
    engine::RefPtr<engine::Sprite> m_icon;         // "icon"
    engine::RefPtr<engine::Sprite> m_money;        // "money"
    engine::RefPtr<engine::Sprite> m_other;        // "other"
    engine::RefPtr<engine::ControlButton> m_buy;   // "buyBtn"
    engine::RefPtr<engine::ControlButton> m_give;  // "giveBtn"
    engine::RefPtr<engine::LabelTTF> m_name;       // "nameTTF"
    engine::RefPtr<engine::Sprite> m_sex;          // "sexyIcon"
    engine::RefPtr<engine::LabelTTF> m_desc;       // "descripTTF"
};

class UIFashionItemLayerLoader
    : public engine::ClassLoader<UIFashionItemLayerLoader, UIFashionItemLayer, engine::LayerLoader> {};
