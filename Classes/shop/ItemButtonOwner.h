// What the owner of a column of category buttons offers them: the chosen button and the goods of a category.
#pragma once

class UIItemButtonNode;

// Implemented by the mall's goods pages (UIItemRootLayer) and the decoration buy bar (UIFitmentBuyLayer).
class ItemButtonOwner {
public:
    virtual ~ItemButtonOwner() = default;
    virtual void setCurrentItemButtonNode(UIItemButtonNode* node) = 0;
    virtual UIItemButtonNode* getCurrentItemButtonNode() const = 0;
    // Shows the goods of the category (its button index).
    virtual void createItemCell(int category) = 0;
};
