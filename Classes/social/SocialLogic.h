// The social service: what the player does with other players over the game server.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine
class Garbage;
class SystemMsg;

class SocialLogic : public engine::Ref, public Singleton<SocialLogic> {
public:
    // The one instance of the run, built on first call (not autoreleased); it observes the party
    // invitation answers from then on.
    static SocialLogic* create();
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // "PARTYINVITE" (the invitation {"id", "partyID"}): ends the invitation and joins the party.
    void partyInvite(engine::Ref* object);
    // "PARTYINVITE_CANCEL" (the invitation): ends the invitation.
    void partyCancelInvite(engine::Ref* object);
    // Clears the invitation-box flag and tells the server the invitation is answered ("removePartyInvites").
    void removePartyInvites(int id);
    void removePartyInvitesOver(const engine::Dictionary*) {}
    // Collects the reward of a staff post (1 DJ to 5 dancer) behind the wait window ("employeeTake").
    void employeeTake(int post);
    // The reply: 137 not due yet, 117 the friend was taken (the post empties and its figure goes); on
    // success the post's next reward time, its reward (the DJ draws a crowd, the bartender brews, the
    // waiter's tips, the guard's stamina, the dancer's find) shown as pick-ups, and the post's
    // notification ("DJ_BTN", "BARTENDER_BTN", "WAITER_BTN", "BAOAN_BTN", "DANCE_BTN"). Any other code
    // changes nothing.
    void employeeTakeOver(const engine::Dictionary* reply, int post);
    // The notification of a post's collected reward; null for an unknown post.
    static const char* rewardNotificationOf(int post);

    // ---- visiting a friend's club, the bonus machine and horn broadcasts (SocialLogicVisits.cpp) ----
    static constexpr int kGarbageRecordLimit = 5;  // pieces in a club before a drop is refused
    static constexpr int kBrokenLimit = 4;         // broken decorations beyond which a break is refused
    static constexpr int kLastSystemFriendId = 100;
    static constexpr int kSpinCashNeeded = 50;
    static constexpr const char* kWishingCard = "item24";
    static constexpr const char* kNotFriendDropText = "不是自己的好友，不能丢垃圾";
    static constexpr const char* kTooMuchGarbageText = "好友家垃圾太多了，您还是好心帮忙打扫一下吧";
    static constexpr const char* kSystemDropText = "不能在系统好友家丢垃圾";
    static constexpr const char* kDropLimitText = "一天最多可以丢20次垃圾";
    static constexpr const char* kSystemClubDropText = "不能在系统好友家里丢垃圾";
    static constexpr const char* kCaughtText = "很不幸，你的捣乱行为被保安发现，这次捣乱失败了!";
    static constexpr const char* kNotFriendBreakText = "不是自己的好友，不能破坏装饰";
    static constexpr const char* kTooManyBrokenText = "好友家被损坏的装饰太多了，您还是好心帮忙修理一下吧";
    static constexpr const char* kSystemBreakText = "不允许破坏系统好友家的装饰";
    static constexpr const char* kBreakLimitText = "一天最多可以破坏好友装饰20次";
    static constexpr const char* kNotFriendLikeText = "不是自己的好友，不能赞";
    static constexpr const char* kSystemLikeText = "系统好友，不能赞";
    static constexpr const char* kLikedTodayText = "今天已经赞过他/她，请明天再来！";
    static constexpr const char* kLikedText = "您成功给好友了一个赞!";
    static constexpr const char* kNoWishingCardText = "许愿卡数量不足,是否立即购买？";
    static constexpr const char* kEmperorHornText = "只有VIP可以发送帝王喇叭";
    static constexpr const char* kMutedText = "您已经被官方禁言，有任何疑问请联系客服";
    static constexpr const char* kHornShortFormat = "%s数量不足,是否立即购买？";

