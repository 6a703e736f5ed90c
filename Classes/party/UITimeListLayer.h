// The creation form's duration picker: half an hour, an hour, two hours.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/PartyPickerLayer.h"

// Read from "timeList.ccbi" (layout class "UITimeListLayer"), tag 131 on the form.
class UITimeListLayer : public PartyPickerLayer {
public:
    static constexpr const char* kClassName = "UITimeListLayer";
    static UITimeListLayer* create();

    void onTime1Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTime2Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onTime3Clicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    void choose(int seconds);
};

class UITimeListLayerLoader : public engine::ClassLoader<UITimeListLayerLoader, UITimeListLayer, engine::LayerLoader> {
};
