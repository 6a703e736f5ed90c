// The window over the guide's local party: the way home and the player's head; the rest of its layout is inert.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "paidui.ccbi" (layout class "UIPartyMainLayer", shared with the older party hub's overlay);
// binds only "goHome" and "icon" and resolves only "onGoHomeClicked". current() is the live one (not
// retained), for the guide to point at its way home.
class LocalPartyMainUI : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "paidui.ccbi";
    static constexpr const char* kClassName = "UIPartyMainLayer";

    LocalPartyMainUI();
    ~LocalPartyMainUI() override;
    static LocalPartyMainUI* create();
    static LocalPartyMainUI* current() { return s_current; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Shows "head101.png" as the head when the frame cache has it.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Leaves the local party: the guide's demonstration data, which leads on to the club.
    void onGoHome(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    engine::ControlButton* getGoHomeButton() const { return m_goHome.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }

private:
    static inline LocalPartyMainUI* s_current = nullptr;
    engine::RefPtr<engine::ControlButton> m_goHome;  // "goHome"
    engine::RefPtr<engine::Sprite> m_icon;           // "icon"
};

class LocalPartyMainUILoader
    : public engine::ClassLoader<LocalPartyMainUILoader, LocalPartyMainUI, engine::LayerLoader> {};
