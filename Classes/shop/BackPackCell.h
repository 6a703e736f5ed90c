// What the backpack's two kinds of cell share: the item's name, count, picture and text, and selling it.
#pragma once

#include "data/ItemObj.h"
#include "engine/core/Ref.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// A cell of the backpack's grid. Main thread only.
class BackPackCell : public BaseWin {
public:
    bool init() override;
    // Targeted at priority 1: claims and swallows the touches that fall on the cell, so a cell never
    // takes the touches of the cells and buttons beside it.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Name and text of the item's code, "x%d" of the owned count, its picture.
    virtual void setIconInfo(ItemObj* item);

    ItemObj* getItem() const { return m_item.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    engine::LabelTTF* getCountLabel() const { return m_count.get(); }
    engine::LabelTTF* getTextLabel() const { return m_text.get(); }

protected:
    // Out of line: the members' kinds are complete only in the source.
    BackPackCell();
    ~BackPackCell() override;

    // The cell's four members both layouts have; a cell adds its own.
    MemberBindings cellMembers();
    // Whether a button's press counts: an item is shown and the button lies inside the grid's view.
    bool pressedInGrid(engine::Ref* sender);
    // Opens the sell box over the club for the item.
    void openSellBox();

    engine::RefPtr<ItemObj> m_item;

private:
    engine::RefPtr<engine::LabelTTF> m_name;   // "t"
    engine::RefPtr<engine::LabelTTF> m_count;  // "n"
    engine::RefPtr<engine::Sprite> m_icon;     // "i"
    engine::RefPtr<engine::LabelTTF> m_text;   // "m_pTextLabel"
};
