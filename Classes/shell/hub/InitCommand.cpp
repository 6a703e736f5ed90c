// Start-up creation of the command observers.
#include "shell/hub/InitCommand.h"

#include "club/MapCommand.h"
#include "shell/hub/MsgCommand.h"

namespace {

InitCommand* g_instance = nullptr;

}  // namespace

InitCommand* InitCommand::create() {
    if (!g_instance) g_instance = new InitCommand();
    return g_instance;
}

void InitCommand::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

InitCommand::InitCommand() {
    MapCommand::create();
    MsgCommand::create();
}
