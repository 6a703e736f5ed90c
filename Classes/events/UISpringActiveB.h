// The red-envelope discount notice: a title, a picture and, while the shop's discount runs, a button to the shop.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "huodong3_songhongbao_zhekou.ccbi" (layout class "UISpringActiveB"). Mode 0 the discount
// (its button shown while the heartbeat's discount flag is on), 1 the red envelopes (no button).
class UISpringActiveB : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong3_songhongbao_zhekou.ccbi";
    static constexpr const char* kClassName = "UISpringActiveB";

    static UISpringActiveB* create();
    void initInfo(int mode);
    int getMode() const { return m_mode; }
    // Mode 0: the shop over the club, and the activity window goes.
    void onClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getTitle() const { return m_title.get(); }
    engine::Sprite* getContent() const { return m_content.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    int m_mode = -1;
    engine::RefPtr<engine::Sprite> m_title;          // "m_pTitleSprite"
    engine::RefPtr<engine::Sprite> m_content;        // "m_pContentSprite"
    engine::RefPtr<engine::ControlButton> m_button;  // "m_pButton"
};

class UISpringActiveBLoader : public engine::ClassLoader<UISpringActiveBLoader, UISpringActiveB, engine::LayerLoader> {
};
