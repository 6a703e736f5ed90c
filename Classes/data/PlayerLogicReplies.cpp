// Where each reply of the requests PlayerLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "data/PlayerLogic.h"

#include "data/AcceptRequestTran.h"
#include "data/AddNeiByPhoneTran.h"
#include "data/BindingSpreaderTran.h"
#include "data/BuyAttireTran.h"
#include "data/BuyCashTran.h"
#include "data/ClickStarTran.h"
#include "data/ExchangeTran.h"
#include "data/FireTran.h"
#include "data/GetActiveTran.h"
#include "data/GetEmployeeNeiTran.h"
#include "data/GetLocationTran.h"
#include "data/GetRecommendTran.h"
#include "data/HireTran.h"
#include "data/LoadItemsTran.h"
#include "data/LoadNeighborTran.h"
#include "data/LoadPlayerTran.h"
#include "data/LoadRequestTran.h"
#include "data/LoginTran.h"
#include "data/NewBillTran.h"
#include "data/OneKeyTran.h"
#include "data/PlayGameTran.h"
#include "data/RegTran.h"
#include "data/SendRequestTran.h"
#include "data/SetInfoTran.h"
#include "data/SetSignTextTran.h"
#include "data/ShakeTran.h"
#include "data/StarFireTran.h"
#include "data/StarHireTran.h"
#include "data/TakeActiveTran.h"
#include "data/TakeLoginTran.h"
#include "engine/core/Log.h"
#include "net/ReplyValues.h"

