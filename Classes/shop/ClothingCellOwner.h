// What a wardrobe cell tells the wardrobe that holds it, so the cell need not know the wardrobe's class.
#pragma once

class CellClothing;

class ClothingCellOwner {
public:
    virtual ~ClothingCellOwner() = default;
    // The cell of the worn outfit, as the grid is filled.
    virtual void wornCellFilled(CellClothing* cell) = 0;
    // A tap chose the cell (one not chosen yet): the picture, the marks and the buttons follow it.
    virtual void cellTapped(CellClothing* cell) = 0;
};
