// One post card of the newer staff window: the card sprite's parts and the employee it shows.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "social/Neighbor.h"

namespace engine {
class ControlButton;
class Node;
class LabelTTF;
class Sprite;
}  // namespace engine

// Wraps one card sprite of the window's layout (not retained: the window holds it). The card's children
// by tag: 1 head sprite, 2 hire button, 3 time label, 4 a node shown with the filled look, 5 name label,
// 6 luxury label, 7 dismiss button.
class EmployItem : public engine::Ref {
public:
    static constexpr int kHeadTag = 1;
    static constexpr int kHireTag = 2;
    static constexpr int kTimeTag = 3;
    static constexpr int kFilledTag = 4;
    static constexpr int kNameTag = 5;
    static constexpr int kLuxuryTag = 6;
    static constexpr int kFireTag = 7;

    // A new empty card of the sprite (autoreleased).
    static EmployItem* create(engine::Sprite* card);

    engine::Sprite* getCard() const { return card; }
    engine::Node* part(int tag) const;
    engine::LabelTTF* label(int tag) const;
    engine::ControlButton* button(int tag) const;
    engine::Sprite* head() const;

    engine::Sprite* card = nullptr;  // not retained
    engine::RefPtr<Neighbor> employee;
    int friendId = -1;         // -1 for a card that took no record
    std::int64_t hireEnd = 0;  // server seconds
    bool filled = false;
    int level = 0;
    int luxury = 0;
};
