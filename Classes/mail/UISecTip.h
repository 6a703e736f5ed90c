// The secretary's head tip over the walking secretary; put there by the secretary in the own club from level 10.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
}

// Read from "hint_SecertaryHead.ccbi" (layout class "IndexSecertaryHeadLayer"); its button
// "btn_HeadPic" ("on_btn_HeadPic") opens the secretary's work panel.
class UISecTip : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "hint_SecertaryHead.ccbi";
    static constexpr const char* kClassName = "IndexSecertaryHeadLayer";

    static UISecTip* create();
    bool init() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void on_btn_HeadPic(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    engine::ControlButton* getHeadButton() const { return m_headButton.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_headButton;  // "btn_HeadPic"
};

class UISecTipLoader : public engine::ClassLoader<UISecTipLoader, UISecTip, engine::LayerLoader> {};
