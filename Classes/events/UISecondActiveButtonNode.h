// One tab of the activity window, which opens its activity panel.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/SharedNotifications.h"

namespace engine {
class ControlButton;
class Dictionary;
class Sprite;
}  // namespace engine

class Active;

// Read from "huodong2_anniu.ccbi" (layout class "UISecondActiveButtonNode") into the window's tab column.
// Tab 0 opens the activity points once "GET_ACTIVE" brings them, 1 the spending reward, 2 the flash sale
// (only on one of its days), 3 the VIP packs, 4 the carnival once "CREATE_CARNIVAL" brings its states
// (only before the eighth login day).
class UISecondActiveButtonNode : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "huodong2_anniu.ccbi";
    static constexpr const char* kClassName = "UISecondActiveButtonNode";
    static constexpr const char* kActivePost = SharedNotifications::kGetActive;
    static constexpr const char* kCarnivalPost = "CREATE_CARNIVAL";

    ~UISecondActiveButtonNode() override;
    static UISecondActiveButtonNode* create();
    bool init() override;
    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The tab's number and its pictures (normal, and selected for highlighted and disabled).
    void setSprite(int index);
    // Selects this tab: the previous one is released, the previous panel goes, this tab's panel opens.
    void onClicked(engine::Ref* sender, engine::ControlEvent event);
    void createUI();

    void createGoldCostUI();
    void createFlashSaleUI();
    void createVipUI();
    void createHeartbeatValue(Active* record);
    void createCarnivalUI(engine::Dictionary* states);
    // The seasonal panels; nothing in the game calls these yet.
    void createRankUI();
    void createSendIntegralUI();
    void createSpringA();
    // The discount notice for tab 5, the red envelopes for tab 6.
    void createSpringB();
    void createFinancial();
    void createYuanxiao();
    void createLove();
    void createFoolsDay();

    int getIndex() const { return m_index; }
    engine::ControlButton* getButton() const { return m_button.get(); }
    engine::Sprite* getMarker() const { return m_marker.get(); }

private:
    // Reads a panel into the activity window and records it as the window's panel; null when it fails.
    engine::Node* openPanel(const char* file, const char* className, engine::NodeLoader* loader);

    engine::RefPtr<engine::ControlButton> m_button;
    engine::RefPtr<engine::Sprite> m_marker;
    int m_index = 0;
};

class UISecondActiveButtonNodeLoader
    : public engine::ClassLoader<UISecondActiveButtonNodeLoader, UISecondActiveButtonNode, engine::LayerLoader> {};
