// Where each reply of the requests ItemLogic sends goes: installed once at start-up (shell/nav/ReplyRoutes).
#include "data/ItemLogic.h"

#include "data/BuyItemTran.h"
#include "data/SellItemTran.h"
#include "data/UseItemTran.h"

void ItemLogic::installReplies() {
    BuyItemTran::onReply([](engine::Dictionary* reply, const BuyItemTran&) { ItemLogic::create()->buyItemOk(reply); });
    SellItemTran::onReply(
        [](engine::Dictionary* reply, const SellItemTran&) { ItemLogic::create()->sellItemOK(reply); });
    UseItemTran::onReply([](engine::Dictionary* reply, const UseItemTran&) { ItemLogic::create()->useItemOK(reply); });
}
