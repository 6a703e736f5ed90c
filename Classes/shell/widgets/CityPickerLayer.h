// The 5-row picker wheel in bold Helvetica that both picker windows use; the selection is the middle row.
#pragma once

#include "shell/widgets/PickerWheel.h"

class CityPickerLayer : public PickerWheel {
public:
    static constexpr int kVisibleRows = 5;

    // Autoreleased; null when the layer cannot initialise.
    static CityPickerLayer* createWithData(engine::Array* items, float width, float rowHeight);
    static CityPickerLayer* createWithDataAndFontPoint(engine::Array* items, float width, float rowHeight,
                                                       float fontSize);

protected:
    CityPickerLayer() : PickerWheel(kVisibleRows, "Helvetica-Bold") {}
};
