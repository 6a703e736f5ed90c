// The newer task window's three-task daily page; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "guide/UITaskPage.h"

// Read from "renwu_putong.ccbi" (class "UITaskNormalLayer", a name of our choosing). Its details and
// finish buttons work as the list page's, without the colour label, the hands or the quick jump. Main
// thread only.
class UITaskNormalLayer : public UITaskPage {
public:
    static constexpr const char* kLayoutFile = "renwu_putong.ccbi";
    static constexpr const char* kClassName = "UITaskNormalLayer";

    UITaskNormalLayer();
    static UITaskNormalLayer* create();

    // Slot A chosen, the daily tasks, task 0 shown, the done marks, the slots past the list hidden.
    void start();
};

class UITaskNormalLayerLoader
    : public engine::ClassLoader<UITaskNormalLayerLoader, UITaskNormalLayer, engine::LayerLoader> {};
