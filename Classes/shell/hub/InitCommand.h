// Creates the shared command observers once at start-up: the map commands, then the shared commands.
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
