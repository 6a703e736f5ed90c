// What a friend cell of the outfit ask-friends window tells the window it lies in.
#pragma once

class CellNeedFromFriend;

class NeedFromFriendChooser {
public:
    virtual ~NeedFromFriendChooser() = default;
    // The cell was chosen: the window's earlier choice is let go and this one taken.
    virtual void friendCellChosen(CellNeedFromFriend* cell) = 0;
};
