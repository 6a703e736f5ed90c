// The hub of the process: the session and launch values, on top of the parts that hold the windows, the players
// and each feature's shared state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "net/RequestSession.h"
#include "shell/hub/GlobalClubState.h"
#include "shell/hub/GlobalDrawing.h"
#include "shell/hub/GlobalFormat.h"
#include "shell/hub/GlobalGuideState.h"
#include "shell/hub/GlobalPartyState.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalRegistry.h"
#include "shell/hub/GlobalWindows.h"
#include "shell/hub/Singleton.h"
#include "shell/util/ItemDataManager.h"

namespace engine {
class Node;
}

// A plain class whose fields other code reads and writes in place; main thread only.
// Its helpers, the two players and the state of the club view, the party, the guide and the window registry are parts
// it derives from, so that a file includes only the part it uses and reaches it through the part's get().
class Global : public Singleton<Global>,
               public GlobalWindows,
               public GlobalDrawing,
               public GlobalFormat,
               public GlobalPlayers,
               public GlobalRegistry,
               public GlobalClubState,
               public GlobalPartyState,
               public GlobalGuideState {
public:
    Global();
    ~Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    // ---- state and session values ----

    // Asks the platform for its SDK version ("getSystemVersion"); the answer comes back as a callback.
    void getAndroidSDKVersion();
    // Kind 0: the placeholder item display record; kind 1: the placeholder furniture record (both
    // autoreleased); any other kind: null.
    engine::Dictionary* getData(int kind) const;

    // ---- settings ----

    // The four stored hint switches into the settings logic, each the negation of its stored value.
    static void loadUserInfo();

    // Run by Singleton::instance once the pointer is set: the navigator starts the router of garbage and
    // repair notifications, then the shared command observers; their handlers reach the hub through instance().
    void onInstanceReady();

    // ---- session and launch values ----
    int displayMode = 0;  // 0 high definition, 1 double-density small screen, 2 low definition
    // The request session's values, held by the request layer (a new hub starts them empty).
    int& loginValue = RequestSession::current().loginValue;                // login reply "lt"
    std::string& sessionText = RequestSession::current().sessionText;      // login reply "s"
    std::string& gameServerUrl = RequestSession::current().gameServerUrl;  // gate or version file
    std::string& uploadUrl = RequestSession::current().uploadUrl;          // gate reply
    std::string& configUrl = RequestSession::current().configUrl;          // version file
    std::string resourceVersion = "0.0.0";
    std::string photoUrl;
    std::string updateUrl;
    std::string assetUrl;
    std::string& gateUrl = RequestSession::current().gateUrl;  // built-in gate base address, ending "/gate/"
    std::string versionCheckUrl;                               // built-in version-file address
    int serverState = 0;                                       // version file's first server "state"
    int& channelId = RequestSession::current().channelId;
    int serverId = 0;
    bool startWithConfigDownload = false;
    std::string& writablePath = RequestSession::current().writablePath;
    std::int64_t serverTime = 0;             // server seconds, advanced by the heartbeat
    std::vector<std::string> resourcePacks;  // "BASE", then "HD" or "LD"
    bool highDefinition = false;
    bool soundEffectsOn = true;
    bool loginRewardsOpen = false;
    int resolutionChoice = 1;   // 1 always high definition, 2 by frame height
    bool firstInstall = false;  // the version-file road found nothing installed
    std::string serverName;
    bool awaitingFirstReply = false;
    int firstReplyValue = -1;
    int& systemVersion = RequestSession::current().systemVersion;  // the platform's SDK version, once reported
    bool broadcastOpen = false;
    int loginDays = 0;
    bool shopDiscountOn = false;
    std::string accountName;  // starts as the development account setting
    std::string accountPassword;
    ItemDataManager itemDataManager;
    // Held, so that a scene replaced under an open wait window leaves no dangling pointer here.
    engine::RefPtr<engine::Node> waitWindow;
};
