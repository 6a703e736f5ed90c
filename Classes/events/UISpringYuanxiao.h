// The Lantern Festival panel: ten friends' gifts make one claim.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/SeasonalPanel.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

// Read from "huodong3_naoyuanxiao.ccbi" (layout class "UISpringYuanxiao"). Counts the own "friendsgift".
class UISpringYuanxiao : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong3_naoyuanxiao.ccbi";
    static constexpr const char* kClassName = "UISpringYuanxiao";
    static constexpr int kFontTag = 101;

    static UISpringYuanxiao* create();
    // The tip code of a tip button's tag (0 to 5), "" for any other.
    static std::string tipCode(int tag);
    void initInfo();
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_count;        // "m_pCountLabel"
    engine::RefPtr<engine::ControlButton> m_button;  // "m_pButton"
};

class UISpringYuanxiaoLoader
    : public engine::ClassLoader<UISpringYuanxiaoLoader, UISpringYuanxiao, engine::LayerLoader> {};
