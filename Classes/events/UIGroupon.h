// The unfinished group buy: two buy buttons that do nothing yet; nothing opens it.
#pragma once

#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

// Has no layout of its own, no loader and no members.
class UIGroupon : public SeasonalPanel {
public:
    static UIGroupon* create();
    void onABuyBtnClicked(engine::Ref*, engine::ControlEvent) {}
    void onBBuyBtnClicked(engine::Ref*, engine::ControlEvent) {}

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};
