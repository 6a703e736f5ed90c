// The mall: six goods tabs, the recharge page, the close button and the three balances ("shangcheng.ccbi").
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shop/ShopModalWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "shangcheng.ccbi" (class "UIMallLayer", tag 21) onto the main game layer by its openers,
// which then switch it to the recharge page (tab 7). Each tab shows one page, a child tagged 31: 1 the
// hot goods, 2 and 5 items of item type 1 and 0, 3 decorations, 4 outfits, 6 party-point goods, 7 the
// recharge amounts. The recharge button is hidden exactly while the recharge page shows. The balances
// follow the player every 0.3 s. Main thread only.
class UIMallLayer : public ShopModalWin {
public:
    static constexpr const char* kLayoutFile = "shangcheng.ccbi";
    static constexpr const char* kClassName = "UIMallLayer";
    static constexpr int kTag = 21;
    static constexpr int kPageTag = 31;
    static constexpr int kTabs = 6;
    static constexpr int kRechargeTab = 7;
    static constexpr float kRefreshSeconds = 0.3f;

    // The frames a tab button shows (tabs 1 to 6; others have none): normal, then selected.
    static const char* normalFrame(int tab);
    static const char* selectedFrame(int tab);

    UIMallLayer();
    ~UIMallLayer() override;
    static UIMallLayer* create();
    void onEnter() override;
    // The three balances from the own player.
    void update(float dt) override;

    // Shows the tab's page (select true; the tab shown already changes nothing), or gives the tab's
    // button its normal frame (select false).
    void setMenuSelected(int tab, bool select);

    void onMenu1ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu2ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu3ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu4ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu5ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onMenu6ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    // Switches to the recharge page; the sender may be null.
    void onRechargeBtnClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    int getCurrentTab() const { return m_current; }
    engine::Node* getPage() const { return getChildByTag(kPageTag); }
    engine::ControlButton* getTabButton(int tab) const;
    engine::ControlButton* getRechargeButton() const { return m_recharge.get(); }
    engine::ControlButton* getCloseButton() const { return m_close.get(); }
    engine::LabelTTF* getCoinsLabel() const { return m_coins.get(); }
    engine::LabelTTF* getCashLabel() const { return m_cash.get(); }
    engine::LabelTTF* getPartyPointLabel() const { return m_partyPoint.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::Node* readPage(int tab);
    void close();

    int m_current = 0;
    bool m_closed = false;
    engine::RefPtr<engine::Node> m_scrollNode;             // "scrollNode"
    engine::RefPtr<engine::Sprite> m_bg;                   // "bgSprite"
    engine::RefPtr<engine::ControlButton> m_menus[kTabs];  // "menu1" .. "menu6"
    engine::RefPtr<engine::Sprite> m_bkLayer;              // "bkLayer"
    engine::RefPtr<engine::ControlButton> m_close;         // "closeButton"
    engine::RefPtr<engine::LabelTTF> m_coins;              // "m_pCoinsLabel"
    engine::RefPtr<engine::LabelTTF> m_cash;               // "m_pCashLabel"
    engine::RefPtr<engine::LabelTTF> m_partyPoint;         // "m_pPartyPointLabel"
    engine::RefPtr<engine::ControlButton> m_recharge;      // "m_pRechargeButton"
};

class UIMallLayerLoader : public engine::ClassLoader<UIMallLayerLoader, UIMallLayer, engine::LayerLoader> {};
