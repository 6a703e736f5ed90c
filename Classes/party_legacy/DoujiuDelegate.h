// What the dice game's cup, bid picker and result window ask of the dice window that holds them.
#pragma once

class DoujiuDelegate {
public:
    // The cup's "open" timeline ended: the bid picker opens.
    virtual void openJiaoPai() = 0;
    // A bid was sent: the speech bubble empties.
    virtual void clearTalk() = 0;
    // Play again: the same opponent is challenged anew.
    virtual void onRest() = 0;

protected:
    ~DoujiuDelegate() = default;
};
