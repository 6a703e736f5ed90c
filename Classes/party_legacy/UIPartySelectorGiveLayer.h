// The gift window of a party room: roses, luxury goods, a luxury car or a villa for one guest.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

// Read from "party_selector_give.ccbi". A gift goes to the hub, which asks for confirmation and sends it.
class UIPartySelectorGiveLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "party_selector_give.ccbi";
    static constexpr const char* kClassName = "UIPartySelectorGiveLayer";

    static UIPartySelectorGiveLayer* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return true; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void setTarget(int uid) { m_target = uid; }
    int getTarget() const { return m_target; }
    void onGive1(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onGive2(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onGive3(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onGive4(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    // Clears the hub's gift-window flag and removes the window.
    void closeUI();

private:
    void give(int code);

    int m_target = -1;
};

class UIPartySelectorGiveLayerLoader
    : public engine::ClassLoader<UIPartySelectorGiveLayerLoader, UIPartySelectorGiveLayer, engine::LayerLoader> {};
