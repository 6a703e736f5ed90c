// The chosen mark of a depot cell, which its tips and sell box take off when they close.
#pragma once

class DepotCellMark {
public:
    virtual ~DepotCellMark() = default;
    virtual void setChosen(bool chosen) = 0;
};
