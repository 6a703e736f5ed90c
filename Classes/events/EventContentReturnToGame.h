// The return-to-game page of the older event window: the welcome-back reward, four items and one claim.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine

// Read from "evt_ContentReturnToGame.ccbi" (layout class "EventContentReturnToGameLayer"); its record is an
// OldPlayerReturn. Items "img_Item1" to "img_Item4" (picture tag 1, name tag 2, count tag 3) show the
// reward lines; an item without a line is hidden.
class EventContentReturnToGame : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentReturnToGame.ccbi";
    static constexpr const char* kClassName = "EventContentReturnToGameLayer";
    static constexpr int kItems = 4;

    static EventContentReturnToGame* create();
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void initView(EventTitle* title);
    void on_btn_GetReward(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getItem(int i) const { return i >= 1 && i <= kItems ? m_items[i - 1].get() : nullptr; }
    engine::ControlButton* getRewardButton() const { return m_getReward.get(); }

protected:
    void initInfo() override { initView(m_title); }
    MemberBindings& bindings(MemberBindings& table) override;

private:
    engine::RefPtr<engine::Sprite> m_items[kItems];
    engine::RefPtr<engine::ControlButton> m_getReward;
    int m_id = 0;
};

class EventContentReturnToGameLoader
    : public engine::ClassLoader<EventContentReturnToGameLoader, EventContentReturnToGame, engine::LayerLoader> {};
