// The own player's state beside the hub's records: owned items, friends, letters, visited staff, listeners, and every resource change.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "shell/hub/BaseLogic.h"
#include "shell/hub/Singleton.h"

class CreateSuperCustomer;
class Email_letters_accept;
class ItemObj;
class Neighbor;
class NeighborRequest;
class Player;
class PlayerRes;
class PlayerResoureChange;
class RefreshAttire;
class RefreshItem;

// Defined by part: PlayerLogic.cpp (tables and resources), PlayerLogicAccount.cpp (account, role and
// load), PlayerLogicStaff.cpp (star taps, hiring and firing), PlayerLogicFriends.cpp (friends, letters
// and searches), PlayerLogicRewards.cpp (profile, recharge, outfits and rewards).
// Main thread only. Never put on screen: the scene base only gives it an object lifetime. The
// listeners are not owned; a window that registers itself clears its slot before it goes.
class PlayerLogic : public engine::Scene, public BaseLogic, public Singleton<PlayerLogic> {
public:
    static constexpr const char* kLevelRewardText = "升级奖励已经放入包裹，请查收";
    static constexpr const char* kLevelShareFormat =
        "【Lumivane】经过不懈的努力，%s终于升级到了 %d级，夜店也变得越来越高端大气上档次，快来看看吧。";
    static constexpr const char* kSessionLostText = "用户未登陆或长时间无操作";
    static constexpr const char* kStarShareFormat =
        "【Lumivane】%s成功接待了大明星的，你不想看看还有哪些明星在夜店中吗？一起来玩Lumivane吧！！";
    // Refusals of a login, registration or role reply, by "ret"; 103 and 104 share one text.
    static constexpr const char* kFrozenText = "账号已经被冻结，有疑问请联系客服";
    static constexpr const char* kNotOpenText =
        "亲爱的小伙伴服务器尚未开启，别戳我了，敬请期待11月1日11：00服务器开吧！";
    static constexpr const char* kMaintenanceText = "亲爱的小伙伴，别戳我了，运维大叔正在维护服务器，请稍后尝试登录。";
    static constexpr const char* kNameTakenText = "该用户名已被占用";
    static constexpr const char* kWrongPasswordText = "用户名或密码错误";
    static constexpr const char* kAccountFormText = "用户名和密码必须为6-18位的字母或数字";
    static constexpr const char* kNickCharsText = "昵称中不允许包含空格和任意特殊字符";
    static constexpr const char* kNickSensitiveText = "昵称中包含敏感字请重新填写";
    static constexpr const char* kNickTakenText = "Sorry！昵称被占用";
    // A tap's display list shows at most this many copies of one item entry.
    static constexpr int kMaxShownCopies = 100;

    // The singleton, built on the first call (not autoreleased).
    static PlayerLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    void update(float) override {}

    // ---- listeners (null clears) ----
    void setPlayerResoureChange(PlayerResoureChange* listener) { m_resourceListener = listener; }
    void setCreateSuperCustomer(CreateSuperCustomer* listener) { m_superCustomerListener = listener; }
    void setRefreshItem(RefreshItem* listener) { m_itemListener = listener; }
    void setRefreshAttire(RefreshAttire* listener) { m_attireListener = listener; }
    void setEmail_letters_accept(Email_letters_accept* listener) { m_lettersListener = listener; }
    PlayerResoureChange* getPlayerResoureChange() const { return m_resourceListener; }
    CreateSuperCustomer* getCreateSuperCustomer() const { return m_superCustomerListener; }
    RefreshItem* getRefreshItem() const { return m_itemListener; }
    RefreshAttire* getRefreshAttire() const { return m_attireListener; }
    Email_letters_accept* getEmail_letters_accept() const { return m_lettersListener; }

    // ---- the bad count (nothing in the game reads it) ----
    void addBadCount() { ++m_badCount; }
    void reduceBadCount() { --m_badCount; }
    int getBadCount() const { return m_badCount; }

    // Friends without the three system assistants; never below 0.
    int getNeighborNum() const;

    // A new delta from a reply's "r": every counter 0 and hotMax 1000, then "level", "coins", "cash",
    // "degree", "partyPoint", "hp", "xp", "hot", "vipjf", "vip", "addCash", "useCash", "starlight".
    engine::RefPtr<PlayerRes> dict2Res(const engine::Dictionary* dict) const;
    // Applies a delta to the hub's own player: counters, star-light and hot caps, VIP and level-up
    // consequences, then tells the party room or the home screens. Null changes nothing.
    void resourceChange(const PlayerRes* delta);

