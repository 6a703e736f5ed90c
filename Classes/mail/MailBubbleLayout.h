// Where a conversation row's layout keeps a message bubble's parts, and how both mailboxes fill one.
#pragma once

#include <array>

class Neighbor;
class RowLook;

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

struct MailBubbleLayout {
    static constexpr int kInBubble = -1;

    // A label of the bubble, or of the bubble's child tagged holderTag, and the message key it shows.
    struct Text {
        int holderTag;
        int tag;
        const char* key;  // null: no label
    };

    const char* ownName;    // the player's own bubble
    const char* otherName;  // the friend's
    int headTag;            // the writer's head picture in each bubble
    std::array<Text, 2> texts;
    bool friendHeadScaled;  // the friend's head is fitted to the picture's scale

    // A message {"sendID", ...}: the layout's look comes back, then the writer's bubble shows the message
    // and the other hides.
    void show(RowLook& look, engine::Node* own, engine::Node* other, const engine::Dictionary* message,
              const Neighbor* person) const;
};
