// The newer party window on the main game layer: the join list or the creation form as its one content.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "party/PartyWindow.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "paidui_ui.ccbi" (layout class "UIPartyLayer"), tag 999, modal at priority 1. Its content is
// always its child with tag 100: the join list "paidui_join.ccbi" first, the creation form after "menu2".
class UIPartyLayer : public BaseWin, public PartyWindow {
public:
    static constexpr int kTag = 999;
    static constexpr int kContentTag = 100;
    static constexpr int kTouchPriority = 1;
    static constexpr const char* kJoinFile = "paidui_join.ccbi";
    static constexpr const char* kCreateFile = "paidui_create.ccbi";

    UIPartyLayer();
    // Drops the window's sheets from the texture cache.
    ~UIPartyLayer() override;
    static UIPartyLayer* create();
    // The close button above the content, then the join list.
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Shows a new join list as the content, with "menu2" shown and enabled.
    void showJoinList() override;
    // The world position of "menuNode" in the frame "uiBack".
    engine::Point menuBarPlace() const override;
    void onMenu2ButtonClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCloseButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getContent() const { return getChildByTag(kContentTag); }
    engine::ControlButton* getCreateTab() const { return m_menu2.get(); }
    engine::Sprite* getFrame() const { return m_back.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::ControlButton> m_menu2;  // "menu2"
    engine::RefPtr<engine::ControlButton> m_close;  // "closeButton"
    engine::RefPtr<engine::Sprite> m_back;          // "uiBack"
    engine::RefPtr<engine::Node> m_menuNode;        // "menuNode"
    engine::RefPtr<engine::Node> m_closeZ;          // "closeBtnZorder"
};

class UIPartyLayerLoader : public engine::ClassLoader<UIPartyLayerLoader, UIPartyLayer, engine::LayerLoader> {};
