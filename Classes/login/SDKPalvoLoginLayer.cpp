// The Palvo channel platform's login scene (channels 3 and 7).
#include "login/SDKPalvoLoginLayer.h"

#include "engine/scene/Scene.h"
#include "login/ServiceSDK.h"
#include "net/ReplyValues.h"

// Starts the channel platform when its scene opens and turns a reported session into a game login.
// The session comes either from the ids stored in ServiceSDK or from a posted dictionary, and both
// ways end in loginWith.
SDKPalvoLoginLayer* SDKPalvoLoginLayer::create() { return engine::createAutoreleased<SDKPalvoLoginLayer>(); }

engine::Scene* SDKPalvoLoginLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // Without a layer the scene is returned empty, not null.
    if (SDKPalvoLoginLayer* layer = create()) scene->addChild(layer);
    return scene;
}

bool SDKPalvoLoginLayer::init() {
    if (!engine::Layer::init()) return false;
    addBackgroundAndStatus();

    ServiceSDK::ServiceInit();
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
}

void SDKPalvoLoginLayer::returnSid_Uin() { loginWith(ServiceSDK::sid, ServiceSDK::uin); }

void SDKPalvoLoginLayer::loginWithSessionObject(engine::Ref* object) {
    auto* session = dynamic_cast<engine::Dictionary*>(object);
    if (!session) return;
    loginWith(ReplyValues::text(session, "sid"), ReplyValues::text(session, "uin"));
}
