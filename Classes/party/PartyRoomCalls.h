// What the party HUD asks of the room, and its windows of the room and of the HUD, handed over by who holds them.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// The room fills these for its HUD, and the HUD hands them on to the windows it opens with `closed` set to
// itself, so that no window includes the room or the HUD that hold it. An empty call does nothing.
struct PartyRoomCalls {
    std::function<void(int uid, const std::string& text)> sendChat;  // the room's sendChatMessage; -1 everyone
    std::function<void(engine::Dictionary* invite)> sendInvite;      // the room's sendInvite (304)
    std::function<void()> chatRead;                                  // the room's resetNewChatCount
    std::function<void()> closed;                                    // the HUD's setChatStatus(false)
    std::function<engine::Array*()> members;                         // the room's PartyPlayerObject array
    std::function<void(float seconds, int uid)> sendVoice;           // the room's sendVoiceChat; -1 everyone
    std::function<void()> leave;                                     // the room's sendExitParty
    std::function<int()> newChatCount;                               // the room's getNewChatCount
};
