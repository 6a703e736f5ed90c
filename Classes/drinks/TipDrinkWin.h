// The older drinks window's info tip: stock, profit, stars and three actions; opened from a live drinks cell.
#pragma once

#include "drinks/Drink.h"
#include "drinks/DrinkTipWin.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"

// Read from "tips_Wine.ccbi" (layout class "TipsWineLayer") into the shared frame beside the touched
// cell. Each button opens its tip ("tips_WineExpand.ccbi", "tips_WineLevelup.ccbi", "tips_WinePurchase.ccbi")
// in this tip's place. The drink is held while the tip shows it.
class TipDrinkWin : public DrinkTipWin {
public:
    static constexpr const char* kLayoutFile = "tips_Wine.ccbi";
    static constexpr const char* kClassName = "TipsWineLayer";
    static constexpr int kTopLevel = 5;
    static constexpr int kStarCount = 5;
    static constexpr int kRequirementTag = 31;
    static constexpr const char* kDarkStar = "img_Star_Dark.png";
    static constexpr const char* kLitStar = "img_Star_Highlight.png";

    static TipDrinkWin* create();

    void onEnter() override;  // every star dark

    void setDrink(Drink* drink);
    // 1 gives the restock tip the guide arrow.
    void setTaskType(int type) { m_taskType = type; }
    // Level-up only below level 5 and once the next level's VIP or player level is reached.
    void levelUpLimit();

    void extendDrink(engine::Ref* sender, engine::ControlEvent event);
    void levelUpDrink(engine::Ref* sender, engine::ControlEvent event);
    void purchaseDrink(engine::Ref* sender, engine::ControlEvent event);

    Drink* getDrink() const { return m_drink.get(); }
    int getTaskType() const { return m_taskType; }
    engine::Layer* getStars() const { return m_tips.get(); }
    engine::LabelTTF* getStockLabel() const { return m_stock.get(); }
    engine::LabelTTF* getProfitLabel() const { return m_profit.get(); }
    engine::ControlButton* getExpandButton() const { return m_expand.get(); }
    engine::ControlButton* getLevelUpButton() const { return m_levelUp.get(); }
    engine::ControlButton* getPurchaseButton() const { return m_purchase.get(); }
    // The requirement label levelUpLimit added beside the level-up button, or null.
    engine::LabelTTF* getRequirementLabel() const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Layer> m_tips;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::LabelTTF> m_stock;
    engine::RefPtr<engine::LabelTTF> m_profit;
    engine::RefPtr<engine::LabelTTF> m_info;
    engine::RefPtr<engine::ControlButton> m_expand;
    engine::RefPtr<engine::ControlButton> m_levelUp;
    engine::RefPtr<engine::ControlButton> m_purchase;

    engine::RefPtr<Drink> m_drink;
    int m_taskType = 0;
};

class TipDrinkWinLoader : public engine::ClassLoader<TipDrinkWinLoader, TipDrinkWin, engine::LayerLoader> {};
