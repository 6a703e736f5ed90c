// The Valentine roses panel: 1, 9, 99 or 214 roses each make their own claim.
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

// Read from "huodong3_love.ccbi" (layout class "UISpringLove"). Counts the own roses "item20".
class UISpringLove : public SeasonalPanel {
public:
    static constexpr const char* kLayoutFile = "huodong3_love.ccbi";
    static constexpr const char* kClassName = "UISpringLove";
    static constexpr int kFontTag = 101;

    static UISpringLove* create();
    // The tip code of a tip button's tag (0 to 7), "" for any other.
    static std::string tipCode(int tag);
    void initInfo();
    void onRose1Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onRose9Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onRose99Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onRose214Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTipsBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    // The button of 1, 9, 99 or 214 roses, or null.
    engine::ControlButton* getRoseButton(int roses) const;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void claim(int roses);

    engine::RefPtr<engine::LabelTTF> m_count;         // "m_pFlowerCountLabel"
    engine::RefPtr<engine::ControlButton> m_rose1;    // "m_pRose1Button"
    engine::RefPtr<engine::ControlButton> m_rose9;    // "m_pRose9Button"
    engine::RefPtr<engine::ControlButton> m_rose99;   // "m_pRose99Button"
    engine::RefPtr<engine::ControlButton> m_rose214;  // "m_pRose214Button"
};

class UISpringLoveLoader : public engine::ClassLoader<UISpringLoveLoader, UISpringLove, engine::LayerLoader> {};
