// The creation form's style picker: two rows, each naming a style by its label (tags 1 and 2).
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/PartyPickerLayer.h"

// Read from "styleList.ccbi" (layout class "UIStyleListLayer"), tag 111 on the form.
class UIStyleListLayer : public PartyPickerLayer {
public:
    static constexpr const char* kClassName = "UIStyleListLayer";
    static UIStyleListLayer* create();

    void onStyle1Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onStyle2Clicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

private:
    void choose(int type);
};

class UIStyleListLayerLoader
    : public engine::ClassLoader<UIStyleListLayerLoader, UIStyleListLayer, engine::LayerLoader> {};
