// What the older ranking window offers its rows in place of its header: the entry a tapped row chose.
#pragma once

class Rank;

class RankingChooser {
public:
    virtual ~RankingChooser() = default;
    virtual void chooseRank(Rank* entry) = 0;
    // The ranking window on screen, or null.
    static RankingChooser*& current() {
        static RankingChooser* window = nullptr;
        return window;
    }
};
