// One star card as the player holds it: owned or not, level, quality rank, hire state and rest.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

class StarCardConfig;
class StarCardRankConfig;

class StarCard : public engine::Ref {
public:
    StarCard() = default;
    // A copy shares the two configuration rows; its reference count starts afresh.
    StarCard(const StarCard& other);
    StarCard& operator=(const StarCard& other);

    static constexpr int kMinLevel = 0;
    static constexpr int kMaxLevel = 5;
    static constexpr int kMinRank = 1;
    static constexpr int kMaxRank = 4;

    // The star-card table's key of a card: code, level and rank as "%s_%d_%d".
    static std::string configKey(const std::string& code, int level, int rank);
    // Whether a card may stand at that level and rank (levels 0 to 5, ranks 1 to 4).
    static bool inBounds(int level, int rank);

    // The row of (code, level + 1, rank); null at the top level or when the table has no such row.
    StarCardConfig* getNextLvConfig() const;

    bool owned = false;                        // the player holds the card
    int level = 0;                             // 0 to 5
    std::string code;                          // the star's catalogue code, the card's key
    StarCardConfig* config = nullptr;          // the row of (code, level, rank); a stored row, not owned
    int hireState = 0;                         // 1 while the card works in a staff post
    int rank = 0;                              // quality 1 to 4
    std::int64_t restEnd = 0;                  // server seconds until which the star rests; 0 none
    StarCardRankConfig* rankConfig = nullptr;  // the row of the rank; null for a rank of 0 or less
};
