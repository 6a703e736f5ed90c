// The shared command observer.
#include "shell/nav/MsgCommand.h"

#include <cstdio>

#include "club/GameScene.h"
#include "club/MapLogic.h"
#include "data/ConfigLogic.h"
#include "data/ItemConfig.h"
#include "data/ItemLogic.h"
#include "data/PlayerLogic.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "login/LoginNotifications.h"
#include "net/NetNotifications.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shop/UIMallDjBuyLayer.h"
#include "social/Neighbor.h"
#include "staff/UIEmployLayer.h"

namespace {

// Answers notifications about leaving the game, shortages, item use, hiring, dismissal, attire and
// drinks. The constructor registers one handler per row of a fixed table and the destructor
// removes the same rows, so the handlers run when a notification is posted. Handlers that need a
// payload check its type by cast and return if it does not fit. The work itself is handed to
// Global, the Director or the logic classes, while noHP, noItem and noGuyongCrad meet in buyItem,
// which opens the purchase box.
constexpr int kMallBuyTag = 1002;

// Pairs a notification name with its handler. Registration and removal both walk the same table,
// so a new command needs just one new row.
struct Observation {
    const char* name;
    engine::SEL_CallFuncO handler;
};

// In registration order.
const Observation kObservations[] = {
    {"EXIT_GAME", callfuncO_selector(MsgCommand::exitGame)},
    {"MsgCommand_LOGINOUT", callfuncO_selector(MsgCommand::toLoginOut)},
    {LoginNotifications::kLoadingwinLoadover, callfuncO_selector(MsgCommand::loadover)},
    {"MsgCommand_SYSTEM_ERROR", callfuncO_selector(MsgCommand::toLogin)},
    {NetNotifications::kMsgCommandCoinsNotenough, callfuncO_selector(MsgCommand::showCoinsNotEnough)},
    {NetNotifications::kMsgCommandPartypointNotenough, callfuncO_selector(MsgCommand::showPartyPointNotEnough)},
    {NetNotifications::kMsgCommandCashNotenough, callfuncO_selector(MsgCommand::showCashNotEnough)},
    {"MsgCommand_NO_HP", callfuncO_selector(MsgCommand::noHP)},
    {"MsgCommand_USE_ITEM11", callfuncO_selector(MsgCommand::useItem11)},
    {"MsgCommand_USE_ITEM10", callfuncO_selector(MsgCommand::useItem10)},
    {"MsgCommand_USE_ITEM35", callfuncO_selector(MsgCommand::useItem35)},
    {"MsgCommand_USE_ITEM25", callfuncO_selector(MsgCommand::useItem25)},
    {"MsgCommand_CANCEL", callfuncO_selector(MsgCommand::cancel)},
    {"OPEN_GUYONG", callfuncO_selector(MsgCommand::openGuyong)},
    {"MsgCommand_FIRE", callfuncO_selector(MsgCommand::fire)},
    {"MsgCommand_TOCASH", callfuncO_selector(MsgCommand::toCash)},
    {"MsgCommand_NO_ITEM", callfuncO_selector(MsgCommand::noItem)},
    {"MsgCommand_NO_GUYONG", callfuncO_selector(MsgCommand::noGuyongCrad)},
    {"BUY_ATTIRE_START", callfuncO_selector(MsgCommand::startBuyAttire)},
    {"MsgCommand_DRINK_UP", callfuncO_selector(MsgCommand::drinkUp)},
};

}  // namespace

// Returns the singleton, so repeated calls do not register the observers again.
MsgCommand* MsgCommand::create() { return instance(); }

MsgCommand::MsgCommand() {
    for (const Observation& o : kObservations)
        engine::NotificationCenter::getInstance()->addObserver(this, o.handler, o.name, nullptr);
}

MsgCommand::~MsgCommand() {
    // Removal goes by observer and name, which must match what the constructor registered; a row
    // left behind would let the centre call a destroyed object.
    for (const Observation& o : kObservations) engine::NotificationCenter::getInstance()->removeObserver(this, o.name);
}

