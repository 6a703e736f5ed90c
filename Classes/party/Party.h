// A party room as the game server lists it.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class Party : public engine::Ref {
public:
    // A record with every number 0, every text empty and system true: the creation windows fill it.
    Party() = default;

    // A new record from a dictionary of texts; the caller owns its one reference (not autoreleased).
    static Party* create(const engine::Dictionary* dict);

    // The parameters of the create request: "ds", "name", "theme", "style", "max", "password", "city".
    // A new dictionary the caller owns.
    engine::Dictionary* toSaveJson() const;

    int objID = 0;              // "objID": the party number used to join
    std::string name;           // "name"
    int createTime = 0;         // "createTime": server seconds
    std::string password;       // "password": empty for an open party
    std::string city;           // "city"
    int theme = 0;              // "theme"
    int style = 0;              // "style"
    std::string playerName;     // "playerName": the host's nickname
    int durationBySeconds = 0;  // "durationBySeconds"
    int objIDByPlayer = 0;      // "objIDByPlayer": the host's player id
    int maxPlayerNumber = 0;    // "maxPlayerNumber"
    int curNum = 0;             // "curNum": guests in the room now
    std::string serverIP;       // "serverIP"
    int serverPort = 0;         // "serverPort"
    int col = 0;                // "col": the host's club map
    int row = 0;                // "row"
    int sceneLevel = 0;         // "sceneLevel"
    int isFree = 0;             // "isFree": 1 needs no password
    bool system = true;         // "system", read as a boolean text
    int lhj = 0;                // "lhj": non-zero has a slot machine
    int dcj = 0;                // "dcj": non-zero has a song desk
    std::string drinks;         // "drinks" as display lines: "1、<name>(<level>星)", joined by "\n"
    std::string icon;           // "icon": the host's head picture
    int vip = 0;                // "vip": the host's VIP level
};
