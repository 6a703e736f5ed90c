// The player logic's account part: login, registration, one-key accounts, role creation and the player load.
#include "data/PlayerLogic.h"

#include <cstdio>

#include "data/ConfigLogic.h"
#include "data/DataNotifications.h"
#include "data/FashionConfig.h"
#include "data/FeatureStores.h"
#include "data/GetEmployeeNeiTran.h"
#include "data/LoadPlayerTran.h"
#include "data/LoginTran.h"
#include "data/OneKeyTran.h"
#include "data/Player.h"
#include "data/PlayerConfig.h"
#include "data/PlayerLoad.h"
#include "data/PlayerLogicShared.h"
#include "data/RegTran.h"
#include "data/SaveUserInfo.h"
#include "data/SetInfoTran.h"
#include "data/SocialServices.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"
#include "shell/hub/Navigator.h"

using namespace playerLogic;

namespace {

constexpr const char* kLoginComplete = DataNotifications::kStcLoginLoginComplete;
constexpr const char* kCreateFail = "stc_login_create_fail";

// A refused login, registration or role reply: the box that leaves the login window in place and,
// when it closes, posts the name with no object. A code without a text of its own shows the
// system-error text.
void refuseLogin(const char* text, int ret) {
    char unknown[64];
    if (!text) {
        std::snprintf(unknown, sizeof unknown, Transaction::kUnknownCodeFormat, ret);
        text = unknown;
    }
    Global::showMsgBoxError(text, kLoginComplete);
}

// The refusal texts of a login or registration reply, by "ret"; null for any other code.
const char* loginRefusalText(int ret) {
    switch (ret) {
        case 89: return PlayerLogic::kFrozenText;
        case 91: return PlayerLogic::kNotOpenText;
        case 92: return PlayerLogic::kMaintenanceText;
        case 100: return PlayerLogic::kNameTakenText;
        case 102: return PlayerLogic::kWrongPasswordText;
        case 103:
        case 104: return PlayerLogic::kAccountFormText;
        default: return nullptr;
    }
}

// The refusal texts of a role reply, by "ret"; null for any other code.
const char* roleRefusalText(int ret) {
    switch (ret) {
        case 94: return PlayerLogic::kNickCharsText;
        case 97: return PlayerLogic::kNickSensitiveText;
        case 96: return PlayerLogic::kNickTakenText;
        default: return nullptr;
    }
}

// "version", "device" and "system": what every account request carries first.
void addClientParams(engine::Dictionary* params) {
    const Global* hub = Global::instance();
    setText(params, hub->resourceVersion, "version");
    setText(params, "android", "device");
    setText(params, std::to_string(hub->systemVersion), "system");
}
void addPlatformParam(engine::Dictionary* params) {
    setText(params, std::to_string(Global::instance()->channelId), "platform");
}

}  // namespace

// ---- login, registration and role creation ----

void PlayerLogic::login(engine::Dictionary* params) {
    if (loginPending || !params) return;
    Global* hub = Global::instance();
    loginPending = true;
    // The drink sales of the next reply are the income earned while away.
    hub->awaitingFirstReply = true;
    setText(params, std::to_string(hub->serverState), "state");
    setText(params, hub->tipGameWon ? "1" : "0", "gwin");
    addClientParams(params);
    addPlatformParam(params);
    hub->accountName = ReplyValues::text(params, "code");
    hub->accountPassword = ReplyValues::text(params, "password");
    Transaction::send<LoginTran>(params, hub->accountName, hub->accountPassword);
}

void PlayerLogic::registerUser(engine::Dictionary* params) {
    if (loginPending || !params) return;
    Global* hub = Global::instance();
    loginPending = true;
    addClientParams(params);
    hub->accountName = ReplyValues::text(params, "code");
    hub->accountPassword = ReplyValues::text(params, "password");
    addPlatformParam(params);
    Transaction::send<RegTran>(params);
}

void PlayerLogic::registerUserOver(engine::Dictionary* reply) {
    const Global* hub = Global::instance();
    loginOver(reply, hub->accountName, hub->accountPassword);
}

void PlayerLogic::oneKey() {
    auto* params = engine::Dictionary::create();
    addClientParams(params);
    addPlatformParam(params);
    Transaction::send<OneKeyTran>(params);
}

void PlayerLogic::oneKeyOver(engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    engine::Dictionary* account = ReplyValues::dictAt(reply, "p");
    const std::string& name = ReplyValues::text(account, "name");
    const std::string& password = ReplyValues::text(account, "pw");
    // An answer without both texts would replace the remembered account with nothing.
    if (name.empty() || password.empty()) return Transaction::showUnknownCode(0);
    SaveUserInfo::saveUserAndPassword(name, password);
    post(DataNotifications::kStcLoginOnekeyComplete, account);
}

