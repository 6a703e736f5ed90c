// The action button of a letter row: which answer it offers and the pictures of each answer.
#pragma once

#include <array>
#include <string>

class NeighborRequest;

class LetterButtonState {
public:
    static constexpr int kNone = -1;
    static constexpr int kViewMessage = 0;
    static constexpr int kReceive = 1;
    static constexpr int kGive = 2;
    static constexpr int kSendBack = 3;
    static constexpr int kAgree = 4;
    // Item kinds of a letter: 0 outfit, 1 item, 2 none.
    static constexpr int kNoItem = 2;

    // The item kind of a letter: its first item's "type" for a gift or an item request, else none
    // (also when such a letter carries no item, which leaves its button without an answer).
    static int itemKindOf(const NeighborRequest& letter);
    // The answer for a letter type, item kind and gift-returned flag; a combination no rule names
    // keeps the previous state.
    static int of(int letterType, int itemKind, int giftReturn, int previous);

    // Pictures of a state for the control states normal, highlighted and disabled; empty for an
    // unknown state. The older rows use one picture for the last two.
    static std::array<std::string, 3> olderLook(int state);
    static std::array<std::string, 3> newerLook(int state);
};
