// The main screen over the player's own club: figures, badges and the buttons to every feature.
#pragma once

#include "club/PlayerResoureChange.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Layer.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"

class ViewMain : public engine::Layer,
                 public engine::SelectorResolver,
                 public engine::MemberVariableAssigner,
                 public PlayerResoureChange {
public:
    ViewMain();
    ~ViewMain() override;
    static ViewMain* create();

    // The own player's drink figures as the last redraw took them: income per hour and seconds until
    // the stock sells out.
    int shownDrinkIncome = 0;
    int shownDrinkTime = 0;

    // After a resource change was applied: refreshes the resource figures.
    void playerResoureChangeCallBack() override;
    // Redraws the resource figures, the drink income and sell-out time among them.
    void setPlayerResoureData();
    // "SHOW_EMAIL_COUNT": refreshes its badge or buttons.
    void showEmailCountCallback(engine::Ref* object);
    // "HAVE_TASK": refreshes its badge or buttons.
    void haveTaskHintCallback(engine::Ref* object);
    // "CHANGE_VIP_LEVEL": refreshes its badge or buttons.
    void setVip(engine::Ref* object);
    // "FIRST_RECHARGE_SUCCESS": refreshes its badge or buttons.
    void setRechargeBtn(engine::Ref* object);
    // "open_menu_button": refreshes its badge or buttons.
    void levelUpCallback(engine::Ref* object);

    // The layout's animation manager, kept for the screen's timelines.
    void setAnimationManager(engine::AnimationManager* manager) { m_animationManager = manager; }
    engine::AnimationManager* getAnimationManager() const { return m_animationManager.get(); }

    // Set by the head-picture replacement; the screen redraws the head picture in the next frame.
    bool headPictureReplaced = false;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::AnimationManager> m_animationManager;
};

class ViewMainLoader : public engine::ClassLoader<ViewMainLoader, ViewMain, engine::LayerLoader> {};
