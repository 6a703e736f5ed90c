// One figure of the drive-away-hooligans game: a hooligan or a waiter popping out of a hiding place.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Sprite.h"

// Made from the layout's sprite of its hiding place, whose number it takes as its tag. It rises, stays,
// goes back and frees its place; a hit keeps it up one second longer. Main thread only.
class DefendSprite : public engine::Sprite {
public:
    // States.
    static constexpr int kUp = 0;
    static constexpr int kGoingBack = 1;
    static constexpr int kHidden = 2;
    static constexpr int kHit = 3;
    // Kinds.
    static constexpr int kWaiter = 0;
    static constexpr int kHooligan = 1;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kHitStaySeconds = 1.0f;
    static constexpr float kVibrateDelay = 0.6f;
    static constexpr const char* kFirstFrame = "img_Defend_Waiter_4.png";

    // A figure standing where the layout sprite stands (autoreleased), or null without the game's sheet.
    static DefendSprite* createWithSprite(engine::Sprite* layoutSprite);
    // Kind waiter, hidden, no picture.
    bool init() override;
    bool initwithSprite(engine::Sprite* layoutSprite);

    // A random picture of the kind: "img_Defend_Bad_%d.png" (1-2) or "img_Defend_Waiter_%d.png" (1-5).
    void setType(int kind);
    int getType() const { return m_kind; }
    // Rises, stays 1 - seconds / 100 s and goes back; its place is taken meanwhile.
    void startAction(int seconds);
    void backAction();
    // Back down: the place is free again.
    void actionOver(engine::Node* node);
    void resetAction();
    // Counts only while up: stops, shows the bottle and goes back after a second.
    bool beAttack();
    void beAttackEffect();
    void vibrate(float dt = 0);

    int getState() const { return m_state; }
    int getPicture() const { return m_picture; }
    const engine::Point& getHomePosition() const { return m_home; }

private:
    // The rise of the place in points (places 1 to 4 and 6), 0 for the rotating places 5 and 7.
    static float riseOf(int place);

    int m_state = kHidden;
    engine::Point m_homeAnchor;
    engine::Point m_home;
    int m_kind = kWaiter;
    int m_picture = 0;
};
