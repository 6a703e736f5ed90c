// A newer recharge picker: three fixed amounts or a typed one, paid without an order; nothing in the game opens it.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "shop/ShopModalWin.h"

namespace engine {
class Sprite;
}

// Four options ("select1" .. "select4", the fourth a numeric box of at most 5 characters over its tag-5 node)
// and a marker ("selectIcon"). Pay sends "dreskpay" with the amount alone; an amount of 0 or less sends
// nothing. Main thread only.
class UIMallCZLayer : public ShopModalWin, public engine::EditBoxDelegate {
public:
    static constexpr int kEditBoxTag = 100;
    static constexpr int kMaxDigits = 5;

    UIMallCZLayer();  // loads "vip.plist", which holds the box's background
    static UIMallCZLayer* create();
    void onEnter() override;

    void addEditBox();
    void onCharge1Click(engine::Ref* sender, engine::ControlEvent event);
    void onCharge2Click(engine::Ref* sender, engine::ControlEvent event);
    void onCharge3Click(engine::Ref* sender, engine::ControlEvent event);
    void onCharge4Click(engine::Ref* sender, engine::ControlEvent event);
    void onChargeClick(engine::Ref* sender, engine::ControlEvent event);
    // 10, 30 or 100 for the first three options, the typed amount for the fourth; kept as the amount.
    int getCharge();
    void setCharge(int amount) { m_charge = amount; }
    int getSelected() const { return m_selected; }
    int getTypedAmount() const { return m_typed; }
    engine::EditBox* getEditBox() const;

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void select(int option);

    engine::RefPtr<engine::Sprite> m_options[4];  // "select1" .. "select4"
    engine::RefPtr<engine::Sprite> m_marker;      // "selectIcon"
    int m_selected = 1;
    int m_typed = 0;
    int m_charge = 0;
};

class UIMallCZLayerLoader : public engine::ClassLoader<UIMallCZLayerLoader, UIMallCZLayer, engine::LayerLoader> {};
