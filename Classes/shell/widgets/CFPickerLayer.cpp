// Creators of the 3-row wheel.
#include "shell/widgets/CFPickerLayer.h"

// Builds a wheel with three visible rows; the short creator adds the default font size and calls
// the full one, which deletes a wheel that fails to initialise.
CFPickerLayer* CFPickerLayer::createWithData(engine::Array* items, float width, float rowHeight) {
    return createWithDataAndFontPoint(items, width, rowHeight, defaultFontSize());
}

CFPickerLayer* CFPickerLayer::createWithDataAndFontPoint(engine::Array* items, float width, float rowHeight,
                                                         float fontSize) {
    auto* wheel = new CFPickerLayer();
    if (!wheel->initWithDataAndFontPoint(items, width, rowHeight, fontSize)) {
        delete wheel;
        return nullptr;
    }
    wheel->autorelease();
    return wheel;
}
