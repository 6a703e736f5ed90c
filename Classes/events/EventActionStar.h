// The star gift page of the older event window: two star cards, one reward and its claim.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

class StarCard;

// Read from "evt_ContentComeFromStarWithYou.ccbi" (layout class "EventContentComeFromStarWithYouLayer");
// its record is a StarGiftInfo. A card the record lacks leaves its place empty, a missing reward line
// hides the reward row.
class EventActionStar : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentComeFromStarWithYou.ccbi";
    static constexpr const char* kClassName = "EventContentComeFromStarWithYouLayer";
    static constexpr float kCardScale = 0.64f;

    static EventActionStar* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void on_btn_GetReward(engine::Ref* sender, engine::ControlEvent event);

    engine::Layer* getTitleArea() const { return m_titleArea.get(); }
    engine::Layer* getRewardArea() const { return m_rewardArea.get(); }
    engine::Layer* getCardPlace(int i) const { return i == 1 ? m_place1.get() : m_place2.get(); }
    engine::Sprite* getStateMark(int i) const { return i == 1 ? m_state1.get() : m_state2.get(); }
    engine::LabelTTF* getItemName() const { return m_itemName.get(); }
    engine::LabelTTF* getItemCount() const { return m_itemCount.get(); }
    engine::ControlButton* getRewardButton() const { return m_getReward.get(); }

protected:
    void initInfo() override;
    MemberBindings& bindings(MemberBindings& table) override;

private:
    engine::RefPtr<engine::Layer> m_titleArea;
    engine::RefPtr<engine::Layer> m_rewardArea;
    engine::RefPtr<engine::Layer> m_place1;
    engine::RefPtr<engine::Layer> m_place2;
    engine::RefPtr<engine::Sprite> m_state1;
    engine::RefPtr<engine::Sprite> m_state2;
    engine::RefPtr<engine::Sprite> m_itemIcon;
    engine::RefPtr<engine::LabelTTF> m_itemName;
    engine::RefPtr<engine::LabelTTF> m_itemCount;
    engine::RefPtr<engine::ControlButton> m_getReward;
    int m_id = 0;
};

class EventActionStarLoader : public engine::ClassLoader<EventActionStarLoader, EventActionStar, engine::LayerLoader> {
};
