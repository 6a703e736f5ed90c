// One row of the profile's province or city list: a name the player taps to choose it.
#pragma once

#include <string>

#include "engine/layout/NodeLoader.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
}

// What a row tells the window that lists it; the row's user data points at it.
class CityRowChooser {
public:
    static constexpr int kProvinceRow = 1;
    static constexpr int kCityRow = 2;
    virtual ~CityRowChooser() = default;
    virtual void rowChosen(int rowTag, const std::string& name) = 0;
};

class CellCitySelectLayer : public BaseWin {
public:
    static CellCitySelectLayer* create();

    // The list container's vertical position at the last touch-down on any row.
    static double s_touchDownY;

    void SetCityName(const std::string& name);
    // Touch-down remembers where the list stood; a release after the list moved more than half a row is a
    // scroll and chooses nothing. Otherwise the row's chooser (its user data) takes the name with the row's tag.
    void on_btn_CitySelect(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_name;  // "lab_CityName"
};

class CellCitySelectLayerLoader
    : public engine::ClassLoader<CellCitySelectLayerLoader, CellCitySelectLayer, engine::LayerLoader> {};
