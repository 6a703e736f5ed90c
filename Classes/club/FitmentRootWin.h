// The decorate-mode bar over the club map; opened from the main screen's feature menu and decorate quick slot.
#pragma once

#include "club/DecorateBarWin.h"
#include "club/DecorationDesk.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"

class BuildConfig;
class ItemObject;

class FitmentRootWin : public DecorateBarWin, public DecorationDesk {
public:
    static constexpr int kSellButtonTag = 1002;

    FitmentRootWin();
    ~FitmentRootWin() override;
    static FitmentRootWin* create();

    // The own coins, gold and luxury at opening, in the three labels; called by the opener.
    void initData();

    // What the pieces and windows of the decoration open here (DecorationDesk).
    void createItemMenu(const engine::Point& point, ItemObject* item) override;
    void removeItemMenu() override;
    void sellBtnDisable() override;
    ItemObject* getMenuItem() const override { return m_itemMenu.item(); }
    RootWin* frameTagged(int tag) const override;

    // Opens the decoration shop in the shared frame; with jump set, at the row.
    void createBuyWin(bool jump, const BuildConfig* row);

    void onStorageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAllRecoverBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int startCoins = 0, startGold = 0, startLuxury = 0;
    engine::RefPtr<engine::Dictionary> buyWinData;
    bool buyWinOpened = false;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    // "lab_CashHas" shows the coins and "lab_CoinsHas" the cash, likewise their "Reduce" labels.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // The change tracker is handed the changes; its completion box follows once the save went through.
    void confirming() override;
    void leave() override;

    bool m_sellEnabled = true;
};

class FitmentRootWinLoader : public engine::ClassLoader<FitmentRootWinLoader, FitmentRootWin, engine::LayerLoader> {};
