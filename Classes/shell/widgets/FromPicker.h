// The home-town window "frompickerfull.ccbi" (province and city); opened from the older role info form, off the road.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/scene/Sprite.h"
#include "shell/hub/BaseWin.h"

class CityPickerLayer;

class FromPicker : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kProvinceTag = 301;
    static constexpr int kCityTag = 302;
    static constexpr const char* kCityFile = "city.plist";
    static constexpr const char* kChosenNotification = "CHOOSE_CITY";
    static constexpr const char* kCancelNotification = "CHOOSE_CITY_CANCEL";

    static FromPicker* create();
    ~FromPicker() override;
    bool init() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // On the wheels' move-end notification: a new province gives the city wheel its cities.
    void reloadPikerData(engine::Ref* wheel);
    void onDone(engine::Ref* sender, engine::ControlEvent event);
    void onBack(engine::Ref* sender, engine::ControlEvent event);

    // The window swallows every touch so that nothing below it reacts; its wheels and buttons come first.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    CityPickerLayer* getWheel(int tag) const;

private:
    engine::RefPtr<engine::Sprite> m_background;  // "glSprite": the wheels share its width
    engine::RefPtr<engine::Sprite> m_selection;   // "xzSprite": the wheels take its height
};

class FromPickerLoader : public engine::ClassLoader<FromPickerLoader, FromPicker, engine::LayerLoader> {};
