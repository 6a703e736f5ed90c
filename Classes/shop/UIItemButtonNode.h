// A category button of the second-generation decoration shop ("zhuangxiu_anniu.ccbi"); off the live road.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
}

class UIItemButtonNode : public engine::Layer, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "zhuangxiu_anniu.ccbi";
    static constexpr const char* kClassName = "UIItemButtonNode";
    // Mode 0: the owner is the shop in the hub's decoration-shop slot.
    static constexpr int kDecorationShop = 0;

    static UIItemButtonNode* create();

    void setMode(int mode) { m_mode = mode; }
    int getMode() const { return m_mode; }
    // Keeps the category index and shows its pictures ("zx_anniu_%d_1.png" normal, "..._2.png" chosen).
    void setSprite(int index);
    int getIndex() const { return m_index; }
    // Takes over from the owner's current button and switches the owner to this category.
    void onClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = engine::kControlEventTouchUpInside);
    void setButtonEnabled(bool enabled);
    engine::ControlButton* getButton() const { return m_button.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_button;  // "m_button"
    int m_mode = kDecorationShop;
    int m_index = 0;
};

class UIItemButtonNodeLoader
    : public engine::ClassLoader<UIItemButtonNodeLoader, UIItemButtonNode, engine::LayerLoader> {};
