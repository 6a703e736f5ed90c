// The decorate-mode bar over the club map; opened from the main screen's feature menu and decorate quick slot.
#pragma once

#include "club/DecorationDesk.h"
#include "club/DecorationItemMenu.h"
#include "club/DecorationTotals.h"
#include "engine/core/Dictionary.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildConfig;
class ItemObject;

class FitmentRootWin : public DecorationDesk, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr int kSellButtonTag = 1002;
    static constexpr const char* kSaveQuestion = "夜店格局发生改变，是否需要保存？";
    static constexpr const char* kDiscardQuestion = "夜店格局发生改变，是否放弃？";
    static constexpr const char* kRecoverQuestion = "是否回收全部装饰到仓库？";
    static constexpr const char* kMisplacedText = "家具摆放不正确";

    FitmentRootWin();
    ~FitmentRootWin() override;
    static FitmentRootWin* create();

    // The own coins, gold and luxury at opening, in the three labels; called by the opener.
    void initData();

    // Confirms the decoration: refuses while an item is misplaced, else closes and hands the changes to
    // the change tracker (the completion box follows once the save went through).
    void okLogic();
    // Abandons the decoration: closes, shows the club's buttons and main screen and undoes the changes.
    void cancelLogic();

    // What the pieces and windows of the decoration book and open here (DecorationDesk).
    void setTempMoney(int amount) override;
    void setTempGold(int amount) override;
    void setTempCostlyDegree(int amount) override;
    void createItemMenu(const engine::Point& point, ItemObject* item) override;
    void removeItemMenu() override;
    void sellBtnDisable() override;
    ItemObject* getMenuItem() const override { return m_itemMenu.item(); }
    engine::Sprite* getItemMenuNode() const { return m_itemMenu.node(); }

    // Opens the decoration shop in the shared frame; with jump set, at the row.
    void createBuyWin(bool jump, const BuildConfig* row);
    // Enables or disables the four bar buttons (tags 111, 222, 333, 444) together.
    void setButtonTouchState(bool enabled);

    void onStorageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAllRecoverBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // The item menu's buttons.
    void onRotateBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPackBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onDeleteBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int startCoins = 0, startGold = 0, startLuxury = 0;
    engine::RefPtr<engine::Dictionary> buyWinData;
    bool buyWinOpened = false;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::LabelTTF* luxuryLabel() const { return m_totals.luxury.get(); }
    engine::LabelTTF* coinsLabel() const { return m_totals.coins.get(); }
    engine::LabelTTF* cashLabel() const { return m_totals.cash.get(); }
    engine::LabelTTF* luxuryChangeLabel() const { return m_totals.luxuryChange.get(); }
    engine::LabelTTF* coinsChangeLabel() const { return m_totals.coinsChange.get(); }
    engine::LabelTTF* cashChangeLabel() const { return m_totals.cashChange.get(); }

private:
    // Asks the secretary box (mode) when a figure changed and the guide is not running; else acts now.
    void confirmOr(const char* question, int mode, void (FitmentRootWin::*action)());
    // Leaves decoration: the window goes, the map buttons and the main screen come back.
    void closeDecoration();

    // "lab_CashHas" shows the coins and "lab_CoinsHas" the cash, likewise their "Reduce" labels.
    DecorationTotals m_totals;
    DecorationItemMenu m_itemMenu;
    bool m_sellEnabled = true;
};

class FitmentRootWinLoader : public engine::ClassLoader<FitmentRootWinLoader, FitmentRootWin, engine::LayerLoader> {};
