// The task windows' count of free refreshes.
#include "guide/FreeRefreshes.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/Player.h"
#include "data/VipConfig.h"
#include "engine/scene/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalPlayers.h"

// Works out the refreshes left and shows them, only ever turning the button off: a caller that
// wants it on again must enable it itself.
void showFreeRefreshes(engine::ControlButton* refresh, engine::LabelTTF* label, const char* format) {
    const Player& own = GlobalPlayers::get()->ownPlayer;
    const VipConfig* row = ConfigLogic::create()->getVipConfig(own.vip);
    // A VIP level without a config row allows none. With 5 allowed and 3 used, 2 are left; with 0
    // allowed and 3 used the result is -3, shown as 0.
    int left = (row ? row->taskRefresh : 0) - own.res.taskRefresh;
    if (own.vip == 0 && refresh) refresh->setEnabled(false);
    if (left < 1) {
        if (refresh) refresh->setEnabled(false);
        left = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, format, left);
    if (label) label->setString(text);
}
