// The player logic singleton: its tables, every resource delta, the login road, the player load, owned items, star taps and staff.
#include "data/PlayerLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "club/Bar.h"
#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/CreateSuperCustomer.h"
#include "club/DefendMessage.h"
#include "club/ItemObjectLayer.h"
#include "club/MapLogic.h"
#include "club/PlayerResoureChange.h"
#include "club/RoleControllLayer.h"
#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/ConfigRecord.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/LoginRewardConfig.h"
#include "data/LvReward.h"
#include "data/Player.h"
#include "data/PlayerConfig.h"
#include "data/PlayerRes.h"
#include "data/ReplyValues.h"
#include "data/SaveUserInfo.h"
#include "data/VipConfig.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/scene/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/core/String.h"
#include "events/Active.h"
#include "events/ActivityLogic.h"
#include "events/EventLogic.h"
#include "events/EventTitle.h"
#include "events/OnlineRewardLogic.h"
#include "guide/TaskLogic.h"
#include "login/LoadingByScene.h"
#include "login/LoginAccountInputLayer.h"
#include "login/ServerInfo.h"
#include "login/ServiceSDK.h"
#include "mail/Email_letters_accept.h"
#include "mail/SecretaryLogic.h"
#include "net/AcceptRequestTran.h"
#include "net/BindingSpreaderTran.h"
#include "net/BuyAttireTran.h"
#include "net/BuyCashTran.h"
#include "net/ClickStarTran.h"
#include "net/ExchangeTran.h"
#include "net/FireTran.h"
#include "net/GetActiveTran.h"
#include "net/GetEmployeeNeiTran.h"
#include "net/GetLocationTran.h"
#include "net/GetRecommendTran.h"
#include "net/HireTran.h"
#include "net/JsonDictCodec.h"
#include "net/LoadItemsTran.h"
#include "net/LoadNeighborTran.h"
#include "net/LoadPlayerTran.h"
#include "net/LoadRequestTran.h"
#include "net/LoginTran.h"
#include "net/NewBillTran.h"
#include "net/OneKeyTran.h"
#include "net/PingLogic.h"
#include "net/PlayGameTran.h"
#include "net/RegTran.h"
#include "net/SaveJwdTran.h"
#include "net/SendRequestTran.h"
#include "net/SetInfoTran.h"
#include "net/SetSignTextTran.h"
#include "net/ShakeTran.h"
#include "net/StarFireTran.h"
#include "net/StarHireTran.h"
#include "net/TakeActiveTran.h"
#include "net/TakeLoginTran.h"
#include "net/Transaction.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/bridge/LocationCpp.h"
#include "shop/RefreshAttire.h"
#include "shop/RefreshItem.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"
#include "social/ScrollLabelCommand.h"
#include "staff/StarCardLogic.h"

namespace {

// The system assistants every friend table holds.
constexpr int kAssistantCount = 3;

// Reward entry types of a level's reward list.
enum RewardType { kRewardItem = 2, kRewardGold = 4, kRewardPartyPoints = 5, kRewardCoins = 6 };

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }
void post(const char* name, engine::Ref* object) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

constexpr const char* kLoginComplete = "stc_login_login_complete";
constexpr const char* kCreateFail = "stc_login_create_fail";
constexpr const char* kStarOver = "MapCommand_PLAYER_STAR_OVER";

// Staff posts are numbered 1 to 5 (DJ, bartender, waiter, bodyguard, dancer).
constexpr int kFirstJob = 1;
constexpr int kLastJob = 5;
// Guests an hour per tile of the club.
constexpr long long kGuestsPerTile = 8;
// A star guest without a level of its own enters at this one.
constexpr int kDefaultStarLevel = 1;

engine::Dictionary* dictAt(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}
engine::Array* arrayAt(const engine::Dictionary* dict, std::string_view key) {
    return dict ? dynamic_cast<engine::Array*>(dict->objectForKey(key)) : nullptr;
}

// Only the code 0 is a success; a missing or garbled "ret" is none.
bool succeeded(const engine::Dictionary* reply) { return ReplyValues::text(reply, "ret") == "0"; }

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

void setText(engine::Dictionary* dict, const std::string& text, std::string_view key) {
    dict->setObject(engine::String::create(text), key);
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

// The player id text of a reply as an int; 0 when it is none.
int idOf(const std::string& text) {
    const long id = std::strtol(text.c_str(), nullptr, 10);
    return id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max() ? 0 : static_cast<int>(id);
}

engine::RefPtr<Neighbor> builtInStaff(int id, const char* nickName, const char* picture, const char* attire) {
    engine::RefPtr<Neighbor> staff = engine::adopt(new Neighbor());
    staff->id = id;
    staff->level = Global::instance()->ownPlayer.res.level;
    staff->nickName = nickName;
    staff->icon = picture;
    staff->headIcon = picture;
    staff->attire = attire;
    staff->employerID = -1;
    staff->hiredTime = 0;
    return staff;
}

}  // namespace

PlayerLogic* PlayerLogic::create() { return instance(); }

PlayerLogic::PlayerLogic() : sentRequestTable(engine::Dictionary::create()) {}

int PlayerLogic::getNeighborNum() const {
    const int friends = static_cast<int>(friendTable.count()) - kAssistantCount;
    return friends > 0 ? friends : 0;
}

engine::RefPtr<PlayerRes> PlayerLogic::dict2Res(const engine::Dictionary* dict) const {
    engine::RefPtr<PlayerRes> res = engine::adopt(new PlayerRes());
    res->hotMax = 1000;
    res->level = ReplyValues::integer(dict, "level");
    res->coins = ReplyValues::integer(dict, "coins");
    res->cash = ReplyValues::integer(dict, "cash");
    res->degree = ReplyValues::integer(dict, "degree");
    res->partyPoint = ReplyValues::integer(dict, "partyPoint");
    res->hp = ReplyValues::integer(dict, "hp");
    res->xp = ReplyValues::integer(dict, "xp");
    res->hot = ReplyValues::integer(dict, "hot");
    res->vipjf = ReplyValues::integer(dict, "vipjf");
    res->vip = ReplyValues::integer(dict, "vip");
    res->addCash = ReplyValues::integer(dict, "addCash");
    res->useCash = ReplyValues::integer(dict, "useCash");
    res->starlight = ReplyValues::integer(dict, "starlight");
    return res;
}

void PlayerLogic::resourceChange(const PlayerRes* delta) {
    if (!delta) return;
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    PlayerRes& res = own.res;

    res.hp += delta->hp;
    res.level += delta->level;
    res.coins += delta->coins;
    res.cash += delta->cash;
    res.degree += delta->degree;
    res.xp += delta->xp;
    res.hot += delta->hot;
    res.partyPoint += delta->partyPoint;
    own.vip += delta->vip;
    res.addCash += delta->addCash;
    res.vipjf += delta->vipjf;
    res.useCash += delta->useCash;
    res.starlight += delta->starlight;
    if (res.starlightMax < res.starlight) res.starlight = res.starlightMax;

    if (delta->vip > 0) post("CHANGE_VIP_LEVEL");
    if (delta->degree > 0) TaskLogic::create()->checkTask(6, nullptr, 0);
    if (delta->hot > 0 && res.hot > PlayerRes::kHotCap) res.hot = PlayerRes::kHotCap;
    if (delta->level > 0) levelUp(res.level);

    if (hub->inParty) {
        post("PLAYER_RESOURE_CHANGE");
    } else if (hub->isHome()) {
        post("rootwin_resource_auto_update");
        if (m_resourceListener) m_resourceListener->playerResoureChangeCallBack();
    }
}

void PlayerLogic::levelUp(int level) {
    Global* hub = Global::instance();
    ConfigLogic* config = ConfigLogic::create();
    TaskLogic::create()->addTask();
    if (const PlayerConfig* row = config->getPlayerConfigByLevel(level))
        hub->ownPlayer.config = *row;
    else
        hub->ownPlayer.config = PlayerConfig();
    Global::showMsgBoxWithLevelUp();
    if (level == 10) {
        post("OPEN_ACTIVE");
        if (hub->ownPlayer.billed == 0) post("OPEN_FIRST_RECHARGE");
    }
    creditLevelReward(level);
}

void PlayerLogic::creditLevelReward(int level) {
    const LvReward* row = ConfigLogic::create()->getLvRewardByLv(level);
    if (!row) return;
    Global* hub = Global::instance();
    Player& own = hub->ownPlayer;
    const engine::RefPtr<engine::Array> entries = ConfigRecord::parseList(row->reward);
    for (engine::Ref* item : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        if (!entry) continue;
        const int num = ReplyValues::integer(entry, "num");
        switch (ReplyValues::integer(entry, "type")) {
            case kRewardCoins:
                own.res.coins += num;
                break;
            case kRewardItem: {
                const std::string& code = ReplyValues::text(entry, "code");
                ItemObj* owned = getItemByCode(code);
                if (!owned) owned = ItemObj::createForCode(code, own.id);
                owned->addNum(num);
                putItem(owned);
                break;
            }
            case kRewardPartyPoints:
                own.res.partyPoint += num;
                break;
            case kRewardGold:
                own.res.cash += num;
                break;
            default:
                break;
        }
    }
    if (entries->count() > 0) Global::showMsgWithLabel(kLevelRewardText);
    if (!hub->onceLevelUp) {
        char text[512];
        std::snprintf(text, sizeof text, kLevelShareFormat, own.nickname.c_str(), level);
        Global::showShareMsgBox(text, "");
        hub->onceLevelUp = true;
    }
}

