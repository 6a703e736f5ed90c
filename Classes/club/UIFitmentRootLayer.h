// The second-generation decorate-mode bar ("zx_root.ccbi"); built beside the live road, opened by nothing on it.
#pragma once

#include "club/DecorationBar.h"
#include "club/DecorationItemMenu.h"
#include "club/DecorationTotals.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ItemObject;

// Nothing of the live flow opens it (the decorate window is FitmentRootWin); the guide's and the task
// window's decoration steps reach it through the hub. Its shop and warehouse are read onto the club scene.
class UIFitmentRootLayer : public BaseWin, public DecorationBar {
public:
    static constexpr const char* kLayoutFile = "zx_root.ccbi";
    static constexpr const char* kClassName = "UIFitmentRootLayer";
    static constexpr const char* kSaveQuestion = "夜店格局发生改变，是否需要保存？";
    static constexpr const char* kDiscardQuestion = "夜店格局发生改变，是否放弃？";
    static constexpr const char* kRecoverQuestion = "是否回收全部装饰到仓库？";
    static constexpr const char* kMisplacedText = "家具摆放不正确";
    static constexpr int kItemMenuZ = 100000;

    UIFitmentRootLayer();
    ~UIFitmentRootLayer() override;
    static UIFitmentRootLayer* create();

    // The own coins, gold and luxury at the start, in the three labels (not updated afterwards).
    void initData();
    void setTempCostlyDegree(int amount) override;
    void setTempMoney(int amount) override;
    void setTempGold(int amount) override;

    void createItemMenu(const engine::Point& point, ItemObject* item);
    void removeItemMenu();
    void okLogic();
    void cancelLogic();
    void setButtonTouchState(bool enabled);

    void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onStorageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAllRecoverBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onNormalDressUpBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPartyDressUpBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onRotateBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPackBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onDeleteBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::LabelTTF* coinsChangeLabel() const { return m_totals.coinsChange.get(); }
    engine::LabelTTF* cashChangeLabel() const { return m_totals.cashChange.get(); }
    engine::LabelTTF* luxuryChangeLabel() const { return m_totals.luxuryChange.get(); }
    engine::LabelTTF* coinsLabel() const { return m_totals.coins.get(); }
    engine::Sprite* getItemMenuNode() const { return m_itemMenu.node(); }
    ItemObject* getMenuItem() const { return m_itemMenu.item(); }

private:
    // Leaves decorate mode: shop and bar go, the map's buttons and the newer main menu come.
    void leave();

    DecorationTotals m_totals;
    DecorationItemMenu m_itemMenu;
};

class UIFitmentRootLayerLoader
    : public engine::ClassLoader<UIFitmentRootLayerLoader, UIFitmentRootLayer, engine::LayerLoader> {};
