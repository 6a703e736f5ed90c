// The main screen's quick menu, choosing a quick slot's function; opened from a quick slot without one, or held.
#pragma once

#include <map>
#include <string>

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Scale9Sprite;
}  // namespace engine

// Read from "frm_MainUIQuickMenu.ccbi" (layout class "MainUIQuickMenuLayer") on the main screen. Each
// function button carries its function number as node tag. It takes every touch; one that ends outside
// its background closes it.
class ViewQuickMainMenu : public BaseWin {
public:
    static ViewQuickMainMenu* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    // Level locks of the function buttons; also on "open_menu_button".
    void initViewButton(engine::Ref* object = nullptr);
    // A function button: its tag is the function the main screen's slot takes.
    void onBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::ControlButton* button(const char* name) const;
    engine::Scale9Sprite* background() const { return m_back.get(); }

private:
    engine::RefPtr<engine::Scale9Sprite> m_back;  // "img_Back"
    std::map<std::string, engine::RefPtr<engine::ControlButton>> m_buttons;
};

class ViewQuickMainMenuLoader
    : public engine::ClassLoader<ViewQuickMainMenuLoader, ViewQuickMainMenu, engine::LayerLoader> {};