ItemObj* PlayerLogic::getItemByCode(const std::string& code) const {
    return dynamic_cast<ItemObj*>(itemTable.objectForKey(code));
}

void PlayerLogic::putItem(ItemObj* item) {
    if (!item) return;
    // Storing the record already there would move it to the end of the table for nothing.
    if (itemTable.objectForKey(item->code) == item) return;
    itemTable.setObject(item, item->code);
}

void PlayerLogic::pingError() {
    PingLogic::create()->overUpdate();
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    Global::showMessageBox(CommonMessage::createWithMessage(kSessionLostText, "MsgCommand_SYSTEM_ERROR",
                                                            "MsgCommand_SYSTEM_ERROR"));
}

void PlayerLogic::saveJWD(double longitude, double latitude) {
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::createWithFormat("%f", longitude), "longitude");
    params->setObject(engine::String::createWithFormat("%f", latitude), "latitude");
    Transaction::send<SaveJwdTran>(params);
}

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
    if (!succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    engine::Dictionary* account = dictAt(reply, "p");
    const std::string& name = ReplyValues::text(account, "name");
    const std::string& password = ReplyValues::text(account, "pw");
    // An answer without both texts would replace the remembered account with nothing.
    if (name.empty() || password.empty()) return Transaction::showUnknownCode(0);
    SaveUserInfo::saveUserAndPassword(name, password);
    post("stc_login_onekey_complete", account);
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
    engine::Dictionary* session = dictAt(reply, "p");
    if (!succeeded(reply) || ReplyValues::text(session, "id").empty() || ReplyValues::text(session, "s").empty()) {
        // A refusal leaves the login window in place; its box posts the name with no object.
        loginPending = false;
        refuseLogin(succeeded(reply) ? nullptr : loginRefusalText(ret), ret);
        return;
    }

    ScrollLabelCommand::create()->reset();
    ConfigLogic::create()->clealFashions();
    hub->tipGameWon = false;
    hub->hooliganCount = 0;
    hub->guestInterval = 3.0f;
    BuildLogic::create()->loaded = false;

    hub->sessionText = ReplyValues::text(session, "s");
    hub->loginValue = ReplyValues::integer(session, "lt");
    hub->ownUserId = ReplyValues::text(session, "id");
    sendPlatformMessage("setPushAlias", hub->ownUserId);

    if (ReplyValues::integer(session, "setted") != 0) {
        hub->inGuide = false;
        hub->setCustomerState(4);
        if (const int time = ReplyValues::integer(reply, "t"); time != 0) hub->serverTime = time;
        PingLogic::create()->startUpdate();
        SecretaryLogic* secretary = SecretaryLogic::create();
        secretary->cacheSecretaryInfo();
        secretary->cacheSecWorkInfo();
        OnlineRewardLogic::create()->updateOnlineReward(ReplyValues::integer(session, "ot"),
                                                        ReplyValues::integer(session, "os"));
        StarCardLogic::create()->cacheStarCardInfo();
        // Stays pending until the club scene opens or the player goes back to the login.
        post(kLoginComplete, engine::String::create(hub->ownUserId));
        return;
    }

    // A new account: the guide counts as done and the role is created next.
    hub->inGuide = true;
    SaveUserInfo::saveGuideIndex(100);
    PingLogic::create()->startUpdate();
    loginPending = false;
    BuildLogic::create()->loaded = false;
    DrinkLogic::create()->loaded = false;
    SaveUserInfo::saveUserAndPassword(hub->accountName, hub->accountPassword);
    LoginAccountInputLayer::ShowLoginCreateCharacterLayer();
}

engine::Array* PlayerLogic::getServerList() const {
    auto* list = engine::Array::create();
    ServerInfo* server = ServerInfo::create();
    server->name = "测试服务器";
    server->id = 1;
    list->addObject(server);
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
    int* rewardTimes[kLastJob + 1] = {nullptr,
                                      &player.djRewardTime,
                                      &player.bartenderRewardTime,
                                      &player.waiterRewardTime,
                                      &player.bodyguardRewardTime,
                                      &player.dancerRewardTime};
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry || ReplyValues::integer(entry, "id") == -1) continue;
        // A hire that has ended is no staff any more.
        if (ReplyValues::truncatedDecimal(entry, "time") <= hub->serverTime) continue;
        const int job = ReplyValues::integer(entry, "job");
        if (job < kFirstJob || job > kLastJob) {
            engine::log(engine::LogLevel::Warn, "staff entry of unknown post %d left out", job);
            continue;
        }
        *rewardTimes[job] = ReplyValues::truncatedDecimal(entry, "tt");
        hub->employeeTable->setObject(entry, job);
    }
}

