// What a main screen implements so that the player logic can tell it that the player's resources changed.
#pragma once

class PlayerResoureChange {
public:
    virtual ~PlayerResoureChange() = default;
    // After a resource change was applied, when the player is in the own club and not in a party.
    virtual void playerResoureChangeCallBack() = 0;
};
