// What a decorating session has booked but not yet sent: coins, gold and luxury, shared by both bars.
#pragma once

namespace engine {
class LabelTTF;
}

class DecorationBooking {
public:
    virtual ~DecorationBooking() = default;

    // Book a pending change (positive or negative) of coins, gold or luxury. Gold changes of a VIP
    // player are 80 % of the amount, truncated toward zero, refunds included.
    virtual void setTempMoney(int amount) = 0;
    virtual void setTempGold(int amount) = 0;
    virtual void setTempCostlyDegree(int amount) = 0;

    int pendingCoins = 0;
    int pendingGold = 0;
    int pendingLuxury = 0;
    int availableCoins = 0;  // own coins at opening plus the pending coins
    int availableGold = 0;   // own gold at opening plus the pending gold

    bool anyPending() const { return pendingCoins != 0 || pendingGold != 0 || pendingLuxury != 0; }

protected:
    // Each books a change (positive or negative) and shows the new pending total on the label. Gold changes
    // of a VIP player are 80 % of the amount, truncated toward zero, refunds included.
    void bookCoins(int amount, engine::LabelTTF* label);
    void bookGold(int amount, engine::LabelTTF* label);
    void bookLuxury(int amount, engine::LabelTTF* label);
    // The decorating session's sheets and pictures, dropped from the caches as a bar goes.
    static void releaseDecorationPictures();
    // A pending total: "+n" green above 0, "-n" red below, "0" green.
    static void showChange(engine::LabelTTF* label, int total);
};