void PlayerLogic::setInfo(engine::Dictionary* params) {
    if (loginPending || !params) return;
    loginPending = true;
    Transaction::send<SetInfoTran>(params);
}

void PlayerLogic::setInfoOver(engine::Dictionary* reply) {
    if (const char* refusal = roleRefusalText(ReplyValues::integer(reply, "ret"))) {
        loginPending = false;
        Global::closeWaitWin();
        Global::showMsgBox(refusal, kCreateFail);
        return;
    }
    registerUserOver(reply);
}

void PlayerLogic::loginOver(engine::Dictionary* reply, const std::string& /*account*/,
                            const std::string& /*password*/) {
    Global* hub = Global::instance();
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    engine::Dictionary* session = ReplyValues::dictAt(reply, "p");
    if (!ReplyValues::succeeded(reply) || ReplyValues::text(session, "id").empty() ||
        ReplyValues::text(session, "s").empty()) {
        // A refusal leaves the login window in place; its box posts the name with no object.
        loginPending = false;
        refuseLogin(ReplyValues::succeeded(reply) ? nullptr : loginRefusalText(ret), ret);
        return;
    }

    SocialServices::clearBroadcasts();
    ConfigLogic::create()->clealFashions();
    hub->tipGameWon = false;
    hub->hooliganCount = 0;
    hub->guestInterval = 3.0f;
    PlayerLoad::hand("loginStarted", session);

    hub->sessionText = ReplyValues::text(session, "s");
    hub->loginValue = ReplyValues::integer(session, "lt");
    hub->ownUserId = ReplyValues::text(session, "id");
    sendPlatformMessage("setPushAlias", hub->ownUserId);

    if (ReplyValues::integer(session, "setted") != 0) {
        hub->inGuide = false;
        hub->setCustomerState(4);
        if (const std::int64_t time = ReplyValues::seconds(reply, "t"); time != 0) hub->serverTime = time;
        PlayerLoad::hand("login", session);
        // Stays pending until the club scene opens or the player goes back to the login.
        post(kLoginComplete, engine::String::create(hub->ownUserId));
        return;
    }

    // A new account: the guide counts as done and the role is created next.
    hub->inGuide = true;
    SaveUserInfo::saveGuideIndex(100);
    PlayerLoad::hand("newAccount", session);
    loginPending = false;
    SaveUserInfo::saveUserAndPassword(hub->accountName, hub->accountPassword);
    Navigator::get().showRoleCreation();
}

engine::Array* PlayerLogic::getServerList() const {
    auto* list = engine::Array::create();
    if (engine::Ref* server = FeatureStores::serverEntry("测试服务器", 1)) list->addObject(server);
    else engine::log(engine::LogLevel::Warn, "PlayerLogic: no server entries are installed");
    return list;
}

// ---- player load ----

void PlayerLogic::load(const std::string& playerId) {
    Global::instance()->inParty = false;
    // The HUD that registered is about to go with the scene.
    m_resourceListener = nullptr;
    auto* params = engine::Dictionary::create();
    setText(params, playerId, "id");
    Transaction::send<LoadPlayerTran>(params);
}

void PlayerLogic::readEmployees(const std::string& employeeInfo, Player& player) {
    Global* hub = Global::instance();
    hub->employeeTable = engine::Dictionary::create();
    if (employeeInfo.empty()) return;
    engine::RefPtr<engine::String> text(engine::String::create(employeeInfo));
    engine::Array* entries = JsonDictCodec::deserializeAsStrForArray(text.get());
    if (!entries) return;
    std::int64_t* rewardTimes[kLastJob + 1] = {nullptr,
                                               &player.djRewardTime,
                                               &player.bartenderRewardTime,
                                               &player.waiterRewardTime,
                                               &player.bodyguardRewardTime,
                                               &player.dancerRewardTime};
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry || ReplyValues::integer(entry, "id") == -1) continue;
        // A hire that has ended is no staff any more.
        if (ReplyValues::decimalSeconds(entry, "time") <= hub->serverTime) continue;
        const int job = ReplyValues::integer(entry, "job");
        if (job < kFirstJob || job > kLastJob) {
            engine::log(engine::LogLevel::Warn, "staff entry of unknown post %d left out", job);
            continue;
        }
        *rewardTimes[job] = ReplyValues::decimalSeconds(entry, "tt");
        hub->employeeTable->setObject(entry, job);
    }
}

