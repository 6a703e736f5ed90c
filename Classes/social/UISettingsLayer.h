// The settings page of the options window: four stored switches, a slider and the logout button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
class ControlButton;
class Sprite;
}  // namespace engine

// Shows a switch's stored state by its tag (1 effects, 2 secretary hints, 4 drink hints, 5 friend-login hints).
void initSwitch(engine::Sprite* sprite);
// "sz_015.png" on, "sz_016.png" off.
void setSwitch(engine::Sprite* sprite, bool on);
// Acts on a touched switch: a stored one flips and is stored at once; the slider (3) moves its knob to x.
void setSwitchState(engine::Sprite* sprite, const engine::Point& touch, int tag);

class UISettingsLayer : public BaseWin {
public:
    UISettingsLayer();
    ~UISettingsLayer() override;
    static UISettingsLayer* create();

    bool init() override;
    // Shows the switches' stored states; channels 2 and 3 have no logout here.
    void onEnter() override;
    // A targeted handler at priority 1 that does not swallow; a touch-down acts on the first switch under it.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Logout: ends the session (Global::endSession: push alias, platform logout, guide index 0, the
    // per-login flags, the heartbeat and the music) and replaces the scene with the loading scene of the login.
    void onLogoutBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // "SERVICE_LOGOUT": the channel platform's logout result ("1" or "0"), only logged.
    void serviceLogout(engine::Ref* object);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_cancelBtn;  // "m_pCancelBtn": the logout button
    engine::RefPtr<engine::Sprite> m_switchLayer;       // "switchLayer": the switches, tags 1 to 5
    engine::RefPtr<engine::Array> m_switches;           // those found at entry, in tag order
};

class UISettingsLayerLoader : public engine::ClassLoader<UISettingsLayerLoader, UISettingsLayer, engine::LayerLoader> {
};
