// The star-card record's copies and its configuration key.
#include "staff/StarCard.h"

#include <cstdio>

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