    // Drops the garbage at its tile in the club on screen behind the wait window ("dropGarbage"), after the
    // local refusals: the owner is no friend, the club holds five pieces or more, a system friend's club.
    void dropGarage(Garbage* garbage);
    // "START_DROP_LAJI" (a Garbage): the same.
    void startDropGarage(engine::Ref* garbage);
    // 126, 127 and 132 say why; a caught drop stores nothing; a drop puts its piece on the map.
    void dropGarageOver(const engine::Dictionary* reply);
    // Breaks a decoration of the club on screen chosen at random behind the wait window ("destoryBuild"),
    // after the local refusals: the owner is no friend, more than four broken, a system friend's club, and a
    // club without a decoration to break.
    void destoryBuild();
    // "START_DESTORY_BUILD": the same.
    void startDestoryBuild(engine::Ref*);
    // 116 offers stamina, 129 and 131 say why; a break, caught or not, counts; a break marks its decoration
    // and posts "DESTROY_BUILD_SUCCESS" with it.
    void destoryBuildOver(const engine::Dictionary* reply);
    // A like for the owner of the club on screen behind the wait window ("giveGood"), unless no friend or a
    // system friend.
    void giveGood(int playerId);
    // 138 liked today; a like counts for the shown player, books the item it brought and posts
    // "UPDATE_GOOD_COUNT" with the new count.
    void giveGoodOk(const engine::Dictionary* reply);
    // Uses a wishing card on the bonus machine ("takeApple").
    void getRandApple();
    // 140 offers a wishing card; otherwise the machine opens with its entries ("BonusesMachine_init") and a
    // card is used up.
    void getRandAppleOver(const engine::Dictionary* reply);
    // A spin ("appleWinIndex"); kind 2 and up needs 50 gold.
    void getAppleIndex(int kind);
    // Posts "BonusesMachine" with the won entry and takes it ("appleWin"); a position outside the machine's
    // list is refused.
    void getAppleIndexOver(const engine::Dictionary* reply, int kind);
    // Books the prize: an item's count, or decorations into storage for the first num ids given.
    void takeAppleWinOver(const engine::Dictionary* reply, const engine::Dictionary* prize);
    // The array as given (nothing calls it).
    engine::Array* takeAppleWin(engine::Array* entries) { return entries; }
    engine::Array* getMachineList() const { return m_machine.get(); }
    // The horn item a kind uses up: "item41" love, "item42" birthday, "item43" party, "item44" emperor,
    // "item16" the normal horn and any other kind.
    static const char* hornItem(int kind);
    // Every "钓鱼岛" becomes "***" and every "尖阁列岛" "****".
    static std::string filterBroadcast(std::string text);
    // Sends a horn broadcast of a kind ("broadcast"), with its extra text; plain sends the text without the
    // sender's name. The emperor horn needs a VIP.
    void sendBroad(const std::string& text, int type, const std::string& extra, bool plain);
    // 88 the player is muted; 140 offers the kind's horn item; success uses one and shows the text at once.
    void sendBroadOK(const engine::Dictionary* reply, const engine::Dictionary* sent);

    // An owned item of the code gets count more; a new record when the player has none.
    static void addOwnedItem(const std::string& code, int count);
    // New decorations of the code into the own storage, one for each of the first num ids given.
    static void storeDecorations(const std::string& code, int num, const engine::Array* ids);
    // The online song list: one placeholder song until songs are served online. Autoreleased.
    engine::Array* getAllMusic() const;

    // ---- garbage and broken decorations of the club on screen ----
    static constexpr int kGarbageLimitCode = 128;     // "clearGarbage": the day's cleanings are used up
    static constexpr int kRepairLimitCode = 130;      // "fixBuild": the day's repairs are used up
    static constexpr int kRepairedAlreadyCode = 136;  // "fixBuild": someone repaired it first
    static constexpr int kRepairCoinsNeeded = 1000;
    static constexpr const char* kNotFriendClearText = "不是自己的好友，不能清理垃圾";
    static constexpr const char* kClearLimitText = "一天最多可以帮自己清扫30次";
    static constexpr const char* kNotFriendRepairText = "不是自己的好友，不能修理装饰";
    static constexpr const char* kRepairCoinsText = "金钱不足无法修理";
    static constexpr const char* kOwnDamageText = "不允许修理自己损坏的家具";
    static constexpr const char* kRepairFriendText = "是否花费1500钞票修理该装饰?";
    static constexpr const char* kRepairOwnText = "是否花费1000钞票修理该装饰?";
    static constexpr const char* kRepairLimitText = "一天最多可以修理自己的装饰30次";
    static constexpr const char* kRepairedAlreadyText = "您晚了一步，该装饰已经被其他人修理过了！";

