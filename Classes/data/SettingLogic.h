// The player's switches in memory; the four stored ones also go to the settings store, inverted.
#pragma once

#include "data/Setting.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class SettingLogic : public engine::Ref, public Singleton<SettingLogic> {
public:
    // The one instance of the run (not autoreleased).
    static SettingLogic* create();

    bool getMusicFriendState() const { return m_setting.musicForFriends; }
    void setMusicFriendState(bool on) { m_setting.musicForFriends = on; }
    bool getMusicPartyState() const { return m_setting.musicInParties; }
    void setMusicPartyState(bool on) { m_setting.musicInParties = on; }
    float getLightness() const { return m_setting.lightness; }
    void setLightness(float lightness) { m_setting.lightness = lightness; }
    bool getMoneyAnimState() const { return m_setting.moneyAnimation; }
    void setMoneyAnimState(bool on) { m_setting.moneyAnimation = on; }

    // Also stored under "effect", "sec", "drink" and "friendlogin" followed by the hub's own player
    // id: 0 on, 1 off.
    bool getEnvEffectState() const { return m_setting.sceneEffects; }
    void setEnvEffectState(bool on);
    bool getSECHint() const { return m_setting.secretaryHints; }
    void setSECHint(bool on);
    bool getDrinkHint() const { return m_setting.drinkHints; }
    void setDrinkHint(bool on);
    bool getFriendHint() const { return m_setting.friendLoginHints; }
    void setFriendHint(bool on);

private:
    friend class Singleton<SettingLogic>;
    SettingLogic() = default;

    Setting m_setting;
};
