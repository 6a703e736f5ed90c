// The second-generation decorate-mode bar ("zx_root.ccbi"); built beside the live road, opened by nothing on it.
#pragma once

#include "club/DecorateBarWin.h"
#include "club/DecorationBar.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"

class ItemObject;

// Nothing of the live flow opens it (the decorate window is FitmentRootWin); the guide's and the task
// window's decoration steps reach it through the hub. Its shop and warehouse are read onto the club scene.
class UIFitmentRootLayer : public DecorateBarWin, public DecorationBar {
public:
    static constexpr const char* kLayoutFile = "zx_root.ccbi";
    static constexpr const char* kClassName = "UIFitmentRootLayer";
    static constexpr int kItemMenuZ = 100000;

    UIFitmentRootLayer();
    ~UIFitmentRootLayer() override;
    static UIFitmentRootLayer* create();

    // The own coins, gold and luxury at the start, in the three labels (not updated afterwards).
    void initData();

    void createItemMenu(const engine::Point& point, ItemObject* item);
    void removeItemMenu();

    void onBuyBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onStorageBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAllRecoverBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onOkBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCancelBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onNormalDressUpBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPartyDressUpBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    ItemObject* getMenuItem() const { return m_itemMenu.item(); }

private:
    // The item menu goes and the completion box shows what was booked.
    void confirming() override;
    // Shop and bar go, the map's buttons and the newer main menu come.
    void leave() override;
};

class UIFitmentRootLayerLoader
    : public engine::ClassLoader<UIFitmentRootLayerLoader, UIFitmentRootLayer, engine::LayerLoader> {};