void PlayerLogic::takeOwnRecord(const Player& loaded, const engine::Dictionary* dynamic) {
    Player& own = Global::instance()->ownPlayer;
    // What this client keeps for the own player beside the server's record survives the copy: the
    // star-light cap, the online-reward time set at login and the treasure-bowl taps not yet sent.
    const int starlightMax = own.res.starlightMax;
    const int onlineRewardTime = own.onlineRewardTime;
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
    if (!succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    engine::Dictionary* p = dictAt(reply, "p");
    // A record without an id would be taken for somebody else's club.
    if (ReplyValues::text(p, "id").empty()) return Transaction::showUnknownCode(0);

    Global* hub = Global::instance();
    ConfigLogic* config = ConfigLogic::create();
    hub->starGuestCount = 0;

    const engine::Dictionary* info = dictAt(p, "infoOfPlayer");
    const engine::Dictionary* res = dictAt(p, "resOfPlayer");
    const engine::Dictionary* dynamic = dictAt(p, "dynamicOfPlayer");
    Player loaded;
    hub->loginDays = ReplyValues::integer(p, "days");
    loaded.tutorial = ReplyValues::integer(p, "tutorial");
    loaded.tasks = ReplyValues::text(dynamic, "tasks");
    loaded.attires = ReplyValues::text(dynamic, "attires");
    loaded.city = ReplyValues::text(info, "city");
    loaded.province = ReplyValues::text(info, "province");
    loaded.phone = ReplyValues::text(p, "phone");
    loaded.signText = ReplyValues::text(info, "signText");
    loaded.loginDays = ReplyValues::integer(p, "loginDays");
    loaded.takeLogin = ReplyValues::integer(p, "takeLogin");
    loaded.type = ReplyValues::integer(p, "type");
    // No list of running events is the empty list.
    if (ReplyValues::has(p, "events")) loaded.events = ReplyValues::text(p, "events");
    loaded.billed = ReplyValues::integer(p, "billed");
    loaded.canTake = ReplyValues::integer(p, "canTake");
    loaded.backCash = ReplyValues::integer(p, "backCash");
    loaded.tbCount = ReplyValues::integer(p, "tbCount");
    loaded.bindSpreader = ReplyValues::text(p, "bindSpreader");
    loaded.spreader = ReplyValues::text(p, "spreader");

    readEmployees(ReplyValues::text(dynamic, "employeeInfo"), loaded);

    loaded.gender = ReplyValues::integer(info, "gender");
    loaded.attire = ReplyValues::text(info, "attire");

    loaded.id = idOf(ReplyValues::text(p, "id"));
    loaded.nickname = ReplyValues::text(info, "nickname");
    loaded.code = ReplyValues::text(p, "code");
    loaded.icon = ReplyValues::text(info, "icon");
    PlayerRes& r = loaded.res;
    r.level = ReplyValues::integer(res, "level");
    r.coins = ReplyValues::truncatedDecimal(res, "coins");
    r.cash = ReplyValues::integer(res, "cash");
    r.degree = ReplyValues::integer(res, "degree");
    r.hp = ReplyValues::integer(res, "hp");
    r.xp = ReplyValues::integer(res, "xp");
    r.good = ReplyValues::integer(res, "good");
    r.partyPoint = ReplyValues::integer(res, "partyPoint");
    r.dropTimes = ReplyValues::integer(res, "dropTimes");
    r.clearTimes = ReplyValues::integer(res, "clearTimes");
    r.destroyTimes = ReplyValues::integer(res, "destroyTimes");
    r.fixTimes = ReplyValues::integer(res, "fixTimes");
    r.buyTimes = ReplyValues::integer(res, "buyTimes");
    r.addBuyTimes = ReplyValues::integer(res, "addBuyTimes");
    r.hitTimes = ReplyValues::integer(res, "hitTimes");
    r.hot = ReplyValues::integer(res, "hot");
    r.taskRefresh = ReplyValues::integer(res, "taskRefresh");
    r.popularity = ReplyValues::integer(res, "popularity");
    r.charm = ReplyValues::integer(res, "charm");
    loaded.vip = ReplyValues::integer(res, "vip");
    r.addCash = ReplyValues::integer(res, "addCash");
    r.vipjf = ReplyValues::integer(res, "vipjf");
    r.useCash = ReplyValues::integer(res, "useCash");
    r.starlight = ReplyValues::integer(res, "starlight");
    r.applyHotBand();

    auto* bar = new Bar();
    bar->col = ReplyValues::integer(res, "col");
    bar->row = ReplyValues::integer(res, "row");
    bar->sceneLevel = ReplyValues::integer(res, "sceneLevel");
    const long long guests = static_cast<long long>(bar->col) * bar->row * kGuestsPerTile;
    loaded.passenger = guests < 0 ? 0 : guests > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                               : static_cast<int>(guests);
    MapLogic::create()->setMyBar(bar);  // takes over the new record's reference
    if (const PlayerConfig* row = config->getPlayerConfigByLevel(r.level)) loaded.config = *row;

    hub->shownOwnerId = loaded.id;

    if (idOf(hub->ownUserId) == loaded.id) {
        SaveUserInfo::saveUserAndPassword(hub->accountName, hub->accountPassword);
        SaveUserInfo::saveServerID(hub->serverId);
        SaveUserInfo::saveServerName(hub->serverName);

        hub->superCustomerTable = engine::Dictionary::create();
        const std::string& superInfo = ReplyValues::text(dynamic, "superInfo");
        if (!superInfo.empty()) {
            engine::RefPtr<engine::String> text(engine::String::create(superInfo));
            if (const engine::Dictionary* levels = JsonDictCodec::deserializeAsStr(text.get()))
                for (const auto& entry : *levels) hub->superCustomerTable->setObject(entry.getObject(), entry.getStrKey());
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
        DrinkLogic::create()->loadDrinksOk(listOf("drinks"));
        if (engine::Array* items = arrayAt(p, "items")) rebuildItems(items);
        TaskLogic* tasks = TaskLogic::create();
        tasks->loadTasksOk(listOf("tasks"));
        tasks->loadDailyTasksOk(listOf("dailyTasks"));

        hub->visitRecord = nullptr;
        if (ReplyValues::has(p, "pid")) hub->ownPartyId = ReplyValues::integer(p, "pid");
    } else {
        hub->visitRecord = p->objectForKey("vr");
        auto* params = engine::Dictionary::create();
        setText(params, std::to_string(loaded.id), "uid");
        Transaction::send<GetEmployeeNeiTran>(params);
    }

    hub->shownPlayer = loaded;

    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* running = director->getRunningScene()) running->removeAllChildrenWithCleanup(true);
    director->replaceScene(LoadingByScene::scene(LoadingByScene::kClub));

    const engine::Dictionary* constants = dictAt(p, "constValueMap");
    if (const engine::Dictionary* marker = dictAt(p, "marker"); marker && constants)
        ActivityLogic::create()->cacheActivityInfo(marker, constants);
    if (constants)
        hub->ownPlayer.res.starlightMax = ReplyValues::integer(dictAt(constants, "starlightMax"), "value");
    if (engine::Array* titles = arrayAt(p, "activityInfos")) EventLogic::create()->cacheActivityTitle(titles);

    post("CHANGE_SCENE");
}

// ---- owned items ----

void PlayerLogic::loadItems() {
    auto* params = engine::Dictionary::create();
    setText(params, Global::instance()->ownUserId, "uid");
    Transaction::send<LoadItemsTran>(params);
}

void PlayerLogic::loadItemsOk(const engine::Dictionary* reply) {
    if (!succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    if (const engine::Array* entries = arrayAt(reply, "p")) rebuildItems(entries);
}

void PlayerLogic::rebuildItems(const engine::Array* entries) {
    ConfigLogic* config = ConfigLogic::create();
    itemTable.removeAllObjects();
    for (engine::Ref* object : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (!entry) continue;
        const std::string& code = ReplyValues::text(entry, "code");
        const ItemConfig* row = config->getItemConfig(code);
        if (!row) {
            engine::log(engine::LogLevel::Warn, "%s对应的配置项不存在", code.c_str());
            continue;
        }
        auto* item = new ItemObj();
        item->code = code;
        item->addNum(ReplyValues::integer(entry, "num"));
        item->id = ReplyValues::integer(entry, "id");
        item->ownerId = ReplyValues::integer(entry, "objIDofPlayer");
        item->config = *row;
        itemTable.setObject(item, code);
        item->release();
    }
}

ItemObj* PlayerLogic::addOwnedItem(const std::string& code, int ownerId, int change) {
    ItemObj* owned = getItemByCode(code);
    if (!owned) owned = ItemObj::createForCode(code, ownerId);
    owned->addNum(change);
    putItem(owned);
    return owned;
}

void PlayerLogic::useItems(const engine::Array* used) {
    if (!used) return;
    for (engine::Ref* object : *used) {
        const auto* spent = dynamic_cast<const ItemObj*>(object);
        if (!spent || spent->num <= 0) continue;
        ItemObj* owned = getItemByCode(spent->code);
        if (!owned) continue;
        owned->addNum(-spent->num);
        putItem(owned);
    }
}

engine::Array* PlayerLogic::getItemsByType(int type) const {
    auto* found = engine::Array::create();
    for (const auto& entry : itemTable) {
        auto* item = dynamic_cast<ItemObj*>(entry.getObject());
        if (item && item->config.type == type && item->num > 0) found->addObject(item);
    }
    return found;
}

// ---- star guests ----

namespace {

// Stamina for a tap; when short, the item logic offers stamina items and the tap is not sent.
bool staminaCovers(int need) { return ItemLogic::create()->checkHp(need, false); }

}  // namespace

void PlayerLogic::clickStar(engine::Dictionary* params) {
    if (!params) return;
    const Player& own = Global::instance()->ownPlayer;
    if (ReplyValues::integer(params, "big") == 1) {
        const VipConfig* row = ConfigLogic::create()->getVipConfig(own.vip);
        if (!staminaCovers(row ? row->onepoint : 0)) return;
    }
    if (!staminaCovers(1)) return;
    auto* echo = engine::Dictionary::create();
    for (const char* key : {"code", "id", "level", "big"})
        if (ReplyValues::has(params, key)) setText(echo, ReplyValues::text(params, key), key);
    Transaction::send<ClickStarTran>(params, echo);
}

int PlayerLogic::starGuestOfRise(int hotOld, int hot) {
    struct Band {
        int threshold;
        int top;
    };
    static constexpr Band kBands[] = {{29, 75}, {74, 150}, {149, 250}, {249, 500}, {499, 500}};
    if (hot <= 0) return 0;
    int guest = 0;
    for (int i = 0; i < 5; ++i) {
        if (hotOld <= kBands[i].threshold && hot > kBands[i].threshold) {
            guest = i + 1;
            Global::instance()->ownPlayer.res.hotMax = kBands[i].top;
        }
    }
    return guest;
}

void PlayerLogic::bringStarGuest(int guest) {
    Global* hub = Global::instance();
    char code[32];
    std::snprintf(code, sizeof code, "Ex_NPC_%d", guest);
    int level = kDefaultStarLevel;
    if (const engine::Dictionary* entry = dictAt(hub->superCustomerTable.get(), code))
        level = ReplyValues::integer(entry, "level");
    m_superCustomerListener->createSuper(engine::String::create(code), level);
    if (!hub->onceStarClick) {
        char text[512];
        std::snprintf(text, sizeof text, kStarShareFormat, hub->ownPlayer.nickname.c_str());
        Global::showShareMsgBox(text, "");
        hub->onceStarClick = true;
    }
}

void PlayerLogic::clickStarOver(const engine::Dictionary* reply) {
    const engine::Dictionary* echo = dictAt(reply, "oldParm");
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        // Stamina short on the server: the stamina offer, forced; nothing else changes.
        if (ret == 116) {
            ItemLogic::create()->checkHp(echo && ReplyValues::integer(echo, "big") == 1 ? 10 : 1, true);
            return;
        }
        return Transaction::showUnknownCode(ret);
    }
    const engine::Dictionary* p = dictAt(reply, "p");
    if (!p) return;
    Global* hub = Global::instance();
    const int ownId = hub->ownPlayer.id;

    const int guest = starGuestOfRise(ReplyValues::integer(reply, "hotOld"), ReplyValues::integer(reply, "hot"));
    if (guest > 0 && m_superCustomerListener) bringStarGuest(guest);

    if (const std::string& bonus = ReplyValues::text(reply, "hb"); !bonus.empty()) {
        ItemObj* item = addOwnedItem(bonus, ownId, 1);
        auto* shown = engine::Dictionary::create();
        auto* items = engine::Array::create();
        items->addObject(item);
        shown->setObject(items, "item");
        post(kStarOver, shown);
    }

    auto* result = engine::Dictionary::create();
    if (ReplyValues::has(p, "superCode")) {
        const std::string& code = ReplyValues::text(p, "superCode");
        if (!hub->superCustomerTable) hub->superCustomerTable = engine::Dictionary::create();
        engine::Dictionary* entry = dictAt(hub->superCustomerTable.get(), code);
        if (!entry) {
            entry = engine::Dictionary::create();
            hub->superCustomerTable->setObject(entry, code);
        }
        setText(entry, std::to_string(ReplyValues::integer(p, "superLevel")), "level");
    }
    if (const engine::Array* gained = arrayAt(p, "item")) {
        auto* shown = engine::Array::create();
        for (engine::Ref* object : *gained) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry) continue;
            const std::string& code = ReplyValues::text(entry, "code");
            const int num = ReplyValues::integer(entry, "num");
            addOwnedItem(code, ReplyValues::integer(entry, "objIDofPlayer"), num);
            ItemObj* copy = ItemObj::createForCode(code, ownId);
            copy->addNum(num);
            // One picture per item; a count out of all measure still shows a bounded list.
            const int copies = num < kMaxShownCopies ? num : kMaxShownCopies;
            for (int i = 0; i < copies; ++i) shown->addObject(copy);
        }
        result->setObject(shown, "item");
    }
    result->setObject(dict2Res(dictAt(reply, "r")).get(), "res");
    if (engine::Ref* id = echo ? echo->objectForKey("id") : nullptr) result->setObject(id, "id");

    TaskLogic::create()->checkTask(7, nullptr, 1);
    post(kStarOver, result);
}