    // ---- login, registration and role creation ----
    // Each of login, registerUser and setInfo is dropped while loginPending is set; the reply that ends
    // it (or the request layer's failure paths) clears it. The account texts go to the hub's
    // accountName and accountPassword; the password is never logged.

    // "code" and "password" from the login window; adds "state", "gwin", "version", "device",
    // "system", "platform" and sends "login".
    void login(engine::Dictionary* params);
    // The reply of "login", "registed" and a role-creation "setInfo": only "ret" 0 starts the session.
    // The account texts are not needed: the hub's serve.
    void loginOver(engine::Dictionary* reply, const std::string& account, const std::string& password);
    // "code" and "password"; adds "version", "device", "system", "platform" and sends "registed".
    void registerUser(engine::Dictionary* params);
    void registerUserOver(engine::Dictionary* reply);
    // Sends "oneKeyRegisted" whether or not a login is pending.
    void oneKey();
    // "ret" 0 with a name and a password remembers them and posts "stc_login_onekey_complete" with
    // "p"; anything else keeps the stored account.
    void oneKeyOver(engine::Dictionary* reply);
    // Role creation: "head", "nickname", "gender", sent unchanged as "setInfo".
    void setInfo(engine::Dictionary* params);
    // 94, 97 and 96 refuse the nickname; anything else is a login reply.
    void setInfoOver(engine::Dictionary* reply);
    // One entry "测试服务器", id 1, no host (autoreleased). Nothing calls it.
    engine::Array* getServerList() const;

    // ---- player load ----
    // Sends "getPlayer" for the id; leaves the party room state and forgets the HUD listener.
    void load(const std::string& playerId);
    // Builds the loaded player into the hub; the own club also refreshes the own record and tables, a
    // visit only the shown club's; then the loading scene of the club replaces the running scene.
    void loadOver(engine::Dictionary* reply);

    // ---- owned items ----
    // The owned record of the code, or null.
    ItemObj* getItemByCode(const std::string& code) const;
    // Stores the record under its code, replacing any record there.
    void putItem(ItemObj* item);
    // Sends "getItems" for the own player (nothing in the game calls it: the load fills the table).
    void loadItems();
    // Rebuilds itemTable from "p"; without "p" the table stays as it was.
    void loadItemsOk(const engine::Dictionary* reply);
    // Takes each record's count from the owned record of its code, never below 0; codes not owned
    // and counts not above 0 are skipped.
    void useItems(const engine::Array* used);
    // The owned records of that item type with a count above 0, in table order (autoreleased).
    engine::Array* getItemsByType(int type) const;

    // ---- star guests ----
    // "code", "id", "level", "big" of a tapped star guest; sent when the stamina covers the tap.
    void clickStar(engine::Dictionary* params);
    void clickStarOver(const engine::Dictionary* reply);

    // ---- friends and the shown club's staff ----
    // Rebuilds friendTable: the assistants -2, -4, -3, every "p" entry under its id, and the guide
    // friend under 1 while the guide runs. It does not judge "ret": its callers do.
    void loadNeighborsOk(const engine::Dictionary* reply);
    // Adds every "p" entry to visitEmployeeTable under its id, then the three assistants. Earlier
    // entries stay.
    void getEmployeeOk(const engine::Dictionary* reply);
    // New built-in staff records at the own player's level: assistants -2, -4, -3 and the guide friend 1.
    engine::RefPtr<Neighbor> createWork() const;
    engine::RefPtr<Neighbor> createWork1() const;
    engine::RefPtr<Neighbor> createWork2() const;
    engine::RefPtr<Neighbor> createGuideWork() const;

    // A "ping" answered with "ret" 99: the heartbeat stops and the player is asked to log in again.
    void pingError();
    // The heartbeat's position report ("saveJWD"); its reply is dropped.
    void saveJWD(double longitude, double latitude);

    // ---- tables, in the order the record keeps them ----
    engine::Dictionary itemTable;                         // item code -> ItemObj
    engine::Dictionary visitEmployeeTable;                // player id -> Neighbor of the shown club's staff
    engine::RefPtr<engine::Dictionary> sentRequestTable;  // player ids a letter went to this run
    engine::Dictionary friendTable;                       // player id -> Neighbor, with the assistants -2, -4, -3
    engine::Dictionary requestTable;                      // letter id -> NeighborRequest
    // From sending a login, registration or role request until its outcome.
    bool loginPending = false;

