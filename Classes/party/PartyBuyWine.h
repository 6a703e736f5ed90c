// The box in which a party guest buys a bar counter's drink, once or as a pack of ten.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/TemplateWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "msgbox_PartyBuyWine.ccbi" (layout class "MsgboxPartyBuyWineLayer"). A purchase is not sent
// from here: the box posts "party_buy_drink" {"c": code, "t": "0" once / "1" ten}, which the room sends.
// Modal: it swallows every touch while open, its buttons still work.
class PartyBuyWine : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "msgbox_PartyBuyWine.ccbi";
    static constexpr const char* kClassName = "MsgboxPartyBuyWineLayer";
    static constexpr int kTenPrice = 20;

    static PartyBuyWine* create();
    // Opens the box on the parent and fills it; null when the layout cannot be read.
    static PartyBuyWine* show(engine::Node* parent, const std::string& code, const std::string& name, int oncePrice,
                              int tenPrice, const std::string& recipe, const std::string& purchases);

    // Fills the labels and disables what the own player cannot buy: one when short of coins or at the
    // VIP allowance plus the extra purchases, ten when short of gold.
    void initInfo(const std::string& code, const std::string& name, int oncePrice, int tenPrice,
                  const std::string& recipe, const std::string& purchases);

    void registerWithTouchDispatcher() override { registerAsModal(1); }
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    void on_btn_PartyDrink10(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_PartyDrink1(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void on_btn_Close(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    const std::string& getCode() const { return m_code; }
    engine::ControlButton* getOnceButton() const { return m_once.get(); }
    engine::ControlButton* getTenButton() const { return m_ten.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getOnceLabel() const { return m_costOnce.get(); }
    engine::LabelTTF* getTenLabel() const { return m_costTen.get(); }
    engine::LabelTTF* getRecipeLabel() const { return m_recipe.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::Sprite* getSecretary() const { return m_secretary.get(); }

private:
    void buy(const char* pack);

    std::string m_code;
    engine::RefPtr<engine::LabelTTF> m_name;        // "lab_WineName"
    engine::RefPtr<engine::LabelTTF> m_costOnce;    // "lab_CostOnce"
    engine::RefPtr<engine::LabelTTF> m_costTen;     // "lab_CostTen"
    engine::RefPtr<engine::LabelTTF> m_recipe;      // "lab_DropItem"
    engine::RefPtr<engine::LabelTTF> m_count;       // "lab_DrinkCount"
    engine::RefPtr<engine::ControlButton> m_ten;    // "btn_PartyDrink10"
    engine::RefPtr<engine::ControlButton> m_once;   // "btn_PartyDrink1"
    engine::RefPtr<engine::ControlButton> m_close;  // "btn_Close"
    engine::RefPtr<engine::Sprite> m_secretary;     // "img_Secretary"
};

class PartyBuyWineLoader : public engine::ClassLoader<PartyBuyWineLoader, PartyBuyWine, engine::LayerLoader> {};
