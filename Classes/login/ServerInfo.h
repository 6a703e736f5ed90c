// One game server of a server list.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class ServerInfo : public engine::Ref {
public:
    ServerInfo() = default;

    // An autoreleased empty entry.
    static ServerInfo* create();
    // An autoreleased entry from a server-list element: "name", "id", "serverHost".
    static ServerInfo* create(const engine::Dictionary* entry);

    std::string name;
    int id = 0;
    std::string serverHost;  // the server's address as the gate sends it
};
