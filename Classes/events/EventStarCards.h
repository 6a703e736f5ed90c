// Showing a star card of an event record in its place on an event page.
#pragma once

namespace engine {
class Layer;
class Node;
}  // namespace engine

class StarCard;

class EventStarCards {
public:
    // Reads the star-card cell into the place, centred and scaled, face up, its back button off; nothing
    // for a missing place or card. The cell, or null.
    static engine::Node* show(engine::Layer* place, StarCard* card, float scale);
    // Puts the reward area under the title area, keeping its horizontal position.
    static void placeUnderTitle(engine::Node* rewardArea, const engine::Node* titleArea);
};