// ---- friends and the shown club's staff ----

engine::RefPtr<Neighbor> PlayerLogic::createWork() const { return builtInStaff(-2, "助理", "head101.png", "-1"); }
engine::RefPtr<Neighbor> PlayerLogic::createWork1() const {
    return builtInStaff(-4, "中级助理", "head103.png", "-1");
}
engine::RefPtr<Neighbor> PlayerLogic::createWork2() const {
    return builtInStaff(-3, "高级助理", "head102.png", "-2");
}
engine::RefPtr<Neighbor> PlayerLogic::createGuideWork() const {
    return builtInStaff(1, "Lumivane", "head101.png", "nplayer15");
}

void PlayerLogic::loadNeighborsOk(const engine::Dictionary* reply) {
    friendTable.removeAllObjects();
    for (const engine::RefPtr<Neighbor>& assistant : {createWork(), createWork1(), createWork2()})
        friendTable.setObject(assistant.get(), assistant->id);
    if (const engine::Array* entries = arrayAt(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry || !ReplyValues::has(entry, "id")) continue;
            Neighbor* neighbor = Neighbor::create(entry);
            friendTable.setObject(neighbor, neighbor->id);
            neighbor->release();
        }
    }
    if (Global::instance()->isInGuide()) {
        engine::RefPtr<Neighbor> guide = createGuideWork();
        friendTable.setObject(guide.get(), guide->id);
    }
}

void PlayerLogic::getEmployeeOk(const engine::Dictionary* reply) {
    if (!succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    if (const engine::Array* entries = arrayAt(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            // A record without an id names nobody.
            if (!entry || !ReplyValues::has(entry, "id")) continue;
            Neighbor* employee = Neighbor::create(entry);
            visitEmployeeTable.setObject(employee, employee->id);
            employee->release();
        }
    }
    for (const engine::RefPtr<Neighbor>& assistant : {createWork(), createWork1(), createWork2()})
        visitEmployeeTable.setObject(assistant.get(), assistant->id);
}

// ---- hiring and firing ----

namespace {

// The hire card of an assistant; null for anyone else.
const char* assistantCard(int id) {
    switch (id) {
        case -2: return "item13";
        case -3: return "item14";
        case -4: return "item36";
        default: return nullptr;
    }
}

int* rewardTimeOfPost(Player& player, int job) {
    switch (job) {
        case 1: return &player.djRewardTime;
        case 2: return &player.bartenderRewardTime;
        case 3: return &player.waiterRewardTime;
        case 4: return &player.bodyguardRewardTime;
        case 5: return &player.dancerRewardTime;
        default: return nullptr;
    }
}

const char* hireRefusalText(int ret) {
    switch (ret) {
        case 140: return "无抢夺卡，无法抢夺好友";
        case 149: return "对方还在保护期中请稍后再来";
        case 117: return "老板！您晚了一步，该好友已经被其他人雇佣!";
        case 124: return "老板！您的雇佣卡不足";
        case 125: return "老板！您的高级雇佣卡不足";
        default: return nullptr;
    }
}

engine::Dictionary* employeeTable() {
    Global* hub = Global::instance();
    if (!hub->employeeTable) hub->employeeTable = engine::Dictionary::create();
    return hub->employeeTable.get();
}

engine::Dictionary* emptyPost(int job, const std::string& level, bool withType) {
    auto* entry = engine::Dictionary::create();
    setText(entry, std::to_string(job), "job");
    setText(entry, "-1", "id");
    setText(entry, level, "level");
    setText(entry, "0", "time");
    if (withType) setText(entry, "1", "type");
    return entry;
}

void addWorkers() {
    if (ItemObjectLayer* layer = Global::instance()->itemObjectLayer) layer->addWorker();
}

void deleteWorker(int job) {
    ItemObjectLayer* layer = Global::instance()->itemObjectLayer;
    if (!layer) return;
    engine::RefPtr<engine::String> post(engine::String::create(std::to_string(job)));
    layer->deleteWorker(post.get());
}

void checkHireTasks(int job) {
    engine::RefPtr<engine::String> key(engine::String::createWithFormat("emp0%d", job));
    TaskLogic::create()->checkTask(5, key.get(), 1);
}

// Shows the OK/Cancel offer to buy the card; OK hands the dictionary to the purchase command.
void offerCard(const std::string& code, engine::Dictionary* okObject) {
    const std::string name = ConfigLogic::create()->getLangByCode(code)->name;
    engine::RefPtr<engine::String> text(engine::String::createWithFormat(PlayerLogic::kCardShortFormat, name.c_str()));
    Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), "MsgCommand_NO_GUYONG", "", okObject));
}

}  // namespace

void PlayerLogic::hireFriend(int friendId, int job, int level) {
    if (friendId < 0) level = Global::instance()->ownPlayer.res.level;
    if (const char* card = assistantCard(friendId)) {
        const ItemObj* owned = getItemByCode(card);
        if (!owned || owned->num < 1) {
            auto* offer = engine::Dictionary::create();
            setText(offer, std::to_string(friendId), "fid");
            setText(offer, std::to_string(level), "level");
            setText(offer, std::to_string(job), "job");
            setText(offer, card, "code");
            return offerCard(card, offer);
        }
    }
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(friendId), "friendID");
    setText(params, std::to_string(job), "job");
    setText(params, std::to_string(level), "level");
    setText(params, "0", "card");
    Global::openWaitWin();
    Transaction::send<HireTran>(params, params);
}

void PlayerLogic::hireFriendByCard(engine::Dictionary* given) {
    if (!given) return;
    const ItemObj* card = getItemByCode("item17");
    if (card && card->num != 0) {
        auto* params = engine::Dictionary::create();
        for (const char* key : {"friendID", "job", "level"}) setText(params, ReplyValues::text(given, key), key);
        setText(params, "1", "card");
        Global::openWaitWin();
        // The caller keeps its reference: the request holds its own copy of the values.
        Transaction::send<HireTran>(params, params);
        return;
    }
    setText(given, "item17", "code");
    offerCard("item17", given);
}

void PlayerLogic::hireFriendOver(engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (const char* text = hireRefusalText(ret)) return Global::showMsgBox(text);
        return Transaction::showUnknownCode(ret);
    }
    const engine::Dictionary* echo = dictAt(reply, "oldParm");
    const int job = ReplyValues::integer(echo, "job");
    if (job < kFirstJob || job > kLastJob) return Transaction::showUnknownCode(0);
    const int friendId = ReplyValues::integer(echo, "friendID");
    const std::string level = ReplyValues::text(echo, "level");
    const engine::Dictionary* p = dictAt(reply, "p");
    Global* hub = Global::instance();

    if (ReplyValues::integer(echo, "card") == 1) {
        if (ItemObj* card = getItemByCode("item17")) {
            card->num = std::max(0, card->num - 1);
            putItem(card);
        }
    }
    auto* entry = dynamic_cast<engine::Dictionary*>(employeeTable()->objectForKey(job));
    engine::RefPtr<engine::Dictionary> held(entry ? entry : engine::Dictionary::create());
    setText(held.get(), std::to_string(job), "job");
    setText(held.get(), std::to_string(friendId), "id");
    setText(held.get(), level, "level");
    setText(held.get(), "1", "type");
    employeeTable()->setObject(held.get(), job);

    Neighbor* hired = getNeighborByID(friendId);
    if (hired) hired->employerID = idOf(hub->ownUserId);
    if (int* rewardTime = rewardTimeOfPost(hub->ownPlayer, job)) *rewardTime = ReplyValues::truncatedDecimal(p, "tt");
    const int end = ReplyValues::truncatedDecimal(p, "ht");
    if (hired) hired->hiredTime = end;
    setText(held.get(), std::to_string(end), "time");

    if (const char* code = assistantCard(friendId)) {
        if (ItemObj* card = getItemByCode(code)) {
            card->num = std::max(0, card->num - 1);
            putItem(card);
        }
    }
    checkHireTasks(job);
    post("hire_select_callback");
    addWorkers();
}

