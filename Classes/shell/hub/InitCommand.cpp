// Start-up creation of the command observers.
#include "shell/hub/InitCommand.h"

#include "club/MapCommand.h"
#include "shell/hub/MsgCommand.h"

InitCommand* InitCommand::create() { return instance(); }

InitCommand::InitCommand() {
    MapCommand::create();
    MsgCommand::create();
}
