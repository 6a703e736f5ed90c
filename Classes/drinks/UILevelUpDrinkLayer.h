// The newer level-up dialog: recipe, gold option, level-up; opened from a newer drinks row, off the live road.
#pragma once

#include "drinks/DrinkLevelUpParts.h"
#include "drinks/DrinkRules.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/BaseWin.h"

class ItemObj;
class UIDrinkItemBar;

// Main thread only. Carries tag 666 (the guide finds it by it). Four material slots: the first three
// items of the recipe (a shorter recipe leaves its slots hidden, a longer one is not read past the
// third) and the drink's special material. Whichever way it closes, the drinks windows scroll again.
class UILevelUpDrinkLayer : public BaseWin {
public:
    static constexpr int kTag = 666;
    static constexpr int kSlots = DrinkLevelUpParts::kSlots;
    static constexpr int kRecipeSlots = DrinkRules::kRecipeSlots;

    UILevelUpDrinkLayer();
    static UILevelUpDrinkLayer* create();

    using engine::Layer::init;
    // Fills the dialog from the row's drink; a drink at its top level shows only its name and coins.
    void init(UIDrinkItemBar* row);
    // OK is enabled when every material is held, or in gold mode when the gold suffices.
    void setBuyState();
    void selectCashMode();

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Sends the level-up and closes; in gold mode without the gold it shows the not-enough-gold box and
    // stays open. The sender is not used.
    void onControlOkClicked(engine::Ref* sender, engine::ControlEvent event);
    void onControlCancelClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCashClicked(engine::Ref* sender, engine::ControlEvent event);
    // The friend picker asking for material 0..3 (3 the special material); nothing for an empty slot.
    void openAskLayer(int index);
    // The picker for slot 1..4's material.
    void onAskForButton1Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onAskForButton2Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onAskForButton3Clicked(engine::Ref* sender, engine::ControlEvent event);
    void onAskForButton4Clicked(engine::Ref* sender, engine::ControlEvent event);

    // Material 0..2 of the recipe or 3 the special one; null for a slot the recipe does not fill.
    const ItemObj* getMaterial(int index) const;
    UIDrinkItemBar* getRow() const { return m_row.get(); }
    int getCashPrice() const { return m_parts.goldPrice; }
    bool hasAllMaterials() const { return m_parts.allMaterials; }
    engine::ControlButton* getOkButton() const { return m_parts.materialsButton.get(); }
    engine::ControlButton* getCashButton() const { return m_parts.goldButton.get(); }
    engine::Sprite* getMaterialSlot(int slot) const { return DrinkLevelUpParts::slot(m_meterials, slot); }
    engine::Sprite* getCashIcon() const { return m_cashIcon.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    // Draws slot 1..4 for the material, or hides it (and its ask button) when show is false.
    void setMeterial(const ItemObj* material, int slot, bool show);
    void restoreScrolling();

    DrinkLevelUpParts m_parts;
    engine::RefPtr<engine::ControlButton> m_cancelButton;
    engine::RefPtr<engine::LabelTTF> m_cashTTF;
    engine::RefPtr<engine::Sprite> m_meterials[kSlots];
    engine::RefPtr<engine::Sprite> m_cashIcon;

    engine::RefPtr<UIDrinkItemBar> m_row;
    bool m_cashMode = false;
    bool m_cashMet = false;
    bool m_scrollRestored = false;
};

class UILevelUpDrinkLayerLoader
    : public engine::ClassLoader<UILevelUpDrinkLayerLoader, UILevelUpDrinkLayer, engine::LayerLoader> {};