void PlayerLogic::hireStar(engine::Dictionary* params) {
    if (!params) return;
    Transaction::send<StarHireTran>(params);
}

void PlayerLogic::hireStarOver(engine::Dictionary* reply) {
    if (!succeeded(reply)) {
        if (ReplyValues::integer(reply, "ret") == 407) return Global::showMsgBox(kStarCoolDownText);
        engine::log(engine::LogLevel::Warn, "明星雇佣操作报错服务器返回出错!");
        return;
    }
    engine::Dictionary* p = dictAt(reply, "p");
    const int job = ReplyValues::integer(p, "job");
    if (job < kFirstJob || job > kLastJob) {
        engine::log(engine::LogLevel::Warn, "star hire reply for unknown post %d dropped", job);
        return;
    }
    engine::RefPtr<engine::String> code(engine::String::create(ReplyValues::text(p, "id")));
    StarCardLogic::create()->updateStarStatus(code.get(), 1, 0);
    employeeTable()->setObject(p, job);
    TaskLogic::create()->checkTask(33, nullptr, 1);
    checkHireTasks(job);
    post("hire_select_callback");
    addWorkers();
}

void PlayerLogic::fireFriendStart(int friendId, int job, int level, const std::string& name) {
    auto* request = engine::Dictionary::create();
    setText(request, std::to_string(friendId), "friendID");
    setText(request, std::to_string(job), "job");
    setText(request, std::to_string(level), "level");
    engine::RefPtr<engine::String> text(engine::String::createWithFormat(kFireConfirmFormat, name.c_str()));
    Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), "MsgCommand_FIRE", "", request));
}

void PlayerLogic::fireFriend(int friendId, int job, int level) {
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(friendId), "friendID");
    setText(params, std::to_string(job), "job");
    setText(params, std::to_string(level), "level");
    Global::openWaitWin();
    Transaction::send<FireTran>(params, params);
}

void PlayerLogic::fireFriendOver(engine::Dictionary* reply) {
    Global::closeWaitWin();
    // A refused dismissal keeps the post: the employee is still paid for by the server.
    if (!succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    const engine::Dictionary* echo = dictAt(reply, "oldParm");
    const int job = ReplyValues::integer(echo, "job");
    if (job < kFirstJob || job > kLastJob) return;
    const int friendId = ReplyValues::integer(echo, "friendID");
    if (assistantCard(friendId)) {
        employeeTable()->setObject(emptyPost(job, "0", false), job);
        deleteWorker(job);
    } else if (auto* friendRecord = dynamic_cast<Neighbor*>(friendTable.objectForKey(friendId))) {
        friendRecord->employerID = -1;
        friendRecord->hiredTime = 0;
        employeeTable()->setObject(emptyPost(job, "0", false), job);
        deleteWorker(job);
    }
    deleteWorker(job);
}

void PlayerLogic::fireStar(int job) {
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(job), "job");
    Transaction::send<StarFireTran>(params);
}

void PlayerLogic::fireStarOver(engine::Dictionary* reply) {
    if (!succeeded(reply)) {
        if (ReplyValues::integer(reply, "ret") == 407) Global::showMsgBox(kStarCoolDownText);
        return;
    }
    const int job = ReplyValues::integer(dictAt(reply, "param"), "job");
    auto* entry = dynamic_cast<engine::Dictionary*>(employeeTable()->objectForKey(job));
    if (!entry) return;
    engine::RefPtr<engine::String> code(engine::String::create(ReplyValues::text(entry, "id")));
    StarCardLogic::create()->updateStarStatus(code.get(), 0, ReplyValues::truncatedDecimal(dictAt(reply, "p"), "cdTime"));
    setText(entry, std::to_string(job), "job");
    setText(entry, "-1", "id");
    setText(entry, "0", "level");
    setText(entry, "0", "time");
    deleteWorker(job);
}

void PlayerLogic::checkEmployee() {
    Global* hub = Global::instance();
    engine::Dictionary* table = employeeTable();
    // Dismissals rewrite entries while we walk: walk a snapshot of the posts.
    std::vector<std::intptr_t> jobs;
    for (const auto& element : *table) jobs.push_back(element.getIntKey());
    const int now = hub->serverTime;
    for (std::intptr_t key : jobs) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(table->objectForKey(key));
        if (!entry) continue;
        const int job = static_cast<int>(key);
        const int id = ReplyValues::integer(entry, "id");
        const int type = ReplyValues::integer(entry, "type");
        if (type == 2) {
            if (now >= ReplyValues::truncatedDecimal(entry, "time")) fireStar(job);
            continue;
        }
        if (type != 1 || id == -1) continue;
        const std::string level = ReplyValues::text(entry, "level");
        const bool ended = now >= ReplyValues::truncatedDecimal(entry, "time");
        bool dismiss = assistantCard(id) && ended;
        if (!dismiss) {
            // The friend's own record also tells when the hire ended or another player took the friend.
            const auto* record = dynamic_cast<const Neighbor*>(friendTable.objectForKey(id));
            dismiss = record && record->employerID != -1 &&
                      (record->hiredTime <= now || record->employerID != hub->ownPlayer.id);
        }
        if (!dismiss) continue;
        // One dismissal per post, even when both the entry and the record say the time is over.
        if (auto* record = dynamic_cast<Neighbor*>(friendTable.objectForKey(id))) {
            record->employerID = -1;
            record->hiredTime = 0;
        }
        table->setObject(emptyPost(job, level, true), job);
        deleteWorker(job);
        fireFriend(id, job, std::atoi(level.c_str()));
    }
}

// ---- friends ----

namespace {

// Ids of 100 and below are the game's own friends.
constexpr int kLastSystemId = 100;

template <class Keep>
engine::Array* neighborsWhere(const engine::Dictionary& table, Keep keep) {
    auto* list = engine::Array::create();
    for (const auto& element : table) {
        auto* record = dynamic_cast<Neighbor*>(element.getObject());
        if (record && keep(*record)) list->addObject(record);
    }
    return list;
}

}  // namespace

Neighbor* PlayerLogic::getNeighborByID(int id) const {
    if (auto* record = dynamic_cast<Neighbor*>(friendTable.objectForKey(id))) return record;
    return dynamic_cast<Neighbor*>(visitEmployeeTable.objectForKey(id));
}

engine::Array* PlayerLogic::getNeighbors() {
    const int now = Global::instance()->serverTime;
    return neighborsWhere(friendTable, [now](Neighbor& n) {
        if (n.id < 0) return false;
        if (n.hiredTime <= now) n.employerID = -1;
        return true;
    });
}

engine::Array* PlayerLogic::getNeighborsNotSystem() const {
    return neighborsWhere(friendTable, [](const Neighbor& n) { return n.id > kLastSystemId; });
}

engine::Array* PlayerLogic::getNeighborsNotHire() const {
    const int now = Global::instance()->serverTime;
    return neighborsWhere(friendTable, [now](const Neighbor& n) { return n.id >= 1 && n.hiredTime <= now; });
}

engine::Array* PlayerLogic::getCanHireNeighbors() {
    const int now = Global::instance()->serverTime;
    const int own = Global::instance()->ownPlayer.id;
    return neighborsWhere(friendTable, [now, own](Neighbor& n) {
        if (n.id < 0) return true;
        if (n.hiredTime <= now) n.employerID = -1;
        return n.employerID != own;
    });
}

engine::Array* PlayerLogic::getAllNeighbors() {
    const int now = Global::instance()->serverTime;
    const int level = Global::instance()->ownPlayer.res.level;
    return neighborsWhere(friendTable, [now, level](Neighbor& n) {
        if (n.hiredTime <= now || n.id < 0) n.employerID = -1;
        if (n.id < 0) n.level = level;
        return true;
    });
}

int PlayerLogic::getCurFriendCount() const {
    return std::max(0, static_cast<int>(friendTable.count()) - 3);
}

// ---- letters and friend searches ----

namespace {

// The parameters of a letter, numbers as decimal texts.
engine::Dictionary* letterParams(const NeighborRequest& letter) {
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(letter.id), "id");
    setText(params, std::to_string(letter.sender), "sender");
    setText(params, std::to_string(letter.receiver), "receiver");
    setText(params, std::to_string(letter.type), "type");
    setText(params, letter.msg, "msg");
    setText(params, letter.items && letter.items->count() ? JsonDictCodec::serializeDictionary(letter.items.get())
                                                          : (letter.itemsText.empty() ? "[]" : letter.itemsText),
            "items");
    setText(params, std::to_string(letter.giftReturn), "giftReturn");
    setText(params, std::to_string(letter.del), "del");
    return params;
}

