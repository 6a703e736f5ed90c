// What the party HUD's windows ask of the room and of the HUD, handed over by the HUD that opens them.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// The HUD fills these from the live room (`PartySceneLayer::getLayer()`) and from itself, so that the
// windows it opens never include the room or the HUD that hold them. An empty call does nothing.
struct PartyRoomCalls {
    std::function<void(int uid, const std::string& text)> sendChat;  // the room's sendChatMessage; -1 everyone
    std::function<void(engine::Dictionary* invite)> sendInvite;      // the room's sendInvite (304)
    std::function<void()> chatRead;                                  // the room's resetNewChatCount
    std::function<void()> closed;                                    // the HUD's setChatStatus(false)
    std::function<engine::Array*()> members;                         // the room's PartyPlayerObject array
};
