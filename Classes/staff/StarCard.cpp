// The star-card record: its copies, its configuration key, its bounds and its next level's row.
#include "staff/StarCard.h"

#include "data/ConfigLogic.h"

// Copies a card, builds its table key and finds the row one level up. Copying goes through the
// assignment operator, which lists the fields one by one and leaves the Ref base alone, so a new
// field must be added there too.
StarCard::StarCard(const StarCard& other) : engine::Ref() { *this = other; }

StarCard& StarCard::operator=(const StarCard& other) {
    if (this == &other) return *this;
    owned = other.owned;
    level = other.level;
    code = other.code;
    config = other.config;
    hireState = other.hireState;
    rank = other.rank;
    restEnd = other.restEnd;
    rankConfig = other.rankConfig;
    return *this;
}

std::string StarCard::configKey(const std::string& code, int level, int rank) {
    return code + "_" + std::to_string(level) + "_" + std::to_string(rank);
}

bool StarCard::inBounds(int level, int rank) {
    return level >= kMinLevel && level <= kMaxLevel && rank >= kMinRank && rank <= kMaxRank;
}

StarCardConfig* StarCard::getNextLvConfig() const {
    // At level 5 the next would be 6, so null comes back without a lookup.
    if (!inBounds(level + 1, rank)) return nullptr;
    return ConfigLogic::create()->getStarCardConfigByCode(configKey(code, level + 1, rank));
}
