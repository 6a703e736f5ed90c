// The decorate-mode bar over the club map: money and luxury changes, shop, depot, OK and cancel.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ItemObject;

class FitmentRootWin : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    FitmentRootWin();
    ~FitmentRootWin() override;
    static FitmentRootWin* create();

    // Confirms the decoration: refuses while an item is misplaced, else reports the changes and closes.
    void okLogic();
    // Abandons the decoration: closes, shows the club's buttons and main screen and undoes the changes.
    void cancelLogic();

    // The counters start from the own coins and gold with nothing pending.
    void initData();

    // Book a pending change (positive or negative) of coins, gold or luxury. Gold changes of a VIP
    // player are 80 % of the amount, truncated toward zero, refunds included.
    void setTempMoney(int amount);
    void setTempGold(int amount);
    void setTempCostlyDegree(int amount);

    // The action menu (rotate, store, sell) of the item at the point; one menu at a time.
    void createItemMenu(const engine::Point& point, ItemObject* item);
    void removeItemMenu();
    // The open menu offers no sale (the treasure bowl).
    void sellBtnDisable();
    ItemObject* getMenuItem() const { return m_menuItem; }
    bool isSellEnabled() const { return m_sellEnabled; }

    int pendingCoins = 0;
    int pendingGold = 0;
    int pendingLuxury = 0;
    int availableCoins = 0;  // own coins at opening plus the pending coins
    int availableGold = 0;   // own gold at opening plus the pending gold

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    ItemObject* m_menuItem = nullptr;  // not retained: the item clears it when it closes the menu
    bool m_sellEnabled = true;
};

class FitmentRootWinLoader : public engine::ClassLoader<FitmentRootWinLoader, FitmentRootWin, engine::LayerLoader> {};
