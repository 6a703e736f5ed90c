// What the newer ranking window offers its bars in place of its header: the row a tapped bar chose.
#pragma once

class RankingBarHolder {
public:
    virtual ~RankingBarHolder() = default;
    // The bar's 1-based row number.
    virtual void selectRank(int row) = 0;
};