// The item codes of kind 1 a letter asks for, in list order.
std::vector<std::string> askedItems(const NeighborRequest& letter) {
    engine::RefPtr<engine::Array> items = letter.items;
    if (!items || items->count() == 0) {
        engine::RefPtr<engine::String> text(engine::String::create(letter.itemsText.empty() ? "[]" : letter.itemsText));
        items = JsonDictCodec::deserializeAsStrForArray(text.get());
    }
    std::vector<std::string> codes;
    if (!items) return codes;
    for (engine::Ref* object : *items) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (entry && ReplyValues::integer(entry, "type") == 1) codes.push_back(ReplyValues::text(entry, "code"));
    }
    return codes;
}

// Whether the own items cover every asked code, counting repeats.
bool coversAll(const PlayerLogic& logic, const std::vector<std::string>& codes) {
    for (const std::string& code : codes) {
        const ItemObj* item = logic.getItemByCode(code);
        const auto wanted = std::count(codes.begin(), codes.end(), code);
        if (!item || item->num < wanted) return false;
    }
    return true;
}

engine::Array* neighborsOfReply(const engine::Dictionary* reply, int origin, bool absoluteDistance) {
    auto* list = engine::Array::create();
    if (const engine::Array* entries = arrayAt(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry) continue;
            Neighbor* neighbor = Neighbor::create(entry);
            if (absoluteDistance) neighbor->dis = std::abs(neighbor->dis);
            neighbor->origin = origin;
            list->addObject(neighbor);
            neighbor->release();
        }
    }
    return list;
}

bool locationOn() { return LocationCpp::callIOSLocation()->locationServicesEnabled(); }

}  // namespace

void PlayerLogic::loadNeighbors() {
    auto* params = engine::Dictionary::create();
    setText(params, Global::instance()->ownUserId, "uid");
    Transaction::send<LoadNeighborTran>(params);
}

engine::Array* PlayerLogic::getAllNeighborRequest() {
    auto* list = engine::Array::create();
    for (const auto& element : requestTable) {
        auto* letter = dynamic_cast<NeighborRequest*>(element.getObject());
        if (!letter) continue;
        if (letter->type == 0) letter->msg = "想和您成为好友";
        list->addObject(letter);
    }
    return list;
}

void PlayerLogic::loadNeighborRequsets() {
    Global::openWaitWin();
    requestTable.removeAllObjects();
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(Global::instance()->ownPlayer.id), "id");
    Transaction::send<LoadRequestTran>(params);
}

void PlayerLogic::loadNeighborRequsetsOK(const engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    requestTable.removeAllObjects();
    const engine::Array* entries = arrayAt(reply, "p");
    if (!entries) return;
    for (engine::Ref* object : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (!entry || !ReplyValues::has(entry, "id")) continue;
        NeighborRequest* letter = NeighborRequest::create(entry);
        requestTable.setObject(letter, letter->id);
        letter->release();
    }
    if (m_lettersListener) m_lettersListener->email_start();
}

namespace {

// A letter of one item entry from the own player: type 1 gives the item, type 2 asks for it.
engine::RefPtr<NeighborRequest> itemLetter(int receiver, const engine::String* code, int kind, int type) {
    engine::RefPtr<NeighborRequest> letter = engine::adopt(new NeighborRequest());
    letter->sender = Global::instance()->ownPlayer.id;
    letter->receiver = receiver;
    letter->type = type;
    auto* entry = engine::Dictionary::create();
    setText(entry, code->getString(), "code");
    setText(entry, std::to_string(kind), "type");
    letter->items = engine::Array::create();
    letter->items->addObject(entry);
    return letter;
}

}  // namespace

void PlayerLogic::sendNeighborRequset(int receiver, engine::String* code, int kind) {
    if (Global::instance()->isInGuide()) return Global::showMsgWithLabel(kSentText);
    if (receiver <= kLastSystemId) return Global::showMsgBox("不能送系统好友礼物");
    if (!code) return;
    sendNeighborRequset(itemLetter(receiver, code, kind, 1).get());
}

void PlayerLogic::blagNeighborRequset(int receiver, engine::String* code, int kind) {
    if (receiver <= kLastSystemId) return Global::showMsgBox("不能找系统好友索要");
    if (!code) return;
    sendNeighborRequset(itemLetter(receiver, code, kind, 2).get());
}

void PlayerLogic::sendNeighborRequset(NeighborRequest* letter) {
    if (!letter) return;
    if (Global::instance()->isInGuide()) return Global::showMsgWithLabel(kSentText);
    if (!sentRequestTable) sentRequestTable = engine::Dictionary::create();
    if (letter->type == 0 && friendTable.objectForKey(letter->receiver)) return Global::showMsgBox(kAlreadyFriendText);
    if (letter->type == 0 && sentRequestTable->objectForKey(letter->receiver))
        return Global::showMsgBox(kRepeatedInviteText);
    sentRequestTable->setObject(engine::String::create(""), letter->receiver);
    Global::openWaitWin();
    Transaction::send<SendRequestTran>(letterParams(*letter), letter);
    if (letter->origin == 3) TaskLogic::create()->checkTask(16, nullptr, 1);
}

void PlayerLogic::sendNeighborRequsetOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == 122) return Global::showMsgBox("道具不足无法送出");
        if (ret == 142) return Global::showMsgBox(kAlreadyFriendText);
        return Transaction::showUnknownCode(ret);
    }
    Global::showMsgBox("信息发送成功");
    const auto* letter = dynamic_cast<const NeighborRequest*>(reply ? reply->objectForKey("oldParm") : nullptr);
    if (!letter || letter->type != 1) return;
    for (const std::string& code : askedItems(*letter)) {
        if (ItemObj* item = getItemByCode(code)) {
            item->num = std::max(0, item->num - 1);
            putItem(item);
        }
    }
    if (m_itemListener) m_itemListener->replaceItemCallBack();
}

void PlayerLogic::acceptRequset(NeighborRequest* letter) {
    if (!letter) return;
    if (letter->type == 2 && letter->del == 0 && !coversAll(*this, askedItems(*letter)))
        return Global::showMsgWithLabel(kNotEnoughToGiveText);
    Global::openWaitWin();
    Transaction::send<AcceptRequestTran>(letterParams(*letter), letter);
}

void PlayerLogic::acceptRequsetOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == 143) return Global::showMsgBox("对方好友数已经到达上限，无法添加好友");
        if (ret == 144)
            return Global::showMsgBox("自己好友数已经到达上限，无法添加好友! 开通VIP并提高VIP等级可以提高好友人数上限");
        return Transaction::showUnknownCode(ret);
    }
    engine::RefPtr<NeighborRequest> letter(dynamic_cast<NeighborRequest*>(reply->objectForKey("oldParm")));
    if (!letter) return;
    if (letter->del == 1) {
        requestTable.removeObjectForKey(letter->id);
        Global::showMsgWithLabel("成功删除消息");
        if (m_lettersListener) m_lettersListener->email_letters_accept(letter.get());
        return;
    }
    switch (letter->type) {
        case 0: {
            if (const engine::Dictionary* p = dictAt(reply, "p"); p && ReplyValues::has(p, "id")) {
                Neighbor* neighbor = Neighbor::create(p);
                friendTable.setObject(neighbor, neighbor->id);
                neighbor->release();
            }
            requestTable.removeObjectForKey(letter->id);
            letter->del = 1;
            break;
        }
        case 1:
            if (letter->giftReturn == 0) {
                letter->giftReturn = 1;
                Global::showMsgWithLabel("成功接收礼物");
                if (const engine::Dictionary* p = dictAt(reply, "p")) {
                    const std::string code = ReplyValues::text(p, "code");
                    const int kind = ReplyValues::integer(p, "type");
                    Global* hub = Global::instance();
                    if (kind == 1 && !code.empty()) {
                        addOwnedItem(code, hub->ownPlayer.id, 1);
                    } else if (kind == 0 && !code.empty()) {
                        hub->ownPlayer.attires += code + ",";
                        if (FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code)) row->owned = true;
                    }
                }
            } else {
                requestTable.removeObjectForKey(letter->id);
                Global::showMsgWithLabel("成功回赠礼物");
            }
            break;
        case 2: {
            // All or nothing: a short item leaves every count and the letter as they were.
            const std::vector<std::string> codes = askedItems(*letter);
            if (!coversAll(*this, codes)) return Global::showMsgWithLabel(kNotEnoughToGiveText);
            for (const std::string& code : codes) {
                ItemObj* item = getItemByCode(code);
                item->num = std::max(0, item->num - 1);
                putItem(item);
            }
            Global::showMsgWithLabel("对方索要礼物已顺利送达");
            requestTable.removeObjectForKey(letter->id);
            letter->del = 1;
            break;
        }
        default:
            requestTable.removeObjectForKey(letter->id);
            letter->del = 1;
            break;
    }
    if (m_lettersListener) m_lettersListener->email_letters_accept(letter.get());
    post("SHOW_EMAIL_COUNT", engine::String::create(std::to_string(requestTable.count())));
}

void PlayerLogic::loadRecommendFriend() {
    if (Global::instance()->isInGuide()) {
        auto* list = engine::Array::create();
        list->addObject(createGuideWork().get());
        return post("Recommend_Friend_Message", list);
    }
    Transaction::send<GetRecommendTran>();
}

