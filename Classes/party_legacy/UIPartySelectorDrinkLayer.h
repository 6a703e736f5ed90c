// The treat window of a party room: three drinks for one guest or all; built beside the live road, opened by nothing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

class UIDelegate;

// Read from "party_selector_drink.ccbi". Shows the three one-guest drinks; a choice asks in an OK/Cancel
// box whose OK ("Message_PartyDrink_OK") carries {"c", "uid"}: "30000N" for one guest, "50000N" and "-1" for all.
class UIPartySelectorDrinkLayer : public BaseWin,
                                  public engine::AnimationManagerDelegate,
                                  public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "party_selector_drink.ccbi";
    static constexpr const char* kClassName = "UIPartySelectorDrinkLayer";
    static constexpr int kContainerTag = 100000;

    static UIPartySelectorDrinkLayer* create();

    // Keeps the layout's animation manager (releasing an earlier one) and becomes its delegate.
    void setAnimationManager(engine::AnimationManager* manager);
    ~UIPartySelectorDrinkLayer() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void completedAnimationSequenceNamed(const char* name) override;

    virtual UIDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(UIDelegate* delegate) { m_delegate = delegate; }
    // Below 0: every guest.
    void setTarget(int uid) { m_target = uid; }
    int getTarget() const { return m_target; }

    void onDrink1ButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onDrink2ButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onDrink3ButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void closeUI();

private:
    void ask(int drink);

    engine::RefPtr<engine::AnimationManager> m_animationManager;
    int m_target = -1;
    UIDelegate* m_delegate = nullptr;  // not owned
};

class UIPartySelectorDrinkLayerLoader
    : public engine::ClassLoader<UIPartySelectorDrinkLayerLoader, UIPartySelectorDrinkLayer, engine::LayerLoader> {};
