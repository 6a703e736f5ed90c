// The creation form's theme picker: three rows, each naming a theme by its label (tags 1 to 3).
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/PartyPickerLayer.h"

// Read from "themeList.ccbi" (layout class "UIThemeListLayer"), tag 121 on the form.
class UIThemeListLayer : public PartyPickerLayer {
public:
    static constexpr const char* kClassName = "UIThemeListLayer";
    static UIThemeListLayer* create();

    void onTheme1Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTheme2Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTheme3Clicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    void choose(int type);
};

class UIThemeListLayerLoader
    : public engine::ClassLoader<UIThemeListLayerLoader, UIThemeListLayer, engine::LayerLoader> {};
