// Creators of the 5-row wheel.
#include "shell/widgets/CityPickerLayer.h"

// Builds a wheel with five visible rows; the short creator only adds the default font size, and a
// wheel that fails to initialise is deleted before it is ever autoreleased.
CityPickerLayer* CityPickerLayer::createWithData(engine::Array* items, float width, float rowHeight) {
    return createWithDataAndFontPoint(items, width, rowHeight, defaultFontSize());
}

CityPickerLayer* CityPickerLayer::createWithDataAndFontPoint(engine::Array* items, float width, float rowHeight,
                                                             float fontSize) {
    auto* wheel = new CityPickerLayer();
    if (!wheel->initWithDataAndFontPoint(items, width, rowHeight, fontSize)) {
        delete wheel;
        return nullptr;
    }
    wheel->autorelease();
    return wheel;
}