    // ---- friends ----
    // The record of the id from friendTable, else from visitEmployeeTable, else null.
    Neighbor* getNeighborByID(int id) const;
    // New autoreleased arrays of friendTable's records, in table order. An ended hire (hiredTime not
    // after the server time) clears employerID on the records a list visits, where noted.
    engine::Array* getNeighbors();                 // ids 0 and up; clears ended hires
    engine::Array* getNeighborsNotSystem() const;  // ids above 100
    engine::Array* getNeighborsNotHire() const;    // ids 1 and up whose hire has ended
    engine::Array* getCanHireNeighbors();          // assistants, and others not working for us; clears ended hires
    engine::Array* getAllNeighbors();              // every record; assistants take the own level
    // friendTable's entries without the three assistants, never below 0.
    int getCurFriendCount() const;

    // ---- hiring and firing ----
    static constexpr const char* kCardShortFormat = "%s数量不足,是否立即购买？";
    static constexpr const char* kFireConfirmFormat = "确认解雇 %s 吗？";
    static constexpr const char* kStarCoolDownText = "明星卡片CD限制";
    // Sends "hire" (card "0"); an assistant without its card gets the buy offer instead.
    void hireFriend(int friendId, int job, int level);
    // "friendID", "job", "level": hires with the snatch card "item17", or offers to buy one (the offer
    // keeps the dictionary as its OK object). Takes no reference from the caller.
    void hireFriendByCard(engine::Dictionary* params);
    // Only "ret" 0 fills the post; 140, 149, 117, 124, 125 show their texts, other codes the unknown-code box.
    void hireFriendOver(engine::Dictionary* reply);
    void hireStar(engine::Dictionary* params);
    void hireStarOver(engine::Dictionary* reply);
    void fireFriendStart(int friendId, int job, int level, const std::string& name);
    void fireFriend(int friendId, int job, int level);
    // Only "ret" 0 empties the post.
    void fireFriendOver(engine::Dictionary* reply);
    // Sends "fireStar" unless one for the post still waits for its reply.
    void fireStar(int job);
    void fireStarOver(engine::Dictionary* reply);
    // Dismisses staff whose time is over or who were taken by another player: one "fire" per post,
    // one "fireStar" per expired star post until it is answered.
    void checkEmployee();
    // A dismissal not answered after this long (server seconds; past the HTTP client's connect and read
    // timeouts) is taken as lost: the layer answered it itself, and the post may be dismissed again.
    static constexpr int kStarDismissalPatience = 120;

    // ---- letters and friend searches ----
    static constexpr const char* kSentText = "成功发送请求";
    static constexpr const char* kAlreadyFriendText = "对方已经是您的好友";
    static constexpr const char* kRepeatedInviteText = "不要重复给一个玩家发送邀请";
    static constexpr const char* kNotEnoughToGiveText = "数量不足无法给予";
    static constexpr const char* kNoPositionText = "服务器没有您的位置记录，请开启定位服务后再查找附近玩家";
    // Sends "getNeighbors" for the own user; the reply rebuilds friendTable.
    void loadNeighbors();
    // Every letter, friend requests with their standard text (autoreleased).
    engine::Array* getAllNeighborRequest();
    void loadNeighborRequsets();
    void loadNeighborRequsetsOK(const engine::Dictionary* reply);
    // A gift (kind 1 item, 0 outfit) or a request for an item; refused locally for system friends.
    void sendNeighborRequset(int receiver, engine::String* code, int kind);
    void blagNeighborRequset(int receiver, engine::String* code, int kind);
    void sendNeighborRequset(NeighborRequest* letter);
    void sendNeighborRequsetOK(engine::Dictionary* reply);
    // Answers a letter; an item request is refused locally when any asked item is short.
    void acceptRequset(NeighborRequest* letter);
    // A granted item request takes every item or none.
    void acceptRequsetOK(engine::Dictionary* reply);
    void loadRecommendFriend();
    void loadRecommendFriendOK(const engine::Dictionary* reply);
    void loadLocationFriend();
    void loadLocationFriendOK(const engine::Dictionary* reply);
    void shake();
    void shakeOver(const engine::Dictionary* reply);
    void importFriendsByPhone(engine::Array* entries);
    void importFriendsByPhoneOK(const engine::Dictionary*) {}

private:
    friend class Singleton<PlayerLogic>;
    PlayerLogic();
    ~PlayerLogic() override = default;

    void levelUp(int level);
    void creditLevelReward(int level);

