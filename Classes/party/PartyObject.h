// Base of the payloads sent to the party server.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class PartyObject : public engine::Ref {
public:
    ~PartyObject() override = default;
    // The payload as an autoreleased dictionary; empty here.
    virtual engine::Dictionary* commitData();
};
