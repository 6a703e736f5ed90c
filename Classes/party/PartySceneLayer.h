// The live party room: the layer of the party scene that talks to the party server.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Dictionary;
class Scene;
}

class PartySceneLayer : public engine::Layer {
public:
    static constexpr int kShownSeconds = 15;
    static constexpr const char* kColor = "0xFFDF00s";

    static PartySceneLayer* create();
    // The party-room scene for that party server, holding one room layer that keeps the three values.
    // Connecting to the server and showing the room wait for the party room itself.
    static engine::Scene* getPartyScene(const std::string& address, int port, int partyId);

    const std::string& getAddress() const { return m_address; }
    int getPort() const { return m_port; }
    int getPartyId() const { return m_partyId; }

    // A song dedication of the room: shown as a system notice for 15 seconds, in gold.
    virtual void setPartyDianGeGDT(engine::Dictionary* message);

private:
    std::string m_address;
    int m_port = 0;
    int m_partyId = 0;
};
