// The decorate-mode bar as the furniture, the coverings and the decoration shop and depot see it.
#pragma once

#include "club/DecorationBooking.h"
#include "engine/core/Geometry.h"

class ItemObject;
class RootWin;

// Implemented by the decorate-mode bar (FitmentRootWin), which the hub keeps as Global::decorationDesk while
// it lives: what is booked and where the shop was left, so that the pieces and windows of a decoration
// reach the bar without its header.
class DecorationDesk : public virtual DecorationBooking {
public:
    // Tags of the shop's and the depot's frames on the bar.
    static constexpr int kBuyFrameTag = 123;
    static constexpr int kStorageFrameTag = 456;
    // The shop's or the depot's frame on the bar, by its tag; null when it is not open.
    virtual RootWin* frameTagged(int tag) const = 0;

    // The action menu (rotate, store, sell) of the item at the point; one menu at a time.
    virtual void createItemMenu(const engine::Point& point, ItemObject* item) = 0;
    virtual void removeItemMenu() = 0;
    // The open menu offers no sale (the treasure bowl).
    virtual void sellBtnDisable() = 0;
    // The item whose menu is open, or null.
    virtual ItemObject* getMenuItem() const = 0;

    // Where the decoration shop was left: its category, its list's offset (unless it starts at the top),
    // the older shop's mark and the shop's position.
    int shopCategory = 0;
    engine::Point listScrollOffset;
    bool scrollListToTop = true;
    bool secondShop = false;
    engine::Point shopPosition;
};
