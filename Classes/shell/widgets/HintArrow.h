// The pointing arrow put on a button ("hint_Arrow.ccbi", class name "HintArrowLayer", tag 1000).
#pragma once

#include "shell/hub/TemplateWin.h"

class HintArrow : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "hint_Arrow.ccbi";
    static constexpr const char* kClassName = "HintArrowLayer";
    static constexpr int kTag = 1000;

    static HintArrow* create();
    // Only the layer: an arrow never takes touches, so whatever lies under it stays tappable.
    bool init() override;
};

class HintArrowLoader : public engine::ClassLoader<HintArrowLoader, HintArrow, engine::LayerLoader> {};
