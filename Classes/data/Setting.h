// The player's switches as the settings window shows them, held in memory by SettingLogic.
#pragma once

struct Setting {
    bool musicForFriends = true;
    bool musicInParties = true;
    float lightness = 0;
    bool sceneEffects = true;
    bool moneyAnimation = true;
    bool secretaryHints = true;
    bool drinkHints = true;
    bool friendLoginHints = true;
};
