// The secretary's second, simpler work panel: the same facts, a work starts on one tap.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// Read from "frm_SecPanel.ccbi" (layout class "UISecPanel"); nothing in the game opens it. Its labels are
// children of "panel" by tag, its work buttons are tagged 201 to 204.
class UISecPanel : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "frm_SecPanel.ccbi";
    static constexpr const char* kClassName = "UISecPanel";
    static constexpr int kFirstWorkTag = 201;
    static constexpr int kMarkTag = 100;  // + the work's number

    static UISecPanel* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void countdown(float dt = 0);
    void onDoWorkClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onCloseClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    engine::Sprite* getPanel() const { return m_panel.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    void fill();
    void setLabel(int tag, const std::string& text);
    void showMark(int work, bool visible);
    void workStarted(engine::Ref* object);
    void workOver(engine::Ref* object);

    engine::RefPtr<engine::Sprite> m_panel;     // "panel"
    engine::RefPtr<engine::Sprite> m_progress;  // "progress", replaced by the bar
    engine::RefPtr<engine::ProgressTimer> m_bar;
};

class UISecPanelLoader : public engine::ClassLoader<UISecPanelLoader, UISecPanel, engine::LayerLoader> {};
