// Start-up: the shared command observers, and what the request layer does with shared reply fields and lost sessions.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

class InitCommand : public engine::Ref, public Singleton<InitCommand> {
public:
    // The one instance, created on the first call together with MapCommand and MsgCommand; never
    // destroyed by the game.
    static InitCommand* create();
    ~InitCommand() override = default;

private:
    friend class Singleton<InitCommand>;
    InitCommand();
};
