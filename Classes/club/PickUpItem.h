// A floating sprite that shows a gain (coins, experience, an item, drink income) and flies to its figure.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// It decides and credits nothing: the server replies that caused it booked the amounts. It jumps out of a
// spot, waits for a tap (its owner hands it each touch) or 10 s, then flies to where its kind of gain is
// shown and goes; kinds 0 and 99 leave an income text on their parent. Main thread only.
class PickUpItem : public engine::Sprite {
public:
    // Kinds and where they fly (window points, taken into the parent's space):
    static constexpr int kStarCoins = 0;       // (width - 230, height - 50); "小费收入 +%d" with its amount
    static constexpr int kStarExperience = 1;  // (0, height); also items of the party rooms and bowls
    static constexpr int kStarItem = 2;        // (width / 2, 0)
    static constexpr int kDrinkIncome = 99;    // flown by its creator; "饮品收入 +%d" with 10 + r mod 20
    static constexpr int kCoinShower = 100;    // (width / 2, height)
    // Any other kind flies to the parent's (0, 0).
    static constexpr int kIncomeTextTag = 999999999;
    static constexpr const char* kStarCoinsText = "小费收入 +%d";
    static constexpr const char* kDrinkIncomeText = "饮品收入 +%d";
    static constexpr float kJumpSeconds = 1.0f;
    static constexpr float kWaitSeconds = 10.0f;
    static constexpr float kFlightSeconds = 0.3f;

    // Loads "jiupuicon.plist" and "sceneui.plist" (a sheet already cached is not read again) and makes
    // the pick-up of the frame (autoreleased); null when the frame is in neither.
    static PickUpItem* createWithItem(const std::string& frameName);

    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    // The coins a star-reward pick-up stands for, shown in its income text (none for 0).
    int getAmount() const { return m_amount; }
    void setAmount(int amount) { m_amount = amount; }

    // Placed at p, it jumps in 1 s to (p.x + dx, p.y) (dx from -80 to 80, height 60 to 120) while growing
    // from scale 0.5 to 1, waits 10 s, then collects itself.
    void actionMoveTo(const engine::Point& p);
    // The owner's touch: collects when the touch, in the parent's space, falls in the bounding box.
    void ccTouchesBegan(engine::Touch* touch, engine::Event* event);
    void ccTouchesMoved(engine::Touch*, engine::Event*) {}
    void ccTouchesEnded(engine::Touch*, engine::Event*) {}
    // Flies to the kind's target.
    void actionDone();
    // Flies to the point (the parent's space) in 0.3 s, then arrives.
    void actionOutToScene(const engine::Point& target);
    // Arrival: the income text of the kind, then the pick-up leaves its parent, ending its actions. A
    // pick-up that has no parent any more does nothing.
    void dealloc();

    // The kind's target as a window point (before it is taken into the parent's space); kinds without a
    // target give none and fly to the parent's origin.
    static bool windowTargetOf(int kind, engine::Point& target);

private:
    engine::Point toParentSpace(const engine::Point& windowPoint) const;

    int m_kind = -1;
    int m_amount = 0;
};
