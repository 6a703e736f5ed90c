// The older level-up tip: the recipe against storage, in materials or gold; opened from the live info tip.
#pragma once

#include "drinks/Drink.h"
#include "drinks/DrinkLevelUpParts.h"
#include "drinks/DrinkTipWin.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

class ItemObj;

// Read from "tips_WineLevelup.ccbi" (layout class "TipsWineLevelupLayer") in the info tip's place. Four
// material slots, each a layer with its name label (tag 1) and count label (tag 2): the first three items
// of the recipe and the drink's special material; a slot the recipe does not fill is hidden. Both buttons
// end in DrinkLogic::drinkUp, the gold one through a confirmation box ("MsgCommand_DRINK_UP").
class TipDrinkLevelUpWin : public DrinkTipWin {
public:
    static constexpr const char* kLayoutFile = "tips_WineLevelup.ccbi";
    static constexpr const char* kClassName = "TipsWineLevelupLayer";
    static constexpr int kSlots = DrinkLevelUpParts::kSlots;
    static constexpr int kNameTag = 1;
    static constexpr int kCountTag = 2;
    static constexpr const char* kGoldFormat = "是否花费 %d金币 升级酒水 %s";
    static constexpr const char* kAskLayoutFile = "frm_WineNeedFromFriend.ccbi";
    static constexpr const char* kAskClassName = "WineNeedFromFriend";

    static TipDrinkLevelUpWin* create();

    void setDrink(Drink* drink);
    // Material 0..2 of the recipe or, from 3 on, the special one; null for a slot the recipe does not fill.
    const ItemObj* getDrinkMeterial(int index) const;

    void on_btn_WineLevelup(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_CoinsLevelup(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_GetHelp_1(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_GetHelp_2(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_GetHelp_3(engine::Ref* sender, engine::ControlEvent event);
    void on_btn_GetHelp_4(engine::Ref* sender, engine::ControlEvent event);
    // Puts the ask-friends window for the material into the shared frame and closes; nothing for an empty slot.
    void askForMeterial(const ItemObj* material);

    int getGoldPrice() const { return m_parts.goldPrice; }
    bool hasAllMaterials() const { return m_parts.allMaterials; }
    engine::Layer* getMaterialSlot(int slot) const { return DrinkLevelUpParts::slot(m_materials, slot); }
    engine::ControlButton* getMaterialsButton() const { return m_parts.materialsButton.get(); }
    engine::ControlButton* getGoldButton() const { return m_parts.goldButton.get(); }
    engine::LabelTTF* getPricesLabel() const { return m_parts.prices.get(); }
    engine::LabelTTF* getCoinsLabel() const { return m_parts.coins.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void setMeterial(const ItemObj* material, int slot);

    DrinkLevelUpParts m_parts;
    engine::RefPtr<engine::Layer> m_materials[kSlots];
    engine::RefPtr<engine::Layer> m_tips;

    engine::RefPtr<Drink> m_drink;
};

class TipDrinkLevelUpWinLoader
    : public engine::ClassLoader<TipDrinkLevelUpWinLoader, TipDrinkLevelUpWin, engine::LayerLoader> {};
