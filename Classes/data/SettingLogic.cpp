// The player's switches in memory; the four stored ones also go to the settings store, inverted.
#include "data/SettingLogic.h"

#include "data/SaveUserInfo.h"

namespace {}

SettingLogic* SettingLogic::create() { return instance(); }

void SettingLogic::setEnvEffectState(bool on) {
    m_setting.sceneEffects = on;
    SaveUserInfo::saveWithEffect(on ? 0 : 1);
}

void SettingLogic::setSECHint(bool on) {
    m_setting.secretaryHints = on;
    SaveUserInfo::saveWithSEC(on ? 0 : 1);
}

void SettingLogic::setDrinkHint(bool on) {
    m_setting.drinkHints = on;
    SaveUserInfo::saveWithDrink(on ? 0 : 1);
}

void SettingLogic::setFriendHint(bool on) {
    m_setting.friendLoginHints = on;
    SaveUserInfo::saveWithFriendLogin(on ? 0 : 1);
}
