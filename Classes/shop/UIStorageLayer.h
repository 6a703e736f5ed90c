// The newer warehouse window ("cangku.ccbi"); opened from the second-generation bars, off the live road.
#pragma once

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

// The warehouse's lists and their requests wait for the newer warehouse of the shop subsystem; what the
// decoration bars need of it is here: it registers in the hub, books the luxury of an item used from it
// and closes.
class UIStorageLayer : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "cangku.ccbi";
    static constexpr const char* kClassName = "UIStorageLayer";

    UIStorageLayer();
    ~UIStorageLayer() override;
    static UIStorageLayer* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // An item of the warehouse went onto the map: its luxury goes into the second-generation bar.
    void useItem(int luxury);
    void onCloseBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
};

class UIStorageLayerLoader : public engine::ClassLoader<UIStorageLayerLoader, UIStorageLayer, engine::LayerLoader> {};