void PlayerLogic::loadRecommendFriendOK(const engine::Dictionary* reply) {
    if (!succeeded(reply)) {
        engine::log(engine::LogLevel::Warn, "recommendation refused with code %d", ReplyValues::integer(reply, "ret"));
        return;
    }
    post("Recommend_Friend_Message", neighborsOfReply(reply, 3, false));
}

void PlayerLogic::loadLocationFriend() {
    if (!locationOn() && !Global::instance()->isInGuide()) return Global::showMsgBox(kNoPositionText);
    Transaction::send<GetLocationTran>();
}

void PlayerLogic::loadLocationFriendOK(const engine::Dictionary* reply) {
    if (!succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == 119) return Global::showMsgBox(kNoPositionText);
        engine::log(engine::LogLevel::Warn, "nearby search refused with code %d", ret);
        return;
    }
    engine::Array* list = neighborsOfReply(reply, 1, true);
    if (list->count() == 0) Global::showErrorMsgWithLabel("未查询到附近玩家");
    post("SearchFriend_Neighboring", list);
}

void PlayerLogic::shake() {
    if (!locationOn()) return Global::showMsgBox("定位服务未开通无法使用摇一摇");
    Transaction::send<ShakeTran>();
}

void PlayerLogic::shakeOver(const engine::Dictionary* reply) {
    if (!succeeded(reply)) {
        engine::log(engine::LogLevel::Warn, "shake refused with code %d", ReplyValues::integer(reply, "ret"));
        return;
    }
    engine::Array* list = neighborsOfReply(reply, 2, true);
    if (list->count() == 0) return Global::showErrorMsgWithLabel("未能通过摇一摇查找到好友");
    post("SearchFriend_Neighboring", list);
}

void PlayerLogic::importFriendsByPhone(engine::Array*) { TaskLogic::create()->checkTask(17, nullptr, 1); }
// ---- profile texts, recharge orders and promoter binding ----

void PlayerLogic::setSignText(const std::string& signText, const std::string& city, const std::string& province,
                              const std::string& phone) {
    auto texts = [&] {
        auto* dict = engine::Dictionary::create();
        dict->setObject(engine::String::create(signText), "signText");
        dict->setObject(engine::String::create(city), "city");
        dict->setObject(engine::String::create(province), "province");
        dict->setObject(engine::String::create(phone), "phone");
        return dict;
    };
    Transaction::send<SetSignTextTran>(texts(), texts());
}

void PlayerLogic::setSignTextOK(engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 97) return Global::showMsgBox(kSensitiveSignText);
    // Nobody waits on the save: a refusal simply keeps the old texts.
    if (ret != 0) return;
    const auto* sent = reply ? dynamic_cast<const engine::Dictionary*>(reply->objectForKey("oldParm")) : nullptr;
    if (!sent) return;
    Player& own = Global::instance()->ownPlayer;
    own.signText = ReplyValues::text(sent, "signText");
    own.city = ReplyValues::text(sent, "city");
    own.province = ReplyValues::text(sent, "province");
    own.phone = ReplyValues::text(sent, "phone");
    Global::showMsgWithLabel(kSignSavedText);
}

void PlayerLogic::newBill(int amount) {
    // One order at a time: a second tap must not open a second payment.
    if (billPending) return;
    billPending = true;
    Global* hub = Global::instance();
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(amount)), "num");
    params->setObject(engine::String::create(std::to_string(hub->channelId)), "cID");
    params->setObject(engine::String::create(std::to_string(hub->serverId)), "sID");
    Transaction::send<NewBillTran>(params, amount);
}

void PlayerLogic::newBillOK(engine::Dictionary* reply, int amount) {
    billPending = false;
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const auto* order = reply ? dynamic_cast<const engine::Dictionary*>(reply->objectForKey("p")) : nullptr;
    const std::string& orderId = ReplyValues::text(order, "orderID");
    const std::string& productId = ReplyValues::text(order, "id");
    if (orderId.empty() || productId.empty()) {
        engine::log(engine::LogLevel::Warn, "newBill: the order reply lacks its order number or product");
        return Global::showMsgBox(kBadOrderText);
    }
    ServiceSDK::ServicePay(orderId, amount, productId);
}

void PlayerLogic::buyCash(int amount) {
    const int type = Global::instance()->ownPlayer.type;
    if (type == 0 || type == 2) return Global::showMsgBox(kNotOpenYetText);
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(amount)), "num");
    Transaction::send<BuyCashTran>(params);
}

void PlayerLogic::buyCashOK() { Global::showMsgWithLabel(kRechargedText); }

void PlayerLogic::bindingSpreader(const std::string& code) {
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code), "code");
    Transaction::send<BindingSpreaderTran>(params);
}

void PlayerLogic::bindingSpreaderOver(engine::Dictionary* reply, engine::Dictionary* params) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    const char* outcome = "1";
    if (ret == 450) {
        Global::showMsgBox("绑定的ID不存在");
    } else if (ret == 451) {
        Global::showMsgBox("绑定推广人时推广人等级<20：您选择绑定的玩家等级未满20级，不可绑定。");
    } else if (ret == 452) {
        Global::showMsgBox("您已经于该ID成为绑定关系，无法再次绑定。");
    } else if (ret != 0) {
        Transaction::showUnknownCode(ret);
    } else {
        Global::instance()->ownPlayer.bindSpreader = ReplyValues::text(params, "code");
        const std::string& name = ReplyValues::text(reply, "p");
        std::vector<char> text(name.size() + 256);
        std::snprintf(text.data(), text.size(), "恭喜，玩家 %s 成功成为您的推广人，系统将发送奖励邮件，请注意收取。",
                      name.c_str());
        Global::showMsgBox(text.data());
        outcome = "2";
    }
    engine::NotificationCenter::getInstance()->postNotification("event_Bound_ID_Callback",
                                                                engine::String::create(outcome));
}

// ---- outfits ----

void PlayerLogic::buyAttire(engine::String* code, int type) {
    if (!code) return;
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code->getString()), "attire");
    params->setObject(engine::String::create(std::to_string(type)), "type");
    auto* echo = engine::Dictionary::create();
    echo->setObject(engine::String::create(code->getString()), "attire");
    Transaction::send<BuyAttireTran>(params, echo);
}

void PlayerLogic::buyAttireOk(engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 153) return Global::showMsgBox(kVipAttireText);
    // Only a purchase the server made dresses the player.
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const auto* sent = dynamic_cast<const engine::Dictionary*>(reply->objectForKey("oldParm"));
    const std::string code = ReplyValues::text(sent, "attire");
    if (code.empty()) return;
    Player& own = Global::instance()->ownPlayer;
    own.attire = code;
    own.attires += code + ",";
    FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code);
    if (row) {
        const Lang* lang = ConfigLogic::create()->getLangByCode(row->code);
        const std::string name = lang ? lang->name : row->code;
        const char* format = row->owned ? "%s 换装成功！" : "%s 购买成功！";
        std::vector<char> text(name.size() + 64);
        std::snprintf(text.data(), text.size(), format, name.c_str());
        Global::showMsgBox(text.data());
        row->owned = true;
    }
    if (m_attireListener) m_attireListener->replaceAttireSucessCallBack();
    engine::RefPtr<engine::String> task(engine::String::create(code.substr(1)));
    TaskLogic::create()->checkTask(43, task.get(), 1);
    engine::NotificationCenter::getInstance()->postNotification("BUY_ATTIRE_OVER", row);
}

// ---- rewards, gift codes and the hooligan game ----

namespace {

std::string langName(const std::string& code) {
    const Lang* lang = ConfigLogic::create()->getLangByCode(code);
    return lang ? lang->name : code;
}

void listResources(std::string& text, const engine::Dictionary* from, const char* pointKey) {
    const std::pair<const char*, const char*> kinds[] = {{"cash", "金币"}, {"coins", "钞票"}, {pointKey, "Tamsel币"}};
    for (auto [key, name] : kinds) {
        const int amount = ReplyValues::integer(from, key);
        if (amount > 0) text += std::string(name) + " * " + std::to_string(amount) + " ";
    }
}

void creditItem(std::string& text, const std::string& code, int num) {
    if (code.empty()) return;
    PlayerLogic* logic = PlayerLogic::create();
    engine::RefPtr<ItemObj> item(logic->getItemByCode(code));
    if (!item) item = ItemObj::createForCode(code, Global::instance()->ownPlayer.id);
    item->addNum(num);
    logic->putItem(item.get());
    text += langName(code) + " * " + std::to_string(num) + " ";
}

void creditBuilding(std::string& text, const std::string& code, int id) {
    if (code.empty()) return;
    engine::RefPtr<Building> building = engine::adopt(new Building());
    building->id = id;
    building->code = code;
    building->pack = 1;
    building->oldPack = 1;
    BuildLogic::create()->putBuild(building.get());
    text += langName(code) + " * 1 ";
}

void creditAttire(std::string& text, const std::string& code, bool wear) {
    if (code.empty()) return;
    Player& own = Global::instance()->ownPlayer;
    own.attires += code + ",";
    if (wear) own.attire = code;
    if (FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code)) row->owned = true;
    text += langName(code) + " * 1 ";
}

