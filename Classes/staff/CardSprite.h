// The older draw's two-faced card with an orbit-camera turn; laid out by the older draw, off the live road.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

namespace engine {
class FiniteTimeAction;
}

class ShowItem;

// A turn lasts d: the side going away orbits out in d/2 and hides, the side coming up waits d/2, shows
// and orbits in. On the scene it takes touches at priority 0, swallowing those on its front face's
// rectangle; a tap ending there toggles its chosen flag and picks it in the draw window it lies in.
class CardSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static constexpr int kFrontTag = 1;
    static constexpr int kBackTag = 2;
    static constexpr int kTouchPriority = 0;

    // Null when a face's frame is not in the sprite-frame cache.
    static CardSprite* create(const std::string& front, const std::string& back, float duration);
    virtual bool init(const std::string& front, const std::string& back, float duration);
    using engine::Sprite::init;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Face up: the front comes up, the back goes away.
    void openCard();
    // Face down.
    void closeCard();
    // A turn has ended.
    void flipOver();
    // Dresses the front face: the picture, then the frame, front and labels of an item or a star card.
    void setCardInfo(ShowItem* item);
    // The front face's content size.
    engine::Size getSize() const;
    bool getFliping() const { return m_turning; }
    bool isChosen() const { return m_chosen; }
    // Builds the card again with that frame on both faces.
    void initCard(const std::string& frame);
    // The touch lies in the front face's rectangle centred on the card.
    bool containTouchPoint(engine::Touch* touch) const;

    engine::Sprite* getFront() const;
    engine::Sprite* getBack() const;
    ShowItem* getItem() const { return m_item.get(); }

private:
    bool build(const std::string& front, const std::string& back);
    // Runs a copy of the half-turn on the side with the end of the turn after it.
    void turn(engine::Node* side, engine::FiniteTimeAction* halfTurn);

    bool m_chosen = false;
    bool m_turning = false;
    float m_duration = 0;
    engine::RefPtr<engine::FiniteTimeAction> m_open;   // the side coming up
    engine::RefPtr<engine::FiniteTimeAction> m_close;  // the side going away
    engine::RefPtr<ShowItem> m_item;                   // held: the draw result may go first
};
