// What the older party hub implements to receive the party server's messages from PartyTransaction, on the main thread.
#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class Bar;

// The values connectState is given.
enum PartyConnectState {
    kLegacyPartyConnected = 0,       // connected, and the receive thread runs
    kLegacyPartyLost = -1,           // the connection ended after it was made (reported once)
    kLegacyPartyGone = -2,           // never reported by the client
    kLegacyPartyConnectFailed = -3,  // the connection could not be made (reported once)
};

// Thirty operations in this order; the payload ("p") of the message is what most of them are given.
class PartyTransactionDelegate {
public:
    virtual void RecvMessage(const std::string& text) = 0;                        // never called
    virtual void connectState(int state) = 0;                                     // PartyConnectState
    virtual void recvJoinMessage(Bar* bar, engine::Array* players) = 0;           // 103
    virtual void recvMoveMessage(engine::Dictionary* message) = 0;                // 151, "op" 11
    virtual void recvAddOtherRole(engine::Dictionary* message) = 0;               // 105
    virtual void recvRemoveOtherRole(int uid) = 0;                                // 106
    virtual void recvChairCount(engine::Dictionary* message) = 0;                 // 151, "op" 12
    virtual void recvParyInfo(engine::Dictionary* message) = 0;                   // 108
    virtual void recvPartyDrinks(engine::Array* drinks) = 0;                      // never called
    virtual void recvPartyItem(engine::Array* items) = 0;                         // 113 ("res")
    virtual void recvPartyInviteDance(int uid) = 0;                               // 156
    virtual void recvPartyDance(engine::Dictionary* message) = 0;                 // 158
    virtual void recvPartyDancePoint(engine::Dictionary* message) = 0;            // 160
    virtual void recvPartyMessage(engine::Dictionary* message) = 0;               // 152, 199
    virtual void recvPartyMessageAddFriends(int uid) = 0;                         // 161
    virtual void recvPartyMessageToFriends(engine::Dictionary* message) = 0;      // 162
    virtual void recvPartyEffect(engine::Dictionary* message) = 0;                // 198
    virtual void recvPartyMessageYaoqingDoujiu(engine::Dictionary* message) = 0;  // 157
    virtual void recvPartyOpenDoujiuMain(engine::Dictionary* message) = 0;        // 159
    virtual void recvPartyInitDice(engine::Dictionary* message) = 0;              // 202, "op" 1
    virtual void recvPartyDoujiuOver(engine::Dictionary* message) = 0;            // 202, "op" 3 or 4
    virtual void recvPartyDoujiuSendMessage(engine::Dictionary* message) = 0;     // 202, "op" 2
    virtual void recvPartyDianGeGDT(engine::Dictionary* message) = 0;             // 196
    virtual void recvPartyDianGe(engine::Dictionary* message) = 0;                // 200, 999
    virtual void recvPartyDianGePlayerRecord() = 0;                               // never called
    virtual void recvPartyError(engine::Dictionary* reply) = 0;                   // any "ret" other than 0
    virtual void recvPartyGive(engine::Dictionary* message) = 0;                  // 170
    virtual void recvPartyHotUP(engine::Dictionary* message) = 0;                 // 177
    virtual void recvPartySpeech(engine::Dictionary* message) = 0;                // 178, the frame under "d"
    virtual void recvPartyUpdateHot(engine::Dictionary* message) = 0;             // 179

protected:
    // The client never owns its listener.
    ~PartyTransactionDelegate() = default;
};
