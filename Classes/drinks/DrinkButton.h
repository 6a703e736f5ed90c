// The drink button on party furniture (recipe box, then a radial timer); no party furniture on the live road has one.
#pragma once

#include <string>

#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Read from "hint_PartyWineButton.ccbi" (layout class "HintPartyButtonLayer").
class DrinkButton : public engine::Layer,
                    public engine::SelectorResolver,
                    public engine::MemberVariableAssigner,
                    public engine::NodeLoaderListener {
public:
    static constexpr int kTimerTag = 5509;  // the timer node, a sibling of the button
    static constexpr int kTimerZOrder = 999999;

    static DrinkButton* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The drink's picture "<picture>.png"; the button's particles move with it.
    void setDrinkName(const std::string& picture, const std::string& code);
    // "btn_WineButton_<level>.png" as the button's picture in its normal, highlighted and disabled states.
    void setLevel(int level);
    // Disables the button under a grey radial timer running from 100 to 0 over the seconds.
    void startCoolDown(float seconds);
    void coolDownCallBack();
    void onDrinkButtonClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    const std::string& getDrinkCode() const { return drinkCode; }
    int getLevel() const { return level; }
    bool isCoolingDown() const { return coolingDown; }
    const std::string& getButtonImage() const { return buttonImage; }
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    // The timer beside the button, or null.
    engine::ProgressTimer* getTimer() const;

private:
    std::string drinkCode;
    int level = 0;
    bool coolingDown = false;
    std::string buttonImage;
    engine::RefPtr<engine::ControlButton> m_button;  // "btn_WineButton"
    engine::RefPtr<engine::Sprite> m_icon;           // "img_WineIcon"
};

class DrinkButtonLoader : public engine::ClassLoader<DrinkButtonLoader, DrinkButton, engine::LayerLoader> {};
