// The activity points panel: five reward chests unlocked by today's activity points, and the claim.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class Active;

// Read from "xindong.ccbi" (layout class "UIActiveDegreeLayer") into the activity window (tab 0) or the
// event list window (event 1) once "GET_ACTIVE" brings the record; modal at priority 2. Chests A to E need
// 20, 40, 60, 80 and 100 points; the first chest not yet taken is selected on opening; a claim sends
// "takeActive" with the chest's points and, once "GET_REWARD" tells it went through, marks the chest.
class UIActiveDegreeLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "xindong.ccbi";
    static constexpr const char* kClassName = "UIActiveDegreeLayer";
    static constexpr int kChests = 5;
    static constexpr int kTouchPriority = 2;

    UIActiveDegreeLayer();
    ~UIActiveDegreeLayer() override;
    static UIActiveDegreeLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // The points of activity item 1 to 15 (0 for any other), and the total of the items done (-1).
    static int pointsOf(int item);
    static int totalOf(const Active& record);

    void setInfo(Active* record);
    void setActiveTotalPoint(const Active* record);
    // Selects chest index with its button: the marker moves to it, its reward text shows, its button is
    // disabled and the one selected before enabled again.
    void setButton(int index, engine::ControlButton* button);
    void setFlagSpritePosition();
    void setContentLabel();
    void getRewardSuccessCallback();

    void onClosedBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onLookBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAccpetBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onABtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onCBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onDBtnClicked(engine::Ref* sender, engine::ControlEvent event);
    void onEBtnClicked(engine::Ref* sender, engine::ControlEvent event);

    int getTotalPoint() const { return m_total; }
    // The selected chest, or -1 when none is.
    int getSelectedIndex() const { return m_selectedButton ? m_selected : -1; }
    engine::ControlButton* getChestButton(int index) const;
    engine::Sprite* getClaimedMark(int index) const;
    engine::ControlButton* getAcceptButton() const { return m_accept.get(); }
    engine::LabelTTF* getContentLabel() const { return m_content.get(); }
    engine::Sprite* getFlagSprite() const { return m_flag.get(); }

private:
    void select(int index);

    int m_selected = 0;
    engine::ControlButton* m_selectedButton = nullptr;  // one of the chest buttons, or null
    std::array<engine::RefPtr<engine::ControlButton>, kChests> m_chests;
    engine::RefPtr<engine::ControlButton> m_accept;
    engine::RefPtr<engine::LabelTTF> m_content;
    engine::RefPtr<engine::Sprite> m_flag;
    std::array<engine::RefPtr<engine::Sprite>, kChests> m_claimed;
    std::array<engine::Point, kChests> m_markerPositions{};
    engine::RefPtr<Active> m_record;
    int m_total = 0;
};

class UIActiveDegreeLayerLoader
    : public engine::ClassLoader<UIActiveDegreeLayerLoader, UIActiveDegreeLayer, engine::LayerLoader> {};
