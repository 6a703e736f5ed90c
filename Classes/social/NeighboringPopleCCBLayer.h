// One nearby player's card in the nearby list: head, name and distance; its view button opens the player's card.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "fujinren.ccbi" (layout class "NeighboringPopleCCBLayer"). Keeps its player alive. Takes touches
// at priority 1 without swallowing or acting on them.
class NeighboringPopleCCBLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "fujinren.ccbi";
    static constexpr const char* kClassName = "NeighboringPopleCCBLayer";

    static NeighboringPopleCCBLayer* create();
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // Head, "%dM" in white, for a VIP a red name and the badge "vip_%d.png" on the head, and the name at
    // 0.8 of its font size.
    void setNeighor(Neighbor* neighbor);
    Neighbor* getNeighbor() const { return m_neighbor.get(); }
    // The part of the list in which the card can be seen.
    void setVRect(const engine::Rect& rect) { m_visible = rect; }
    const engine::Rect& getVRect() const { return m_visible; }
    engine::Size getNeighorCradSize() const;
    void setLevel(const std::string& text);
    void setName(const std::string& text);

    // A press inside the visible area hides the list and opens the player's information card with its
    // add-friend button; a press on a card scrolled out of view does nothing.
    void onViewInfo(engine::Ref* sender, engine::ControlEvent event);
    void onGoFriends(engine::Ref*, engine::ControlEvent) {}

    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getDistanceLabel() const { return m_distance.get(); }
    engine::Sprite* getHeadSprite() const { return m_head.get(); }
    engine::ControlButton* getViewButton() const { return m_view.get(); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::Node> m_background;     // "bgNode": its size is the card's
    engine::RefPtr<engine::ControlButton> m_view;  // "viewInfoBtn"
    engine::RefPtr<engine::LabelTTF> m_level;      // "levelLabel": keeps its layout text
    engine::RefPtr<engine::LabelTTF> m_name;       // "nameLabel"
    engine::RefPtr<Neighbor> m_neighbor;
    engine::RefPtr<engine::LabelTTF> m_distance;  // "direLabel"
    engine::RefPtr<engine::Sprite> m_head;        // "iconSprite"
    engine::Rect m_visible;
};

class NeighboringPopleCCBLayerLoader
    : public engine::ClassLoader<NeighboringPopleCCBLayerLoader, NeighboringPopleCCBLayer, engine::LayerLoader> {};
