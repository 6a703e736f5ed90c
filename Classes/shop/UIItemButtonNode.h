// A category button of the decoration buy bar and of the mall's goods pages ("zhuangxiu_anniu.ccbi").
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "zhuangxiu_anniu.ccbi" (class "UIItemButtonNode") into its owner's button column. Its owner
// is found when it is tapped: mode 0 the decoration buy bar that holds it, modes 1 and 2 the hub's current
// mall goods page. A tap hands the owner's current button back (enabled, unflagged), takes its place
// (disabled, flagged: a chosen category cannot be tapped again) and shows its category. Main thread only.
class UIItemButtonNode : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "zhuangxiu_anniu.ccbi";
    static constexpr const char* kClassName = "UIItemButtonNode";
    static constexpr int kDecorationShop = 0;  // the decoration buy bar
    static constexpr int kDecorationPage = 1;  // the mall's decorations: furniture types, "sc_00xx" frames
    static constexpr int kTamselPage = 2;      // the mall's party-point goods: three categories

    // The frames of a category in a mode, normal then chosen; null for a category the mode lacks.
    static const char* normalFrame(int mode, int category);
    static const char* selectedFrame(int mode, int category);

    static UIItemButtonNode* create();
    bool init() override;
    void onEnter() override;

    // Call before setSprite.
    void setMode(int mode) { m_mode = mode; }
    int getMode() const { return m_mode; }
    // Keeps the category and dresses the button with the mode's frames (normal; highlighted and
    // disabled the chosen one); another mode only keeps the category.
    void setSprite(int category);
    int getIndex() const { return m_category; }
    // The layout's handler; a page calls it with no sender to choose its first category.
    void onClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = engine::kControlEventTouchUpInside);
    void setButtonEnabled(bool enabled);
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getFlag() const { return m_flag.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_button;  // "m_pButton"
    engine::RefPtr<engine::Sprite> m_flag;           // "m_pFlagPositionSprite"
    int m_mode = kDecorationShop;
    int m_category = 0;
};

class UIItemButtonNodeLoader
    : public engine::ClassLoader<UIItemButtonNodeLoader, UIItemButtonNode, engine::LayerLoader> {};
