// The gate singleton's request and the decision on its reply.
#include "login/GateLogic.h"

#include "data/ConfigLogic.h"
#include "data/ReplyValues.h"
#include "shell/hub/Global.h"

namespace {

// The gate's decisions.
constexpr int kStop = 0;
constexpr int kResourceUpdate = 1;
constexpr int kPackageUpdate = 2;

}  // namespace

GateLogic* GateLogic::create() { return instance(); }

void GateLogic::takeGateInfo() {
    // Waits for the request layer: "check_version.mb" with "channel", "verCode", "verRes" and "serverID".
}

void GateLogic::takeGateInfoOver(const engine::Dictionary* reply) {
    // Whatever the decision, the hub takes the server the gate names.
    Global* hub = Global::instance();
    hub->gameServerUrl = ReplyValues::text(reply, "serverUrl");
    hub->serverName = ReplyValues::text(reply, "serverName");
    hub->serverId = ReplyValues::integer(reply, "serverID");
    hub->uploadUrl = ReplyValues::text(reply, "uploadUrl");
    switch (ReplyValues::integer(reply, "state")) {
        case kStop:
            // Waits for Global::showMessageBoxNotGuider with the reply's note, OK "MsgCommand_SYSTEM_ERROR".
            break;
        case kResourceUpdate:
            // Sizing the packs (download_manager::get_remote_file_size, off the main thread) and handing them
            // to the login window waits for the window's update panel, which starts their download
            // (download_manager::start_new, with the unpack step of ZipUtils::unzip as the job's owner).
            break;
        case kPackageUpdate:
            // Waits for the package hand-off ("newVersionCode", "updateAPK").
            break;
        default:
            // Opening the login window first (Global::toLogin with no gate result) waits for the hub's
            // window services; the configuration is read either way, its result not needed here.
            ConfigLogic::create()->readAllConfig();
            break;
    }
}
