// What the older party hub offers the windows it holds, so they reach it without including the hub.
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
}  // namespace engine

class LegacyPartyHub {
public:
    // The live hub, or null; the hub sets and clears it.
    static LegacyPartyHub* current() { return s_current; }
    static void setCurrent(LegacyPartyHub* hub) { s_current = hub; }

    virtual engine::Array* getPlayersAry() const = 0;
    virtual void sendMessage(const std::string& text, int uid) = 0;
    virtual void sendSpeech() = 0;
    virtual bool goHome() = 0;
    virtual bool goOther() = 0;
    virtual void closeGiveUI() = 0;
    virtual int getPartyId() const = 0;
    // The room's pool value, shown by the slot machine.
    virtual int getPool() const { return 0; }
    // 301 with the bet.
    virtual void sendLottery(engine::Dictionary*) {}
    // The dice game's messages: 157 (challenge), 202 (deal, bid, open) and 203 (leave, closing the window).
    virtual void sendFaQiDoujiu(engine::Dictionary*) {}
    virtual void sendInitDice(engine::Dictionary*) {}
    virtual void sendSendDice(engine::Dictionary*) {}
    virtual void sendOverDice(engine::Dictionary*) {}
    virtual void sendCloseDoujiu(engine::Dictionary*) {}

    // What the guest menu, the treat, gift, invite and song windows ask of the hub; empty by default.
    virtual engine::Node* getUILayer() const { return nullptr; }
    virtual void sendInviteDance(engine::Dictionary*) {}
    virtual void sendAddFriends(engine::Dictionary*) {}
    virtual void sendOutToParyt(engine::Dictionary*) {}
    virtual void sendInviteFriends(engine::Array*) {}
    virtual void sendMusicToSevrice(engine::Dictionary*) {}
    virtual void onGive(int /*uid*/, int /*giftCode*/) {}
    virtual void closeDrinkUI() {}
    virtual bool isDrinkUIOpen() const { return false; }
    virtual bool isGiveUIOpen() const { return false; }
    virtual void setDrinkUIOpen(bool) {}
    virtual void setGiveUIOpen(bool) {}

protected:
    ~LegacyPartyHub() = default;

private:
    static inline LegacyPartyHub* s_current = nullptr;
};
