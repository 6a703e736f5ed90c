// Where each reply of the requests DrinkLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "drinks/DrinkLogic.h"

#include "drinks/BuyDrinkTran.h"
#include "drinks/DrinkUpTran.h"
#include "drinks/LoadDrinkTran.h"
#include "drinks/TankageOverTran.h"
#include "drinks/TankageTran.h"

// Binds each request type's reply to the DrinkLogic method that applies it. The handlers capture
// nothing and fetch the single instance when a reply arrives, so installing them does not build
// it.
void DrinkLogic::installReplies() {
    // The amount bought is taken from the request, as buyDrinkOK needs it beside the reply.
    BuyDrinkTran::onReply([](engine::Dictionary* reply, const BuyDrinkTran& request) {
        DrinkLogic::create()->buyDrinkOK(reply, request.value());
    });
    DrinkUpTran::onReply([](engine::Dictionary* reply, const DrinkUpTran&) { DrinkLogic::create()->drinkUpOK(reply); });
    LoadDrinkTran::onReply(
        [](engine::Dictionary* reply, const LoadDrinkTran&) { DrinkLogic::create()->loadDrinksOk(reply); });
    // The dictionary pointer selects the reply overload of tankageUpOverOK, not the local one that
    // takes a code.
    TankageOverTran::onReply(
        [](engine::Dictionary* reply, const TankageOverTran&) { DrinkLogic::create()->tankageUpOverOK(reply); });
    TankageTran::onReply(
        [](engine::Dictionary* reply, const TankageTran&) { DrinkLogic::create()->tankageUpOK(reply); });
}
