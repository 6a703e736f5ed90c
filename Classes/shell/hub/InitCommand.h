// Start-up: the shared command observers, and what the request layer does with shared reply fields and lost sessions.
#pragma once

#include "engine/core/Ref.h"

class InitCommand : public engine::Ref {
public:
    // The one instance, created on the first call together with MapCommand and MsgCommand; never
    // destroyed by the game.
    static InitCommand* create();
    // Forgets the instance (tests): the next create() creates the observers again where they are gone.
    static void destroyInstance();
    ~InitCommand() override = default;

private:
    InitCommand();
};
