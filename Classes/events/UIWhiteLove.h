// The unfinished chocolate exchange: four gifts tagged 101 to 104; nothing opens it and an exchange does nothing yet.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class LabelTTF;
}

// Has no layout of its own and no loader; its label is never written.
class UIWhiteLove : public SeasonalPanel {
public:
    static UIWhiteLove* create();
    // Accepts the gifts' tags and does nothing with them; any other tag is logged.
    void onExChangeBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    // Whether a sender tag names one of the gifts.
    static bool knownTag(int tag);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_count;  // "m_pChocoLateCountLabel"
};
