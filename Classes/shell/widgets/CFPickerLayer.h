// The 3-row picker wheel in the engine's default font; the selection is the middle row.
#pragma once

#include "shell/widgets/PickerWheel.h"

class CFPickerLayer : public PickerWheel {
public:
    static constexpr int kVisibleRows = 3;

    // Autoreleased; null when the layer cannot initialise.
    static CFPickerLayer* createWithData(engine::Array* items, float width, float rowHeight);
    static CFPickerLayer* createWithDataAndFontPoint(engine::Array* items, float width, float rowHeight,
                                                     float fontSize);

protected:
    CFPickerLayer() : PickerWheel(kVisibleRows, "") {}
};