void MsgCommand::exitGame(engine::Ref*) {
    // On channel 2 the platform side is told before the Director ends the game.
    if (Global::instance()->channelId == 2) sendPlatformMessage("exitDreskSdk");
    engine::Director::getInstance()->end();
}

void MsgCommand::toLoginOut(engine::Ref*) { Global::toGate(); }

void MsgCommand::toLogin(engine::Ref*) { Global::toGate(); }

// Runs when loading is over and matters just for a visit to another club: it marks the neighbour
// as visited, then shows what the visit earned.
void MsgCommand::loadover(engine::Ref*) {
    Global* hub = Global::instance();
    if (hub->isHome()) return;
    // An owner who is not among the neighbours is passed over, and the reward is still shown.
    if (Neighbor* visited = PlayerLogic::create()->getNeighborByID(hub->shownOwnerId)) visited->visited = 1;
    // The record is held under a general type; null or anything but a dictionary means there is no
    // reward to show.
    auto* visit = dynamic_cast<engine::Dictionary*>(hub->visitRecord.get());
    if (!visit) return;
    if (engine::Dictionary* reward = visitReward(visit)) Global::showMsgWithGoFriendHome(reward);
}

// Turns a visit record into the icon path and count that the reward box reads, or null when
// nothing was earned.
engine::Dictionary* MsgCommand::visitReward(const engine::Dictionary* visit) {
    if (!visit) return nullptr;
    const int xp = visit->valueForKey("xp")->intValue();
    auto* itemCode = dynamic_cast<engine::String*>(visit->objectForKey("itemCode"));
    const ItemConfig* row = nullptr;
    int count = 0;
    // Experience wins over an item: xp 5 gives the icon of the exp row and count 5, even if an
    // itemCode is present. With xp 0 and itemCode item10, the result is that item's icon and count
    // 1.
    if (xp >= 1) {
        row = ConfigLogic::create()->getItemConfig("exp");
        count = xp;
    } else if (itemCode) {
        row = ConfigLogic::create()->getItemConfig(itemCode->getString());
        count = 1;
    } else {
        return nullptr;
    }
    engine::Dictionary* reward = engine::Dictionary::create();
    // A code the item table does not know has no icon: the box then shows the count alone.
    reward->setObject(engine::String::create(row ? row->icon : std::string()), "path");
    // The count is stored as text, like the path, so both entries of the reward are strings.
    reward->setObject(engine::String::createWithFormat("%d", count), "count");
    return reward;
}

void MsgCommand::showCoinsNotEnough(engine::Ref*) {
    // A shortage of coins also ends a land upgrade that was waiting; the other two shortages leave
    // that flag alone.
    MapLogic::create()->landLevelUpPending = false;
    Global::showMsgBox("钞票不足");
    // The wait window is closed in all three shortage handlers, since it would otherwise stay up
    // over the message.
    Global::closeWaitWin();
}

void MsgCommand::showPartyPointNotEnough(engine::Ref*) {
    Global::showMsgBox("Tamsel币不足");
    Global::closeWaitWin();
}

void MsgCommand::showCashNotEnough(engine::Ref*) {
    // The confirmation carries the name MsgCommand_TOCASH, which the table above leads back to
    // toCash and so to the recharge window.
    Global::showMessageBox(CommonMessage::createWithMessage("金币不足,是否立即充值？", "MsgCommand_TOCASH", ""));
    Global::closeWaitWin();
}

// Running out of stamina offers item11 for purchase, the same code that useItem11 consumes.
void MsgCommand::noHP(engine::Ref*) { buyItem("item11", nullptr); }

void MsgCommand::useItem(const char* code) {
    // The reference keeps the string alive until useItem returns.
    engine::RefPtr<engine::String> text(engine::String::create(code));
    ItemLogic::create()->useItem(text.get(), nullptr);
}

