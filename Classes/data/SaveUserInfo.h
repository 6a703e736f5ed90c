// The few values the game keeps on the phone: account, server, guide progress, switches, shares, heads.
#pragma once

#include <string>
#include <string_view>

// Each operation reads or writes one key of the settings store; every write flushes the store and
// returns whether the value reached the file. The password lives only in the protected store.
// Per-player keys are formed with the hub's own player id (or, for the guide index, the account id
// text of the login reply); the forms taking an id explicitly serve any player.
class SaveUserInfo {
public:
    SaveUserInfo() = delete;

    // "u" in the settings store, "p" in the protected store.
    static bool saveUserAndPassword(std::string_view user, std::string_view password);
    static std::string loadUser();
    static std::string loadPassword();

    // "pid": the party this player hosts, 0 when none.
    static bool saveOwnerPartyId(int partyId);
    static int loadOwnerPartyId();

    // "gid" + account id text: the new-player guide step, 0 when none.
    static bool saveGuideIndex(int index);
    static int loadGuideIndex();
    static bool saveGuideIndex(std::string_view userId, int index);
    static int loadGuideIndex(std::string_view userId);
    // "guide" + player id: 101 once the older guide is finished or skipped.
    static bool setGuideState(int state);
    static int getGuideState();
    static bool setGuideState(int playerId, int state);
    static int getGuideState(int playerId);

    // Hint and effect switches per player, stored inverted: 0 on (also when absent), 1 off.
    static bool saveWithSEC(int value);
    static int loadBySEC();
    static bool saveWithDrink(int value);
    static int loadByDrink();
    static bool saveWithEffect(int value);
    static int loadByEffect();
    static bool saveWithFriendLogin(int value);
    static int loadByFriendLogin();
    static bool saveWithSEC(int playerId, int value);
    static int loadBySEC(int playerId);
    static bool saveWithDrink(int playerId, int value);
    static int loadByDrink(int playerId);
    static bool saveWithEffect(int playerId, int value);
    static int loadByEffect(int playerId);
    static bool saveWithFriendLogin(int playerId, int value);
    static int loadByFriendLogin(int playerId);

    // Share targets: 1 Sina Weibo "sinawb", 2 Tencent Weibo "txwb", 3 QQ space "qqspace",
    // 4 WeChat moments "wxpyq"; another type stores nothing (the store is still flushed).
    static bool saveShareType(int type, bool enabled);
    static bool getSinaWB();
    static bool getTXWB();
    static bool getQQSpace();
    static bool getWX();

    // "verRes2": the local resource version, "0.0.0" on a fresh install.
    static bool saveVerRes(std::string_view version);
    static std::string loadVerRes();
    // "serverID" (-1 when none) and "serverName" ("推荐服务器" when none): the last game server.
    static bool saveServerID(int serverId);
    static int loadServerID();
    static bool saveServerName(std::string_view name);
    static std::string loadServerName();

    // "quick_btn_main_ui" + slot + player id: the function a quick slot of the main screen holds, 0
    // (an empty slot) when absent.
    static int getTag(int slot);
    static bool setTag(int slot, int function);
    static int getTag(int playerId, int slot);
    static bool setTag(int playerId, int slot, int function);

    // "head_" + player id: the local file name of that player's downloaded head picture.
    static bool saveHeadName(int playerId, std::string_view fileName);
    static std::string loadHeadName(int playerId);

private:
    // An earlier install kept "p" in the plain settings file: move it to the protected store.
    static void movePlainPassword();
};
