// The few values the game keeps on the phone: account, server, guide progress, switches, shares, heads.
#include "data/SaveUserInfo.h"

#include "engine/core/Log.h"
#include "engine/io/SecureStore.h"
#include "engine/io/UserDefault.h"
#include "shell/hub/GlobalPlayers.h"

namespace {

// These names are the format of the stored data: changing one makes the values saved by existing
// installs unreachable.
constexpr const char* kUser = "u";
// The same key is used in both stores: the settings hold it only until movePlainPassword has run
// through, the protected store holds it afterwards.
constexpr const char* kPassword = "p";
constexpr const char* kOwnerPartyId = "pid";
constexpr const char* kVerRes = "verRes2";
constexpr const char* kServerId = "serverID";
constexpr const char* kServerName = "serverName";
constexpr const char* kDefaultVerRes = "0.0.0";
constexpr const char* kDefaultServerName = "推荐服务器";

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// Read anew at every call, so the short forms below address the player the hub holds at that
// moment. Called before the hub has its player, they would use a key formed with another id.
int ownPlayerId() { return GlobalPlayers::get()->ownPlayer.id; }
const std::string& ownUserId() { return GlobalPlayers::get()->ownUserId; }

// Joins prefix and number directly: "sec" and 42 give "sec42".
std::string playerKey(const char* prefix, int playerId) { return prefix + std::to_string(playerId); }

// The result is that of the flush, so false means the value may be lost at the next start.
bool saveInt(const std::string& key, int value) {
    store()->setIntegerForKey(key, value);
    return store()->flush();
}

bool saveText(const std::string& key, std::string_view value) {
    store()->setStringForKey(key, value);
    return store()->flush();
}

}  // namespace

// Runs at the head of every account operation and can be repeated freely. Once the plain copy is
// gone it returns at the first test; if it had to stop halfway, the plain copy is still there and
// the next call tries again.
void SaveUserInfo::movePlainPassword() {
    std::string plain = store()->getStringForKey(kPassword);
    if (plain.empty()) return;
    engine::SecureStore* secure = engine::SecureStore::getInstance();
    // While the protected store cannot be read, an empty answer says nothing: the move waits.
    if (!secure->isReadable()) return;
    // A password saved since then in the protected store is the newer one.
    if (secure->getStringForKey(kPassword).empty()) {
        // Reached only when the protected store is readable and holds no password, so a newer one
        // is never overwritten by the old plain one.
        secure->setStringForKey(kPassword, plain);
        // The plain copy goes only once the protected one is safely written.
        if (!secure->flush()) {
            engine::log(engine::LogLevel::Error, "remembered password not moved to the protected store");
            return;
        }
    }
    // Reached after a successful move and also when the protected store already had a password; in
    // both cases the plain copy is no longer needed.
    store()->deleteValueForKey(kPassword);
    if (!store()->flush()) engine::log(engine::LogLevel::Error, "old plain password not removed from the settings");
}

// The old plain copy is dealt with first. This matters when the new password is empty: a plain
// copy left behind would be taken for the missing password by the next load and brought back.
bool SaveUserInfo::saveUserAndPassword(std::string_view user, std::string_view password) {
    movePlainPassword();
    engine::SecureStore* secure = engine::SecureStore::getInstance();
    secure->setStringForKey(kPassword, password);
    // The result is kept instead of returned at once, so the user name is still saved when the
    // protected store fails.
    bool secured = secure->flush();
    store()->setStringForKey(kUser, user);
    // The flush stands on the left of && so that it runs even when secured is false; true needs
    // both stores written.
    return store()->flush() && secured;
}

std::string SaveUserInfo::loadUser() {
    movePlainPassword();
    return store()->getStringForKey(kUser);
}

// The move comes first so that a password from an earlier install is found by the read below.
// While the protected store is unreadable the plain copy stays put and is not used as a
// substitute.
std::string SaveUserInfo::loadPassword() {
    movePlainPassword();
    return engine::SecureStore::getInstance()->getStringForKey(kPassword);
}

bool SaveUserInfo::saveOwnerPartyId(int partyId) { return saveInt(kOwnerPartyId, partyId); }
int SaveUserInfo::loadOwnerPartyId() { return store()->getIntegerForKey(kOwnerPartyId, 0); }

// The short forms only fill in the id. The guide index goes by the account id text, the guide
// state by the numeric player id, so the two are not interchangeable.
bool SaveUserInfo::saveGuideIndex(int index) { return saveGuideIndex(ownUserId(), index); }
int SaveUserInfo::loadGuideIndex() { return loadGuideIndex(ownUserId()); }
bool SaveUserInfo::setGuideState(int state) { return setGuideState(ownPlayerId(), state); }
int SaveUserInfo::getGuideState() { return getGuideState(ownPlayerId()); }

bool SaveUserInfo::saveGuideIndex(std::string_view userId, int index) {
    // The view is turned into a std::string because a literal and a string_view cannot be joined
    // with +.
    return saveInt("gid" + std::string(userId), index);
}
int SaveUserInfo::loadGuideIndex(std::string_view userId) {
    return store()->getIntegerForKey("gid" + std::string(userId), 0);
}

bool SaveUserInfo::setGuideState(int playerId, int state) { return saveInt(playerKey("guide", playerId), state); }
int SaveUserInfo::getGuideState(int playerId) { return store()->getIntegerForKey(playerKey("guide", playerId), 0); }

