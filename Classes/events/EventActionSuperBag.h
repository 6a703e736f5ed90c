// The super reward bag page of the older event window: a bag of rewards and a star card, bought for gold.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "events/EventPage.h"

namespace engine {
class ControlButton;
}

// Read from "evt_ContentSuperRewardBag.ccbi" (layout class "EventContentSuperRewardBagLayer"); its record
// is a SuperGiftInfo. Slots 1 to 4 of "lay_Reward" show the reward lines (a slot without a line is
// hidden); the buy question posts kBuyPost on OK.
class EventActionSuperBag : public EventPage {
public:
    static constexpr const char* kLayoutFile = "evt_ContentSuperRewardBag.ccbi";
    static constexpr const char* kClassName = "EventContentSuperRewardBagLayer";
    static constexpr const char* kBuyPost = "event_superbag_buy_callback";
    static constexpr float kCardScale = 0.8f;

    EventActionSuperBag();
    ~EventActionSuperBag() override;
    static EventActionSuperBag* create();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    void on_btn_Buy(engine::Ref* sender, engine::ControlEvent event);
    // The buy question was answered OK.
    void on_btn_Buy_CallBack();
    // Applies the record's buy state and received flag again.
    void eventUpdate();

    engine::Layer* getTitleArea() const { return m_titleArea.get(); }
    engine::Layer* getRewardArea() const { return m_rewardArea.get(); }
    engine::Layer* getHasGet() const { return m_hasGet.get(); }
    engine::LabelTTF* getFirstSendTitle() const { return m_firstSend.get(); }
    engine::Layer* getCardPlace() const { return m_place.get(); }
    engine::ControlButton* getBuyButton() const { return m_buy.get(); }
    engine::LabelTTF* getPriceLabel() const { return m_price.get(); }

protected:
    void initInfo() override;
    MemberBindings& bindings(MemberBindings& table) override;

private:
    engine::RefPtr<engine::Layer> m_titleArea;
    engine::RefPtr<engine::Layer> m_rewardArea;
    engine::RefPtr<engine::LabelTTF> m_price;
    engine::RefPtr<engine::Layer> m_place;
    engine::RefPtr<engine::ControlButton> m_buy;
    engine::RefPtr<engine::Layer> m_hasGet;
    engine::RefPtr<engine::LabelTTF> m_firstSend;
};

class EventActionSuperBagLoader
    : public engine::ClassLoader<EventActionSuperBagLoader, EventActionSuperBag, engine::LayerLoader> {};