    // Asks for the garbage of the club of that owner ("getGarbages"); no wait window.
    void loadGarage(int ownerId);
    // A successful reply for the club on screen replaces the garbage table and the club scene's garbage
    // markers; a refusal changes nothing (logged), and so does a late reply for a club no longer shown.
    void loadGarageOver(const engine::Dictionary* reply, int ownerId);
    // The garbage table describes that owner's club (its garbage was read since the club was shown).
    bool holdsGarbageOf(int ownerId) const { return m_garbageOwner == ownerId; }
    // A new array (autoreleased) of every garbage record, each marked as dropped by another player or not.
    engine::Array* getAllGarage();
    int getGaragesCount() const { return static_cast<int>(m_garbage->count()); }
    // Sends "clearGarbage" for the garbage behind the wait window; outside the own club only in a friend's
    // club. True when the request went out.
    bool clearGarage(int id);
    // Counts the cleaning, drops the record and posts "CLEAR_GARBAGE_SUCCESS1" with it; a refusal gives
    // the marker its button back.
    void clearGarageOver(const engine::Dictionary* reply, int id);
    // Offers the repair of a broken decoration for its price, after the local refusals; the box's OK
    // posts "START_FIX_BUILD" with the id as text.
    void fixBuild(int id);
    // "START_FIX_BUILD" (the decoration id as text): sends "fixBuild" behind the wait window.
    void startFixBuild(engine::Ref* idText);
    // Counts the repair, mends the record and posts "REPAIR_BUILD_SUCCESS" with it.
    void fixBuildOver(const engine::Dictionary* reply, int id);

    // ---- gestures to a hired friend ----
    static constexpr int kGestureCardMissingCode = 140;
    static constexpr const char* kGestureSentText = "您的动作将通过推送消息的方式发送给对方";
    static constexpr const char* kGestureCardShortFormat = "%s数量不足,是否立即购买？";
    // The card a gesture uses up: "item33" (slap) for 3, "item34" (kiss) for 8; null for the others.
    static const char* gestureCard(int gesture);
    // Sends "pushMsg" {"id", "code"}.
    void pushMsg(int friendId, int gesture);
    // "ret" 0 uses up the gesture's card and says the gesture is on its way; 140 offers to buy the card
    // (OK posts "MsgCommand_NO_ITEM" with its code); any other code the unknown-code box.
    void pushMsgOk(const engine::Dictionary* reply, int gesture);

    // ---- friends, letters, messages, system mail, rankings and sharing (SocialLogicFriends.cpp) ----
    // Every handler takes only "ret" 0 as a success; a code it does not name changes nothing and shows
    // the unknown-code box.
    static constexpr const char* kHiredFriendText = "好友被您雇佣中或您被该好友雇佣中，无法删除该好友！";
    static constexpr const char* kKeepMeText = "呜呜！主人不要删除我！";
    static constexpr const char* kNoSuchPlayerText = "玩家不存在!";
    static constexpr const char* kFriendAlreadyText = "该玩家已经是您的好友!";
    static constexpr const char* kFriendAskedText = "已经成功发送好友请求";
    static constexpr const char* kMessageLeftText = "留言成功";
    static constexpr const char* kDeleteAllText = "是否删除所有邮件";
    static constexpr const char* kMailTakenText = "成功获取系统送与您的物品";
    static constexpr const char* kMailDeletedText = "成功删除系统邮件";
    static constexpr const char* kShareRewardText = "恭喜您获得分享奖励：咖啡*1 传音喇叭*2 挑战卡*1 金币*100";
    static constexpr const char* kSharedText = "成功分享";

