// The mall's count box: buys one item row in any number from 1 to 99 ("djtishi.ccbi", or "msgbox_BuyItem.ccbi" for the hub's prompts).
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class ItemConfig;
namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "djtishi.ccbi" (class "UIMallDjBuyLayer") by the mall's cells and packs, or from
// "msgbox_BuyItem.ccbi" (class "MsgboxBuyItemLayer", tag 1002) by the hub's missing-item, stamina and
// hire-card prompts. Modal: one targeted handler at priority 1 swallows every touch it gets. OK buys
// and closes at once; the purchase goes on in the item logic. Main thread only.
class UIMallDjBuyLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "djtishi.ccbi";
    static constexpr const char* kClassName = "UIMallDjBuyLayer";
    static constexpr const char* kPromptLayoutFile = "msgbox_BuyItem.ccbi";
    static constexpr const char* kPromptClassName = "MsgboxBuyItemLayer";
    static constexpr int kTouchPriority = 1;
    // A count no purchase needs and whose total stays far from overflowing.
    static constexpr int kMaxCount = 99;

    static UIMallDjBuyLayer* create();
    // The box "djtishi.ccbi" read onto the running scene (the club scene while the club is shown) and
    // filled; null when the layout cannot be read.
    static UIMallDjBuyLayer* open(ItemConfig* item, int use, engine::Dictionary* employee, bool partyPoints);
    // What the box charges for n of the row: n x "price", or n x "card" with the party-point flag;
    // it saturates instead of wrapping.
    static int totalFor(const ItemConfig& item, int n, bool partyPoints);

    bool init() override;
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    using engine::Layer::init;
    // The item row (never missing), the use flag (1: use the item once bought), the employee dictionary
    // of a hire card (held, may be none) and the party-point flag.
    void init(ItemConfig* item, int use, engine::Dictionary* employee, bool partyPoints);
    // Shows the total and the count.
    void freshData();

    void onBuyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCCDelButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCCAddButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    ItemConfig* getItem() const { return m_item.get(); }
    int getCount() const { return m_count; }
    int getUseFlag() const { return m_use; }
    engine::Dictionary* getEmployee() const { return m_employee.get(); }
    bool isPartyPoints() const { return m_partyPoints; }
    // The "buyType" OK sends: 2 with the party-point flag, else 1.
    int getBuyType() const { return m_partyPoints ? 2 : 1; }
    engine::LabelTTF* getCostLabel() const { return m_cost.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_number.get(); }
    engine::Sprite* getSecretary() const { return m_secretary.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void close();

    engine::RefPtr<ItemConfig> m_item;  // held, should the tables be read again meanwhile
    int m_count = 1;
    int m_use = 0;
    engine::RefPtr<engine::Dictionary> m_employee;
    bool m_partyPoints = false;
    bool m_closed = false;
    engine::RefPtr<engine::Sprite> m_secretary;  // "img_Secretary"
    engine::RefPtr<engine::LabelTTF> m_cost;     // "lab_CostNumber"
    engine::RefPtr<engine::LabelTTF> m_name;     // "lab_BuyItemName"
    engine::RefPtr<engine::LabelTTF> m_number;   // "lab_BuyNumber"
};

class UIMallDjBuyLayerLoader
    : public engine::ClassLoader<UIMallDjBuyLayerLoader, UIMallDjBuyLayer, engine::LayerLoader> {};