void MsgCommand::useItem11(engine::Ref*) { useItem("item11"); }
void MsgCommand::useItem10(engine::Ref*) { useItem("item10"); }
void MsgCommand::useItem35(engine::Ref*) { useItem("item35"); }
void MsgCommand::useItem25(engine::Ref*) { useItem("item25"); }

void MsgCommand::cancel(engine::Ref*) {
    // The stamina question was declined and its box has closed: nothing further.
}

void MsgCommand::openGuyong(engine::Ref*) {
    Global::openSubUI("guyong_one.ccbi", "UIEmployLayer", UIEmployLayerLoader::loader(), Global::instance()->gameScene);
}

void MsgCommand::fire(engine::Ref* object) {
    auto* request = dynamic_cast<engine::Dictionary*>(object);
    // Without a dictionary there is nobody to dismiss, so the command is dropped.
    if (!request) return;
    const int friendId = request->valueForKey("friendID")->intValue();
    const int job = request->valueForKey("job")->intValue();
    const int level = request->valueForKey("level")->intValue();
    // The dictionary is the dismissal box's OK object, which the box keeps alive: nothing is released here.
    PlayerLogic::create()->fireFriend(friendId, job, level);
}

void MsgCommand::toCash(engine::Ref*) { Global::showRecharge(); }

void MsgCommand::noItem(engine::Ref* object) {
    // The payload is the code of the lacking item; an object of another type is ignored.
    auto* code = dynamic_cast<engine::String*>(object);
    if (!code) return;
    buyItem(code->getString(), nullptr);
}

void MsgCommand::noGuyongCrad(engine::Ref* object) {
    auto* hire = dynamic_cast<engine::Dictionary*>(object);
    if (!hire) return;
    // The dictionary serves twice: its code names the card to sell, and the whole of it travels on
    // as the hire parameters.
    buyItem(hire->valueForKey("code")->getString(), hire);
}

void MsgCommand::startBuyAttire(engine::Ref* object) {
    auto* code = dynamic_cast<engine::String*>(object);
    if (!code) return;
    // One piece is asked for per notification.
    PlayerLogic::create()->buyAttire(code, 1);
}

void MsgCommand::drinkUp(engine::Ref* object) {
    auto* drink = dynamic_cast<engine::Dictionary*>(object);
    if (!drink) return;
    // The code is copied and the id read out first, so drinkUp works on plain values and not on
    // the posted dictionary.
    const std::string code = drink->valueForKey("code")->getString();
    const int id = drink->valueForKey("id")->intValue();
    DrinkLogic::create()->drinkUp(id, code);
}

// Opens the purchase box over the club and returns it for buyItem to fill; null means there is no
// club scene or the opened node is not of the expected type.
UIMallDjBuyLayer* MsgCommand::openMallBuy() {
    GameScene* club = Global::instance()->gameScene;
    if (!club) return nullptr;
    auto* box = dynamic_cast<UIMallDjBuyLayer*>(
        Global::openSubUI("msgbox_BuyItem.ccbi", "MsgboxBuyItemLayer", UIMallDjBuyLayerLoader::loader(), club));
    // The tag lets other code find the box among its parent's children.
    if (box) box->setTag(kMallBuyTag);
    return box;
}

// The common end of the three purchase commands. The row is looked up before the box is opened, so
// an unknown code leaves a warning in the log and not an empty box on the screen.
void MsgCommand::buyItem(const std::string& code, engine::Dictionary* data) {
    // The box sells a row; a code the item table does not know has nothing to sell.
    ItemConfig* row = ConfigLogic::create()->getItemConfig(code);
    if (!row) {
        engine::logText(engine::LogLevel::Warn, "no item row for the purchase box: " + code);
        return;
    }
    // Bought to be used at once (the use flag 1), with the hire parameters of a hire card.
    if (UIMallDjBuyLayer* box = openMallBuy()) box->init(row, 1, data, false);
}
