// Where each reply of the requests SocialLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "social/SocialLogic.h"

#include "social/AddFriendByNameTran.h"
#include "social/AppleWinIndexTran.h"
#include "social/AppleWinTran.h"
#include "social/BroadTran.h"
#include "social/ClearGarbageTran.h"
#include "social/DelFriendTran.h"
#include "social/DelRequestTran.h"
#include "social/DestoryBuildTran.h"
#include "social/DropGarbageTran.h"
#include "social/EmployeeTakeTran.h"
#include "social/FixBuildTran.h"
#include "social/GetAllLiuYanTran.h"
#include "social/GetAllSendIDTran.h"
#include "social/GetSystemMsgTran.h"
#include "social/GiveGoodTran.h"
#include "social/LiuYanTran.h"
#include "social/LoadGarbageTran.h"
#include "social/PushTran.h"
#include "social/RankTran.h"
#include "social/RemovePartyInvitesTran.h"
#include "social/ShareTran.h"
#include "social/TakeAppleTran.h"
#include "social/TakeSystemMsg.h"

// Binds each transaction class to the SocialLogic method that handles its reply. Every route is a
// lambda that captures nothing: when a reply arrives it fetches SocialLogic through create() and
// forwards the reply, so no logic object or player state is held from the time of installation.
// What a handler needs beyond the reply comes from one of two places, the value stored in the
// request when it was sent or the "oldParm" entry of the reply; the remaining handlers get the
// reply alone. A value's type must therefore match in the send call, the transaction class and the
// handler.
void SocialLogic::installReplies() {
    AddFriendByNameTran::onReply([](engine::Dictionary* reply, const AddFriendByNameTran& request) {
        SocialLogic::create()->addFriendByNameOver(reply, request.value());
    });
    ClearGarbageTran::onReply([](engine::Dictionary* reply, const ClearGarbageTran& request) {
        SocialLogic::create()->clearGarageOver(reply, request.value());
    });
    // The value is the numeric friend id given to send in delFriend. The handler needs it to know
    // which entry to remove from friendTable.
    DelFriendTran::onReply([](engine::Dictionary* reply, const DelFriendTran& request) {
        SocialLogic::create()->delFriendOver(reply, request.value());
    });
    // Brings back the system mail flag, since the handler clears the local request table only for
    // 0.
    DelRequestTran::onReply([](engine::Dictionary* reply, const DelRequestTran& request) {
        SocialLogic::create()->delRequestsOver(reply, request.value());
    });
    EmployeeTakeTran::onReply([](engine::Dictionary* reply, const EmployeeTakeTran& request) {
        SocialLogic::create()->employeeTakeOver(reply, request.value());
    });
    FixBuildTran::onReply([](engine::Dictionary* reply, const FixBuildTran& request) {
        SocialLogic::create()->fixBuildOver(reply, request.value());
    });
    // getAllMsg sends its friend id only among the parameters, so the handler is not told whose
    // messages these are.
    GetAllLiuYanTran::onReply(
        [](engine::Dictionary* reply, const GetAllLiuYanTran&) { SocialLogic::create()->getAllMsgOk(reply); });
    GetAllSendIDTran::onReply(
        [](engine::Dictionary* reply, const GetAllSendIDTran&) { SocialLogic::create()->getBoradNeiOk(reply); });
    GetSystemMsgTran::onReply(
        [](engine::Dictionary* reply, const GetSystemMsgTran&) { SocialLogic::create()->loadSystemMsgsOver(reply); });
    LiuYanTran::onReply([](engine::Dictionary* reply, const LiuYanTran&) { SocialLogic::create()->liuyanOk(reply); });
    LoadGarbageTran::onReply([](engine::Dictionary* reply, const LoadGarbageTran& request) {
        SocialLogic::create()->loadGarageOver(reply, request.value());
    });
    PushTran::onReply([](engine::Dictionary* reply, const PushTran& request) {
        SocialLogic::create()->pushMsgOk(reply, request.value());
    });
    // The ranking type has to come back with the reply: it decides which of the player's own
    // values is subtracted from "num", and it is passed on to the window.
    RankTran::onReply([](engine::Dictionary* reply, const RankTran& request) {
        SocialLogic::create()->getRanksOk(reply, request.value());
    });
    ShareTran::onReply([](engine::Dictionary* reply, const ShareTran&) { SocialLogic::create()->shareOver(reply); });
    // The request holds the mail through a smart pointer, and get() only lends the raw pointer to
    // the handler for this call.
    TakeSystemMsg::onReply([](engine::Dictionary* reply, const TakeSystemMsg& request) {
        SocialLogic::create()->takeSystemMsgOver(reply, request.value().get());
    });
    // The visiting actions, the bonus machine, answered invitations and horn broadcasts.
    DropGarbageTran::onReply(
        [](engine::Dictionary* reply, const DropGarbageTran&) { SocialLogic::create()->dropGarageOver(reply); });
    DestoryBuildTran::onReply(
        [](engine::Dictionary* reply, const DestoryBuildTran&) { SocialLogic::create()->destoryBuildOver(reply); });
    GiveGoodTran::onReply(
        [](engine::Dictionary* reply, const GiveGoodTran&) { SocialLogic::create()->giveGoodOk(reply); });
    TakeAppleTran::onReply(
        [](engine::Dictionary* reply, const TakeAppleTran&) { SocialLogic::create()->getRandAppleOver(reply); });
    AppleWinIndexTran::onReply([](engine::Dictionary* reply, const AppleWinIndexTran& request) {
        SocialLogic::create()->getAppleIndexOver(reply, request.value());
    });
    // These parameters are read from the reply, not from the request. The cast gives null if
    // "oldParm" is not a dictionary, so the handler's second argument can be null; the BroadTran
    // route works the same way.
    AppleWinTran::onReply([](engine::Dictionary* reply, const AppleWinTran&) {
        SocialLogic::create()->takeAppleWinOver(
            reply, dynamic_cast<const engine::Dictionary*>(reply->objectForKey("oldParm")));
    });
    BroadTran::onReply([](engine::Dictionary* reply, const BroadTran&) {
        SocialLogic::create()->sendBroadOK(reply,
                                           dynamic_cast<const engine::Dictionary*>(reply->objectForKey("oldParm")));
    });
    RemovePartyInvitesTran::onReply([](engine::Dictionary* reply, const RemovePartyInvitesTran&) {
        SocialLogic::create()->removePartyInvitesOver(reply);
    });
}