// Each short form forwards to the overload with a player id further down; argument count alone
// picks between them, as both take plain integers.
bool SaveUserInfo::saveWithSEC(int value) { return saveWithSEC(ownPlayerId(), value); }
int SaveUserInfo::loadBySEC() { return loadBySEC(ownPlayerId()); }
bool SaveUserInfo::saveWithDrink(int value) { return saveWithDrink(ownPlayerId(), value); }
int SaveUserInfo::loadByDrink() { return loadByDrink(ownPlayerId()); }
bool SaveUserInfo::saveWithEffect(int value) { return saveWithEffect(ownPlayerId(), value); }
int SaveUserInfo::loadByEffect() { return loadByEffect(ownPlayerId()); }
bool SaveUserInfo::saveWithFriendLogin(int value) { return saveWithFriendLogin(ownPlayerId(), value); }
int SaveUserInfo::loadByFriendLogin() { return loadByFriendLogin(ownPlayerId()); }

// The value is stored as given, with no check or inversion here: callers pass 0 for on and 1 for
// off. The loads default to 0, so a player without an entry has the switch on.
bool SaveUserInfo::saveWithSEC(int playerId, int value) { return saveInt(playerKey("sec", playerId), value); }
int SaveUserInfo::loadBySEC(int playerId) { return store()->getIntegerForKey(playerKey("sec", playerId), 0); }
bool SaveUserInfo::saveWithDrink(int playerId, int value) { return saveInt(playerKey("drink", playerId), value); }
int SaveUserInfo::loadByDrink(int playerId) { return store()->getIntegerForKey(playerKey("drink", playerId), 0); }
bool SaveUserInfo::saveWithEffect(int playerId, int value) { return saveInt(playerKey("effect", playerId), value); }
int SaveUserInfo::loadByEffect(int playerId) { return store()->getIntegerForKey(playerKey("effect", playerId), 0); }
bool SaveUserInfo::saveWithFriendLogin(int playerId, int value) {
    return saveInt(playerKey("friendlogin", playerId), value);
}
int SaveUserInfo::loadByFriendLogin(int playerId) {
    return store()->getIntegerForKey(playerKey("friendlogin", playerId), 0);
}

bool SaveUserInfo::saveShareType(int type, bool enabled) {
    static const char* const kShareKeys[] = {"sinawb", "txwb", "qqspace", "wxpyq"};
    // Types start at 1 and the table at 0, so type 3 picks "qqspace". The range test keeps 0 or 5
    // from reading outside the table; such a call can still return true, as the result tells only
    // about the flush.
    if (type >= 1 && type <= 4) store()->setBoolForKey(kShareKeys[type - 1], enabled);
    return store()->flush();
}
// The getters repeat the key texts of the table in saveShareType; a key changed in one place must
// be changed in the other. A target never saved reads as off.
bool SaveUserInfo::getSinaWB() { return store()->getBoolForKey("sinawb", false); }
bool SaveUserInfo::getTXWB() { return store()->getBoolForKey("txwb", false); }
bool SaveUserInfo::getQQSpace() { return store()->getBoolForKey("qqspace", false); }
bool SaveUserInfo::getWX() { return store()->getBoolForKey("wxpyq", false); }

bool SaveUserInfo::saveVerRes(std::string_view version) { return saveText(kVerRes, version); }
std::string SaveUserInfo::loadVerRes() { return store()->getStringForKey(kVerRes, kDefaultVerRes); }
bool SaveUserInfo::saveServerID(int serverId) { return saveInt(kServerId, serverId); }
// The default is -1 and not 0, so that no saved server can be told from a server with id 0.
int SaveUserInfo::loadServerID() { return store()->getIntegerForKey(kServerId, -1); }
bool SaveUserInfo::saveServerName(std::string_view name) { return saveText(kServerName, name); }
std::string SaveUserInfo::loadServerName() { return store()->getStringForKey(kServerName, kDefaultServerName); }

namespace {
// The slot comes before the player id in the key, the reverse of the argument order of getTag and
// setTag: slot 2 of player 57 gives "quick_btn_main_ui257".
std::string quickSlotKey(int slot, int playerId) {
    return "quick_btn_main_ui" + std::to_string(slot) + std::to_string(playerId);
}
}  // namespace

// With two integers getTag takes player and slot, but setTag takes slot and function for the own
// player; the compiler cannot notice a mix-up.
int SaveUserInfo::getTag(int slot) { return getTag(ownPlayerId(), slot); }
bool SaveUserInfo::setTag(int slot, int function) { return setTag(ownPlayerId(), slot, function); }
int SaveUserInfo::getTag(int playerId, int slot) { return store()->getIntegerForKey(quickSlotKey(slot, playerId), 0); }
bool SaveUserInfo::setTag(int playerId, int slot, int function) {
    return saveInt(quickSlotKey(slot, playerId), function);
}

// Keeps only the file name; writing the picture itself is up to the caller.
bool SaveUserInfo::saveHeadName(int playerId, std::string_view fileName) {
    return saveText(playerKey("head_", playerId), fileName);
}
std::string SaveUserInfo::loadHeadName(int playerId) { return store()->getStringForKey(playerKey("head_", playerId)); }
