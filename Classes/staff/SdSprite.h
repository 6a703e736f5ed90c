// The older card picture built in code (frames, portrait, name, luxury, stars); built beside the live road, unused.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {
class LabelTTF;
}

class StarCard;

// Every part hangs from the background (the card's back frame, tags 1 to 5 its stars). A card that is
// not owned shows no stars, a grey frame and a black portrait. Frames missing from the cache leave
// their part blank.
class SdSprite : public engine::Sprite {
public:
    static constexpr int kStarCount = 5;

    // Null for a null card.
    static SdSprite* create(StarCard* card);
    bool createCard(StarCard* card);
    // Shows another card (or the same card changed) on the existing parts.
    void InitWithStarCard(StarCard* card);
    // Lights the next dark star, up to five.
    void UpdataStar();

    StarCard* getStarCardData() const { return m_card.get(); }
    engine::Sprite* getCardBg() const { return m_background.get(); }
    engine::Sprite* getPortrait() const { return m_portrait.get(); }
    engine::Sprite* getFrontFrame() const { return m_front.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getLuxuryLabel() const { return m_luxury.get(); }
    engine::Sprite* getStar(int i) const;
    int getLitStars() const { return m_lit; }

private:
    // The level the stars show: the configuration row's.
    static int starLevel(const StarCard* card);
    void tint(bool owned);

    engine::RefPtr<StarCard> m_card;
    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<engine::Sprite> m_portrait;
    engine::RefPtr<engine::Sprite> m_front;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::LabelTTF> m_luxury;
    int m_lit = 0;
};