    // The owned record of the code, created with count 0 and the code's row when missing, after adding
    // the change; stored in itemTable.
    ItemObj* addOwnedItem(const std::string& code, int ownerId, int change);
    void rebuildItems(const engine::Array* entries);
    // The star guest a tap's hot rise brings; sets the own band top. 0 when none.
    int starGuestOfRise(int hotOld, int hot);
    void bringStarGuest(int guest);
    // The load's staff table and reward times of the loaded player.
    static void readEmployees(const std::string& employeeInfo, Player& player);
    // The own record after an own-club load: the loaded record with what only this client keeps.
    static void takeOwnRecord(const Player& loaded, const engine::Dictionary* dynamic);

    int m_badCount = 0;
    // Post -> server time of the "fireStar" sent for it and not answered yet.
    std::map<int, std::int64_t> m_starDismissalsSent;
    CreateSuperCustomer* m_superCustomerListener = nullptr;
    RefreshAttire* m_attireListener = nullptr;
    RefreshItem* m_itemListener = nullptr;
    PlayerResoureChange* m_resourceListener = nullptr;
    Email_letters_accept* m_lettersListener = nullptr;

public:
    // ---- profile texts, recharge orders and promoter binding ----
    static constexpr const char* kSensitiveSignText = "包含敏感字请重新填写";
    static constexpr const char* kSignSavedText = "成功修改个人签名";
    static constexpr const char* kBadOrderText = "订单生成失败，请稍后再试";
    static constexpr const char* kNotOpenYetText = "暂未开放";
    static constexpr const char* kRechargedText = "成功充值";

    // Sends "updateSignText"; no wait window.
    void setSignText(const std::string& signText, const std::string& city, const std::string& province,
                     const std::string& phone);
    // 97 refuses the texts; only "ret" 0 takes the sent texts over.
    void setSignTextOK(engine::Dictionary* reply);
    // Sends "newBill" unless an order is already under way.
    void newBill(int amount);
    // Only "ret" 0 with an order number and a product id starts the payment.
    void newBillOK(engine::Dictionary* reply, int amount);
    // Players of type 0 and 2 are told it is not open and nothing is sent.
    void buyCash(int amount);
    void buyCashOK();
    void bindingSpreader(const std::string& code);
    // 450, 451, 452 refuse, 0 binds; any other code changes nothing. Posts "event_Bound_ID_Callback".
    void bindingSpreaderOver(engine::Dictionary* reply, engine::Dictionary* params);
    // From sending "newBill" until its reply or the request layer's failure.
    bool billPending = false;

    // ---- outfits ----
    static constexpr const char* kVipAttireText = "未开通VIP无法购买VIP装扮";
    // Buys the outfit and puts it on: sends "buyAttire" behind the wait window.
    void buyAttire(engine::String* code, int type);
    // 153 refuses a VIP outfit, "ret" 0 wears and owns it; any other code changes nothing.
    void buyAttireOk(engine::Dictionary* reply);

    // ---- rewards, gift codes and the hooligan game ----
    void takeLoginReward();
    // Only "ret" 0 credits and lists the reward and marks it taken.
    void takeLoginRewardOK(engine::Dictionary* reply);
    // Opens the wait window and sends "exchange" with the gift code.
    void exchange(const std::string& code);
    // 300 to 303 refuse the code, "ret" 0 credits and lists the gift; any other code credits nothing.
    void exchangeOK(engine::Dictionary* reply);
    void takeActive(int amount);
    // 145 and 146 refuse, "ret" 0 credits; any other code credits nothing.
    void takeActiveOver(engine::Dictionary* reply, int amount);
    // Counts the tap and hands out a pending drop.
    void treasureBowlClick();
    // Posted when a hooligan game's result was not taken: a refused "playGame" (after its failure box)
    // or one that never got an answer. The game waiting for it closes.
    static constexpr const char* kPlayGameFailed = "QUICK_HIT_ROGUE_FAILED";
    // The guide gets its scripted result; a card game needs an owned "item26".
    void playGame(int score, int win, int card);
    // Only "ret" 0 spends the card and counts the result; "QUICK_HIT_ROGUE" carries it.
    void playGameOK(engine::Dictionary* reply);
    // The "playGame" request got no reply the handler sees.
    void playGameFailed();
    // The login calendar: at most the first 15 "loginReward" rows with icon and name filled (the
    // caller holds one reference on the array).
    engine::Array* getLogins();
    // Nine "1" texts, the main menu's first button states (the caller holds one reference).
    engine::Array* getUIs() const;
    void getActive();
    // Only "ret" 0 posts the activity page ("stc_event_select_event_callback" with an EventTitle) and the
    // record itself ("GET_ACTIVE" with the Active).
    void getActiveOver(engine::Dictionary* reply);
};