const engine::Array* arrayIn(const engine::Dictionary* dict, const char* key) {
    return dict ? dynamic_cast<const engine::Array*>(dict->objectForKey(key)) : nullptr;
}
const engine::Dictionary* dictIn(const engine::Dictionary* dict, const char* key) {
    return dict ? dynamic_cast<const engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}

}  // namespace

void PlayerLogic::takeLoginReward() { Transaction::send<TakeLoginTran>(); }

void PlayerLogic::takeLoginRewardOK(engine::Dictionary* reply) {
    // Nobody waits on it: a refused reward stays untaken.
    if (ReplyValues::integer(reply, "ret") != 0) return;
    std::string text = "获得物品: ";
    listResources(text, dictIn(reply, "r"), "partyPoint");
    if (const engine::Array* entries = arrayIn(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            const std::string& code = ReplyValues::text(entry, "code");
            switch (ReplyValues::integer(entry, "type")) {
                case 2: creditItem(text, code, ReplyValues::integer(entry, "num")); break;
                case 3:
                    if (const engine::Array* ids = arrayIn(entry, "wos"))
                        for (engine::Ref* id : *ids)
                            if (auto* value = dynamic_cast<engine::String*>(id)) creditBuilding(text, code, std::atoi(value->getCString()));
                    break;
                case 7: creditAttire(text, ReplyValues::text(entry, "attire"), false); break;
                default: break;
            }
        }
    }
    Global::showMsgBox(text);
    Global::instance()->ownPlayer.takeLogin = 1;
}

void PlayerLogic::exchange(const std::string& code) {
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code), "code");
    Transaction::send<ExchangeTran>(params);
}

void PlayerLogic::exchangeOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    const std::pair<int, const char*> refusals[] = {
        {300, "激活码不存在！"}, {301, "激活码已经失效！"}, {302, "激活码已经过期！"}, {303, "您已经使用过同类型的激活码"}};
    for (auto [code, text] : refusals)
        if (ret == code) return Global::showMsgBox(text);
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const engine::Dictionary* gift = dictIn(reply, "p");
    std::string text = "兑换 " + ReplyValues::text(gift, "name") + " 获得物品: ";
    listResources(text, reply, "point");
    if (const engine::Array* items = arrayIn(gift, "items"))
        for (engine::Ref* object : *items) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            creditItem(text, ReplyValues::text(entry, "code"), ReplyValues::integer(entry, "num"));
        }
    if (const engine::Array* builds = arrayIn(gift, "builds"))
        for (engine::Ref* object : *builds) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            creditBuilding(text, ReplyValues::text(entry, "code"), ReplyValues::integer(entry, "id"));
        }
    if (const engine::Array* attires = arrayIn(gift, "attires"))
        for (engine::Ref* object : *attires)
            if (auto* code = dynamic_cast<engine::String*>(object)) creditAttire(text, code->getString(), true);
    Global::showMsgBox(text);
}

void PlayerLogic::takeActive(int amount) {
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(amount)), "value");
    Transaction::send<TakeActiveTran>(params, amount);
}

void PlayerLogic::takeActiveOver(engine::Dictionary* reply, int /*amount*/) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 145) return Global::showMsgBox("活跃度不足，无法兑换奖励");
    if (ret == 146) return Global::showMsgBox("该奖励已经兑换,请明天再来!");
    if (ret != 0) return Transaction::showUnknownCode(ret);
    std::string text = "获得物品: ";
    listResources(text, dictIn(reply, "r"), "partyPoint");
    if (const engine::Array* entries = arrayIn(reply, "p"))
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            creditItem(text, ReplyValues::text(entry, "code"), ReplyValues::integer(entry, "num"));
        }
    TaskLogic::create()->checkTask(48, nullptr, 1);
    engine::NotificationCenter::getInstance()->postNotification("GET_REWARD");
    Global::showMsgBox(text);
}

void PlayerLogic::treasureBowlClick() {
    Player& own = Global::instance()->ownPlayer;
    ++own.tbClicks;
    if (!own.tbDropPending) return;
    engine::RefPtr<engine::Dictionary> drop = own.tbDrop;
    own.tbDropPending = false;
    if (drop) ItemLogic::create()->takeReward(drop.get(), false)->release();
    auto* kinds = engine::Array::create();
    for (const char* key : {"coins", "cash", "point"})
        if (ReplyValues::integer(drop.get(), key) > 0) kinds->addObject(engine::String::create(key));
    if (const engine::Array* items = arrayIn(drop.get(), "items"))
        for (engine::Ref* object : *items)
            kinds->addObject(engine::String::create(ReplyValues::text(dynamic_cast<const engine::Dictionary*>(object), "code")));
    if (kinds->count() > 0) TaskLogic::create()->checkTask(47, nullptr, 1);
    auto* shown = engine::Dictionary::create();
    shown->setObject(engine::String::create(std::to_string(own.tbCount)), "count");
    shown->setObject(kinds, "items");
    engine::NotificationCenter::getInstance()->postNotification("itemobject_click_drop", shown);
}

void PlayerLogic::playGame(int score, int win, int card) {
    Global* hub = Global::instance();
    if (hub->isInGuide()) {
        DefendMessage* result = DefendMessage::create();
        result->coins = 2000;
        result->experience = 10;
        result->won = true;
        return Global::showMsgBoxWithDefend(result);
    }
    if (card == 1) {
        const ItemObj* item = getItemByCode("item26");
        if (!item || item->num <= 0) return;
    }
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(score)), "jifen");
    params->setObject(engine::String::create(std::to_string(win)), "win");
    params->setObject(engine::String::create(std::to_string(card)), "uc");
    Transaction::send<PlayGameTran>(params);
}

void PlayerLogic::playGameOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const engine::Dictionary* p = dictIn(reply, "p");
    if (ReplyValues::integer(p, "uc") == 1)
        if (ItemObj* card = getItemByCode("item26")) {
            card->addNum(-1);
            putItem(card);
        }
    engine::RefPtr<DefendMessage> result(DefendMessage::create(p));
    Global* hub = Global::instance();
    if (ReplyValues::integer(p, "win") == 1) {
        TaskLogic::create()->checkTask(9, nullptr, 1);
        if (hub->hooliganCount >= 1 && --hub->hooliganCount <= 0) hub->guestInterval = 3.0f;
        ++hub->ownPlayer.res.hitTimes;
    } else if (!hub->isInGuide()) {
        if (ItemObjectLayer* layer = hub->itemObjectLayer)
            if (RoleControllLayer* roles = layer->getRoleControll()) roles->addHoodlum();
    }
    engine::NotificationCenter::getInstance()->postNotification("QUICK_HIT_ROGUE", result.get());
}

engine::Array* PlayerLogic::getLogins() {
    auto* days = engine::Array::create();
    days->retain();
    ConfigLogic* config = ConfigLogic::create();
    engine::RefPtr<engine::Array> rows(config->getAllLogins());
    if (!rows) return days;
    for (engine::Ref* object : *rows) {
        if (days->count() >= 15) break;
        auto* row = dynamic_cast<LoginRewardConfig*>(object);
        if (!row) continue;
        switch (row->type) {
            case 2:
                if (const ItemConfig* item = config->getItemConfig(row->code)) row->icon = item->icon;
                row->name = langName(row->code);
                break;
            case 3:
                if (const BuildConfig* build = config->getBuildConfigByCode(row->code)) row->icon = build->icon;
                row->name = langName(row->code);
                break;
            case 7: {
                const std::string code = (Global::instance()->ownPlayer.gender == 1 ? "n" : "v") + row->code;
                if (const FashionConfig* outfit = config->getFashionConfigByCode(code)) row->icon = outfit->icon;
                row->name = langName(code);
                break;
            }
            case 6: row->icon = "i_0030"; row->name = "钞票"; break;
            case 4: row->icon = "i_0031"; row->name = "金币"; break;
            case 5: row->icon = "i_0041"; row->name = "Tamsel币"; break;
            default: break;
        }
        days->addObject(row);
    }
    return days;
}

engine::Array* PlayerLogic::getUIs() const {
    auto* states = engine::Array::create();
    states->retain();
    for (int i = 0; i < 9; ++i) states->addObject(engine::String::create("1"));
    return states;
}

void PlayerLogic::getActive() {
    Global::openWaitWin();
    Transaction::send<GetActiveTran>();
}

void PlayerLogic::getActiveOver(engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret != 0) return Transaction::showUnknownCode(ret);
    engine::RefPtr<EventTitle> page(EventTitle::create());
    page->countValue = 0;
    page->info = Active::create(dictIn(reply, "p"));
    if (engine::Array* titles = EventLogic::create()->getEventTitles(); titles && titles->count() > 0)
        if (const auto* first = dynamic_cast<const EventTitle*>(*titles->begin())) {
            page->period = first->period;
            page->describe = first->describe;
        }
    engine::NotificationCenter::getInstance()->postNotification("stc_event_select_event_callback", page.get());
}