void PlayerLogic::takeOwnRecord(const Player& loaded, const engine::Dictionary* dynamic) {
    Player& own = Global::instance()->ownPlayer;
    // What this client keeps for the own player beside the server's record survives the copy: the
    // star-light cap, the online-reward time set at login and the treasure-bowl taps not yet sent.
    const int starlightMax = own.res.starlightMax;
    const std::int64_t onlineRewardTime = own.onlineRewardTime;
    const int tbClicks = own.tbClicks;
    const bool tbDropPending = own.tbDropPending;
    const engine::RefPtr<engine::Dictionary> tbDrop = own.tbDrop;
    own = loaded;
    own.res.starlightMax = starlightMax;
    own.onlineRewardTime = onlineRewardTime;
    own.tbClicks = tbClicks;
    own.tbDropPending = tbDropPending;
    own.tbDrop = tbDrop;
    // Event progress the reply does not carry reads as the empty list ",".
    auto progress = [dynamic](const char* key) {
        return ReplyValues::has(dynamic, key) ? ReplyValues::text(dynamic, key) : std::string(",");
    };
    own.event2 = progress("event2");
    own.event5 = progress("event5");
    own.event8 = progress("event8");
}

void PlayerLogic::loadOver(engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    // A record without an id would be taken for somebody else's club.
    if (ReplyValues::text(p, "id").empty()) return Transaction::showUnknownCode(0);

    Global* hub = Global::instance();
    ConfigLogic* config = ConfigLogic::create();
    hub->starGuestCount = 0;

    const engine::Dictionary* res = ReplyValues::dictAt(p, "resOfPlayer");
    const engine::Dictionary* dynamic = ReplyValues::dictAt(p, "dynamicOfPlayer");
    Player loaded;
    hub->loginDays = ReplyValues::integer(p, "days");
    loaded.readLoadReply(p);
    readEmployees(ReplyValues::text(dynamic, "employeeInfo"), loaded);

    loaded.passenger = FeatureStores::readClubSize(res);
    if (const PlayerConfig* row = config->getPlayerConfigByLevel(loaded.res.level)) loaded.config = *row;

    hub->shownOwnerId = loaded.id;

    if (Player::idOfText(hub->ownUserId) == loaded.id) {
        SaveUserInfo::saveUserAndPassword(hub->accountName, hub->accountPassword);
        SaveUserInfo::saveServerID(hub->serverId);
        SaveUserInfo::saveServerName(hub->serverName);

        hub->superCustomerTable = engine::Dictionary::create();
        const std::string& superInfo = ReplyValues::text(dynamic, "superInfo");
        if (!superInfo.empty()) {
            engine::RefPtr<engine::String> text(engine::String::create(superInfo));
            if (const engine::Dictionary* levels = JsonDictCodec::deserializeAsStr(text.get()))
                for (const auto& entry : *levels)
                    hub->superCustomerTable->setObject(entry.getObject(), entry.getStrKey());
        }

        // Only the own outfits are marked in the wardrobe; a visit leaves the marks alone.
        if (engine::Array* outfits = config->getFashionsBySex(loaded.gender)) {
            for (engine::Ref* object : *outfits) {
                auto* outfit = dynamic_cast<FashionConfig*>(object);
                if (outfit && loaded.ownsAttire(outfit->code)) outfit->owned = true;
            }
        }

        takeOwnRecord(loaded, dynamic);

        auto listOf = [p](const char* key) {
            auto* wrapped = engine::Dictionary::create();
            if (engine::Ref* list = p->objectForKey(key)) wrapped->setObject(list, "p");
            return wrapped;
        };
        loadNeighborsOk(listOf("neighbors"));
        PlayerLoad::hand("drinks", listOf("drinks"));
        if (engine::Array* items = ReplyValues::arrayAt(p, "items")) rebuildItems(items);
        PlayerLoad::hand("tasks", listOf("tasks"));
        PlayerLoad::hand("dailyTasks", listOf("dailyTasks"));

        hub->visitRecord = nullptr;
        if (ReplyValues::has(p, "pid")) hub->ownPartyId = ReplyValues::integer(p, "pid");
    } else {
        hub->visitRecord = p->objectForKey("vr");
        auto* params = engine::Dictionary::create();
        setText(params, std::to_string(loaded.id), "uid");
        Transaction::send<GetEmployeeNeiTran>(params);
    }

    hub->shownPlayer = loaded;

    Navigator::get().toClubLoading();

    const engine::Dictionary* constants = ReplyValues::dictAt(p, "constValueMap");
    PlayerLoad::hand("marker", p);
    if (constants)
        hub->ownPlayer.res.starlightMax = ReplyValues::integer(ReplyValues::dictAt(constants, "starlightMax"), "value");
    PlayerLoad::hand("activityInfos", p);

    post("CHANGE_SCENE");
}