    // "FIRENDS_DELETE_OK" (the friend id as text): sends "delFriend" behind the wait window.
    void delFriend(engine::Ref* idText);
    // 156 and 160 keep the friend with their box; success drops the friend and posts "FRIENDS_LIST_REST".
    void delFriendOver(const engine::Dictionary* reply, int id);
    // Sends "addFriendByName" {"name"}.
    void addFriendByName(const std::string& name);
    // 141 no such player, 142 already a friend, success a floating notice.
    void addFriendByNameOver(const engine::Dictionary* reply, const std::string& name);
    // Asks for the ids the own player exchanged messages with ("getAllSendID") behind the wait window.
    void getBoradNei();
    // Posts "OPEN_MSG_NEIGHBOR" with a new array of the friends of those ids, in the reply's order.
    void getBoradNeiOk(const engine::Dictionary* reply);
    // Asks for the messages exchanged with a friend ("getAllLiuyan" {"id"}) behind the wait window.
    void getAllMsg(int friendId);
    // Posts "OPEN_MSG" with the reply's "p" as it came.
    void getAllMsgOk(const engine::Dictionary* reply);
    // Leaves a message for a friend ("liuyan" {"id", "msg"}).
    void liuyan(int friendId, const std::string& message);
    void liuyanOk(const engine::Dictionary* reply);
    // Asks before deleting every letter (flag 0) or every system mail (1); OK posts "DEL_ALL_REQUEST"
    // with the flag as text.
    void delRequests(int systemMail);
    // "DEL_ALL_REQUEST" (the flag as text): sends "delRequests" {"isSystem"} behind the wait window.
    void startDelRequests(engine::Ref* flagText);
    // Success empties the letter table for flag 0 and posts "DELETE_ALL_EMAIL_SUCCESS".
    void delRequestsOver(const engine::Dictionary* reply, int systemMail);
    // Asks for the system mails ("getSystemMsgs").
    void loadSystemMsgs();
    // Posts "OPEN_SYSTEM_MSG" with an autoreleased array of SystemMsg, attachments' pictures and counts
    // filled.
    void loadSystemMsgsOver(const engine::Dictionary* reply);
    // Takes a system mail's attachment, or deletes a mail without one ("takeSystemMsg" {"id"}).
    void takeSystemMsg(SystemMsg* mail);
    // On success grants the attachment (an item's count, an outfit, decorations into storage for the
    // first num ids given) and says so; a negative count grants nothing.
    void takeSystemMsgOver(const engine::Dictionary* reply, SystemMsg* mail);
    // Asks for a ranking (0 luxury, 1 level, 2 coins, 3 popularity, 4 charm) behind the wait window.
    void getRanks(int type);
    // Posts "RANKING_DATA_OK" with a new dictionary {"list" of Rank, "no", "num"}; num is the distance
    // from the own value for types 0 to 2.
    void getRanksOk(const engine::Dictionary* reply, int type);
    // "ShareSendMessage" (the share service as text, or none): sends "weiboShare" {"type"}.
    void share(engine::Ref* typeText);
    // Books the share's rewards ("p": {"code", "num"}) and tells the player.
    void shareOver(const engine::Dictionary* reply);
    // "USE_QIANGDUO_CARD" (the hire parameters): hires with the snatch card.
    void useQiangduo(engine::Ref* params);

    // Reports a client event of that type ("log"); nothing waits for the reply.
    void log(const std::string& type);

    // Set while a party invitation box waits for an answer; no further box is shown meanwhile.
    bool partyInviteOpen = false;

private:
    friend class Singleton<SocialLogic>;
    SocialLogic();
    ~SocialLogic() override;

    engine::RefPtr<engine::Dictionary> m_garbage;  // garbage id -> Garbage of the club on screen
    int m_garbageOwner = -1;                       // whose club the table describes; -1 none read yet
    engine::RefPtr<engine::Array> m_machine;       // the bonus machine's entries {"type", "num", "code"}
};