// Connects request types to the PlayerLogic methods that finish the work their answers start. The
// handlers capture nothing: each asks PlayerLogic::create() for the logic when its reply arrives,
// so installing them keeps no pointer to it. A handler usually forwards the reply dictionary
// alone; where the finishing method also takes something that was sent, such as the order amount,
// the handler reads it from the request object it is given. The friend list is the one reply whose
// "ret" is judged here, and PlayGameTran is the one request that also has a handler for getting no
// answer.
void PlayerLogic::installReplies() {
    AcceptRequestTran::onReply(
        [](engine::Dictionary* reply, const AcceptRequestTran&) { PlayerLogic::create()->acceptRequsetOK(reply); });
    AddNeiByPhoneTran::onReply([](engine::Dictionary* reply, const AddNeiByPhoneTran&) {
        PlayerLogic::create()->importFriendsByPhoneOK(reply);
    });
    // The sent parameters go along because bindingSpreaderOver stores the promoter code the player
    // typed, which it takes from "code" in them; from the reply it reads only the result code and
    // the promoter's name under "p".
    BindingSpreaderTran::onReply([](engine::Dictionary* reply, const BindingSpreaderTran& request) {
        PlayerLogic::create()->bindingSpreaderOver(reply, request.paramDict());
    });
    BuyAttireTran::onReply(
        [](engine::Dictionary* reply, const BuyAttireTran&) { PlayerLogic::create()->buyAttireOk(reply); });
    BuyCashTran::onReply([](engine::Dictionary*, const BuyCashTran&) { PlayerLogic::create()->buyCashOK(); });
    ClickStarTran::onReply(
        [](engine::Dictionary* reply, const ClickStarTran&) { PlayerLogic::create()->clickStarOver(reply); });
    ExchangeTran::onReply(
        [](engine::Dictionary* reply, const ExchangeTran&) { PlayerLogic::create()->exchangeOK(reply); });
    FireTran::onReply([](engine::Dictionary* reply, const FireTran&) { PlayerLogic::create()->fireFriendOver(reply); });
    GetActiveTran::onReply(
        [](engine::Dictionary* reply, const GetActiveTran&) { PlayerLogic::create()->getActiveOver(reply); });
    GetEmployeeNeiTran::onReply(
        [](engine::Dictionary* reply, const GetEmployeeNeiTran&) { PlayerLogic::create()->getEmployeeOk(reply); });
    GetLocationTran::onReply(
        [](engine::Dictionary* reply, const GetLocationTran&) { PlayerLogic::create()->loadLocationFriendOK(reply); });
    GetRecommendTran::onReply([](engine::Dictionary* reply, const GetRecommendTran&) {
        PlayerLogic::create()->loadRecommendFriendOK(reply);
    });
    HireTran::onReply([](engine::Dictionary* reply, const HireTran&) { PlayerLogic::create()->hireFriendOver(reply); });
    LoadItemsTran::onReply(
        [](engine::Dictionary* reply, const LoadItemsTran&) { PlayerLogic::create()->loadItemsOk(reply); });
    LoadNeighborTran::onReply([](engine::Dictionary* reply, const LoadNeighborTran&) {
        // The table handler does not judge "ret": a refused list must not empty the friends.
        if (ReplyValues::text(reply, "ret") != "0") {
            engine::log(engine::LogLevel::Warn, "friend list refused with code %d", ReplyValues::integer(reply, "ret"));
            return;
        }
        // Reached only when "ret" is exactly the text "0". A reply with "5", for instance, ends in
        // the warning above and leaves the friends as they were.
        PlayerLogic::create()->loadNeighborsOk(reply);
    });
    LoadPlayerTran::onReply(
        [](engine::Dictionary* reply, const LoadPlayerTran&) { PlayerLogic::create()->loadOver(reply); });
    LoadRequestTran::onReply([](engine::Dictionary* reply, const LoadRequestTran&) {
        PlayerLogic::create()->loadNeighborRequsetsOK(reply);
    });
    // The account and password are read from the request that was answered, so loginOver works
    // with the values of that attempt and not with whatever has been entered since.
    LoginTran::onReply([](engine::Dictionary* reply, const LoginTran& request) {
        PlayerLogic::create()->loginOver(reply, request.account(), request.password());
    });
    // request.value() is the amount newBill was called with. newBillOK needs it for the payment
    // and takes only the order number and the product from the reply.
    NewBillTran::onReply([](engine::Dictionary* reply, const NewBillTran& request) {
        PlayerLogic::create()->newBillOK(reply, request.value());
    });
    OneKeyTran::onReply([](engine::Dictionary* reply, const OneKeyTran&) { PlayerLogic::create()->oneKeyOver(reply); });
    PlayGameTran::onReply(
        [](engine::Dictionary* reply, const PlayGameTran&) { PlayerLogic::create()->playGameOK(reply); });
    // playGame opens the wait window before it sends. When no answer comes, playGameOK never runs,
    // so this handler is what closes the window and tells observers that the round failed.
    PlayGameTran::onUnanswered([](const PlayGameTran&) { PlayerLogic::create()->playGameFailed(); });
    RegTran::onReply([](engine::Dictionary* reply, const RegTran&) { PlayerLogic::create()->registerUserOver(reply); });
    SendRequestTran::onReply(
        [](engine::Dictionary* reply, const SendRequestTran&) { PlayerLogic::create()->sendNeighborRequsetOK(reply); });
    SetInfoTran::onReply(
        [](engine::Dictionary* reply, const SetInfoTran&) { PlayerLogic::create()->setInfoOver(reply); });
    SetSignTextTran::onReply(
        [](engine::Dictionary* reply, const SetSignTextTran&) { PlayerLogic::create()->setSignTextOK(reply); });
    ShakeTran::onReply([](engine::Dictionary* reply, const ShakeTran&) { PlayerLogic::create()->shakeOver(reply); });
    // The post is not passed from the request here: fireStarOver reads it from the "param"
    // dictionary inside the reply.
    StarFireTran::onReply(
        [](engine::Dictionary* reply, const StarFireTran&) { PlayerLogic::create()->fireStarOver(reply); });
    StarHireTran::onReply(
        [](engine::Dictionary* reply, const StarHireTran&) { PlayerLogic::create()->hireStarOver(reply); });
    // request.value() is the amount given to takeActive. takeActiveOver receives it as an unnamed
    // parameter and works out the gained items from the reply alone.
    TakeActiveTran::onReply([](engine::Dictionary* reply, const TakeActiveTran& request) {
        PlayerLogic::create()->takeActiveOver(reply, request.value());
    });
    TakeLoginTran::onReply(
        [](engine::Dictionary* reply, const TakeLoginTran&) { PlayerLogic::create()->takeLoginRewardOK(reply); });
}
