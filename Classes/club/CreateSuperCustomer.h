// What the club's crowd implements so that the player logic can bring a star guest in.
#pragma once

namespace engine {
class String;
}

class CreateSuperCustomer {
public:
    virtual ~CreateSuperCustomer() = default;
    // Brings the star guest of that code ("Ex_NPC_1" to "Ex_NPC_5") and level into the club.
    virtual void createSuper(engine::String* code, int level) = 0;
};
