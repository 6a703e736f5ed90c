// What a depot or backpack window implements so that the item and player logic can tell it the items changed.
#pragma once

class RefreshItem {
public:
    virtual ~RefreshItem() = default;
    virtual void replaceItemCallBack() = 0;
};
