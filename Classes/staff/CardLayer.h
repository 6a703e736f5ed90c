// One card of the older star-card strip; laid out by the older star-card window, which nothing opens.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class StarCard;

// Read from "StarCard_mCard.ccbi" (layout class "CardLayer") into the strip of StarCardMain. A tap on the
// card goes to that window unless it ends a drag of the strip. Targeted at priority 1, it claims every
// touch it is offered without swallowing it.
class CardLayer : public BaseWin {
public:
    static constexpr const char* kLayoutFile = "StarCard_mCard.ccbi";
    static constexpr const char* kClassName = "CardLayer";
    static constexpr int kTouchPriority = 1;
    static constexpr int kStarCount = 5;
    static constexpr int kFirstStarTag = 101;  // the stars in "mCard_ContentLayer", 101 to 105

    static CardLayer* create();
    bool init() override;     // enables touch
    void onEnter() override;  // the face shows the card back until a card is set
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

    // Shows the card (held for as long as the layer lives); null shows nothing new.
    void setCardInfo(StarCard* card);
    // The texture-rect width of the face: the strip's step.
    float getWidth() const;
    void onCardTouched(engine::Ref* sender, engine::ControlEvent event);

    StarCard* getCard() const { return m_card.get(); }
    engine::Sprite* getFace() const { return m_bg.get(); }
    engine::Layer* getStarsLayer() const { return m_content.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getValueLabel() const { return m_num.get(); }

private:
    engine::RefPtr<StarCard> m_card;
    engine::RefPtr<engine::Sprite> m_bg;      // "mCard_Bg"
    engine::RefPtr<engine::Layer> m_content;  // "mCard_ContentLayer"
    engine::RefPtr<engine::Sprite> m_icon;    // "mCard_Icon"
    engine::RefPtr<engine::LabelTTF> m_name;  // "mCard_Name"
    engine::RefPtr<engine::LabelTTF> m_num;   // "mCard_Num"
};

class CardLayerLoader : public engine::ClassLoader<CardLayerLoader, CardLayer, engine::LayerLoader> {};
