// A short server message over a small picture near the top for 5 seconds; shown when the heartbeat brings a tip.
#pragma once

#include <string_view>

#include "shell/hub/BaseWin.h"

class TextNoticeLayer : public BaseWin {
public:
    static constexpr float kShowTime = 5.0f;

    // Null when the layer cannot initialise or the club scene is not alive.
    static TextNoticeLayer* createWithText(std::string_view text);
    bool initWithText(std::string_view text);

    // Leaves the notice queue, then its parent.
    void removeFromThis();
    // Leaving the scene for any reason frees the queue's text slot.
    void onExit() override;
};
