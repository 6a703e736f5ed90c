// The loading layer between the login side, the club and the party rooms; every live scene change goes through it.
#pragma once

#include <string>

#include "engine/core/Array.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LoadingByScene : public engine::Layer {
public:
    // Destinations: 0 the login scene of the channel, 1 the club, 2 a party room, 3 the guide's scripted party.
    static constexpr int kLogin = 0;
    static constexpr int kClub = 1;
    static constexpr int kParty = 2;
    static constexpr int kGuideParty = 3;
    // The scene-change window's tag on the layer.
    static constexpr int kSceneChangeTag = 11111;

    // The list of the sheets each destination needs.
    static constexpr const char* kResourceList = "LoadingResources.plist";

    // A new scene holding a loading layer for the destination.
    static engine::Scene* scene(int mode);
    // A new scene holding a loading layer for the party room on that party server.
    static engine::Scene* sceneForParty(const std::string& address, int port, int partyId);
    // A new layer for the destination mode, autoreleased.
    static LoadingByScene* create(int mode);
    // A new layer for the party room on that party server (mode 2), autoreleased.
    static LoadingByScene* createWithParyt(const std::string& address, int port, int partyId);

    void setIP(const std::string& address, int port, int partyId);
    // Takes the destination's sheet list, opens the scene-change window (all but the login) and starts
    // loading one sheet every 0.1 s; false only when the layer cannot initialise.
    bool init(int mode);

    // The timer step: one sheet per call, then the hand-over on the call after the last sheet.
    void loadingResource(float dt);
    // Builds the destination's scene and hands over to it.
    void transitionToScene();

    // Drops what the scene that was left still holds in the caches before the first sheet loads.
    void onEnter() override;

    int getMode() const { return m_mode; }
    const std::string& getAddress() const { return m_address; }
    int getPort() const { return m_port; }
    int getPartyId() const { return m_partyId; }
    // The sheets still to load, in order.
    engine::Array* getResources() const { return m_resources.get(); }

private:
    engine::Scene* loginScene() const;

    int m_mode = 0;
    std::string m_address;
    int m_port = 0;
    int m_partyId = 0;
    engine::RefPtr<engine::Array> m_resources;
};
