// What the party room implements to receive the party server's messages, on the main thread.
#pragma once

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Bar;

// Both the value connectState is given (0 connected, -3 no connection: it could not be made or it was
// lost) and the id sendMessage writes (-1 the ping, then the party message ids).
enum ePartyMessage {
    kPartyLost = -3,
    kPartyPing = -1,
    kPartyConnected = 0,
    kPartyEnterSelf = 103,
    kPartyExit = 104,
    kPartyEnterOther = 105,
    kPartyExitOther = 106,
    kPartyInfo = 108,
    kPartyDrinks = 109,
    kPartyRes = 112,
    kPartyDropItems = 113,
    kPartyMove = 151,
    kPartyChat = 152,
    kPartyBuyDrink = 155,
    kPartyAddFriend = 161,
    kPartyAddFriendRevert = 162,
    kPartyDrinkBought = 163,
    kPartyVoiceChat = 178,
    kPartyDianGe = 196,
    kPartyBowlState = 210,
    kPartyBowlOpened = 211,
    kPartyInvite = 304,
};

class PartyTranInterface {
public:
    virtual ~PartyTranInterface() = default;
    virtual void pingOver(engine::Dictionary* message) = 0;
    virtual void connectState(ePartyMessage state) = 0;
    virtual void setPartyInfo(engine::Dictionary* message) = 0;
    virtual void setPartyDrink(engine::Array* drinks, bool update) = 0;
    virtual void setPartyRes(engine::Dictionary* res) = 0;
    virtual void setPartyDianGeGDT(engine::Dictionary* message) = 0;
    virtual void enterPartyToSelfHandle(Bar* bar, engine::Array* players) = 0;
    virtual void enterPartyToOtherHandle(engine::Dictionary* guest) = 0;
    virtual void exitPartyToOtherHandle(int uid) = 0;
    virtual void moveHandle(engine::Dictionary* message) = 0;
    virtual void sitHandle(engine::Dictionary* message) = 0;
    virtual void messageHandle(engine::Dictionary* message) = 0;
    virtual void voiceChatHandle(engine::Dictionary* message) = 0;
    virtual void buyDrink(int times) = 0;
    virtual void dropPartyItemHandle(engine::Array* items) = 0;
    virtual void addFriendHandle(int uid) = 0;
    virtual void addFriendRevertHandle(engine::Dictionary* message) = 0;
};
