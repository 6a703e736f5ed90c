// The live party room: the layer of the party scene that talks to the party server.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Dictionary;
}

class PartySceneLayer : public engine::Layer {
public:
    static constexpr int kShownSeconds = 15;
    static constexpr const char* kColor = "0xFFDF00s";

    static PartySceneLayer* create();

    // A song dedication of the room: shown as a system notice for 15 seconds, in gold.
    virtual void setPartyDianGeGDT(engine::Dictionary* message);
};
