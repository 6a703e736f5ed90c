// The second design of the main screen over the player's own club.
#pragma once

#include "club/PlayerResoureChange.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class UINewMainGameMenuLayer : public engine::Layer,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner,
                               public engine::NodeLoaderListener,
                               public PlayerResoureChange {
public:
    UINewMainGameMenuLayer();
    ~UINewMainGameMenuLayer() override;
    static UINewMainGameMenuLayer* create();

    // After a resource change was applied: refreshes the resource figures.
    void playerResoureChangeCallBack() override;
    // "SHOW_EMAIL_COUNT": refreshes its badge or buttons.
    void showEmailCountCallback(engine::Ref* object);
    // "CHANGE_VIP_LEVEL": refreshes its badge or buttons.
    void setVip(engine::Ref* object);
    // "GET_ACTIVE_REWARD": refreshes its badge or buttons.
    void getRewardHint(engine::Ref* object);
    // "OPEN_FIRST_RECHARGE": refreshes its badge or buttons.
    void openFirstRecharge(engine::Ref* object);
    // "OPEN_ACTIVE": refreshes its badge or buttons.
    void openActive(engine::Ref* object);
    // "HAVE_TASK": refreshes its badge or buttons.
    void haveTaskHintCallback(engine::Ref* object);
    // "FIRST_RECHARGE_SUCCESS": refreshes its badge or buttons.
    void firstRechargeSuccess(engine::Ref* object);
    // The settings button: opens the options window unless the guide runs or the menu is disabled.
    void onSetBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class UINewMainGameMenuLayerLoader
    : public engine::ClassLoader<UINewMainGameMenuLayerLoader, UINewMainGameMenuLayer, engine::LayerLoader> {};
