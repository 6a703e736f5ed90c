// The player logic's profile, recharge, outfit and reward part.
#include "data/PlayerLogic.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/BindingSpreaderTran.h"
#include "data/BuildConfig.h"
#include "data/BuyAttireTran.h"
#include "data/BuyCashTran.h"
#include "data/ConfigLogic.h"
#include "data/ExchangeTran.h"
#include "data/FashionConfig.h"
#include "data/FeatureListeners.h"
#include "data/FeatureStores.h"
#include "data/GetActiveTran.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/LoginRewardConfig.h"
#include "data/NewBillTran.h"
#include "data/PlayGameTran.h"
#include "data/Player.h"
#include "data/PlayerLogicShared.h"
#include "data/SetSignTextTran.h"
#include "data/TakeActiveTran.h"
#include "data/TakeLoginTran.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "shell/hub/SharedNotifications.h"

using namespace playerLogic;

// ---- profile texts, recharge orders and promoter binding ----

void PlayerLogic::setSignText(const std::string& signText, const std::string& city, const std::string& province,
                              const std::string& phone) {
    // Builds a fresh dictionary on each call. It is called twice below, once for the parameters
    // and once for the echo, so the two share no object and a change to one cannot alter the
    // other.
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

// Finishes setSignText. The profile is changed only after the server accepted the texts, and the
// new values come from the echo under "oldParm", so the player record holds what was sent with
// this request. Code 97 is the one refusal that is shown to the player.
void PlayerLogic::setSignTextOK(engine::Dictionary* reply) {
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 97) return Global::showMsgBox(kSensitiveSignText);
    // Nobody waits on the save: a refusal simply keeps the old texts.
    if (ret != 0) return;
    // A null reply or an "oldParm" that is not a dictionary gives null here, and the profile is
    // then left alone and no success label is shown.
    const auto* sent = reply ? dynamic_cast<const engine::Dictionary*>(reply->objectForKey("oldParm")) : nullptr;
    if (!sent) return;
    Player& own = Global::instance()->ownPlayer;
    own.signText = ReplyValues::text(sent, "signText");
    own.city = ReplyValues::text(sent, "city");
    own.province = ReplyValues::text(sent, "province");
    own.phone = ReplyValues::text(sent, "phone");
    Global::showMsgWithLabel(kSignSavedText);
}

// Asks the server for a recharge order; newBillOK starts the payment once the order is there.
// billPending spans the two calls: set here, cleared there. A call made in between returns before
// it opens a wait window or sends anything.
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
    // Cleared before any of the early returns below, so a refused or malformed order does not
    // block the next attempt.
    billPending = false;
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret != 0) return Transaction::showUnknownCode(ret);
    // "p" carries the order. Both the order number and the product must be filled in before
    // FeatureStores::pay is called; an order with only one of them ends in the bad-order message
    // and no payment starts.
    const auto* order = reply ? dynamic_cast<const engine::Dictionary*>(reply->objectForKey("p")) : nullptr;
    const std::string& orderId = ReplyValues::text(order, "orderID");
    const std::string& productId = ReplyValues::text(order, "id");
    if (orderId.empty() || productId.empty()) {
        engine::log(engine::LogLevel::Warn, "newBill: the order reply lacks its order number or product");
        return Global::showMsgBox(kBadOrderText);
    }
    // The payment text joins the three fields with "/": one inside a field would shift the others.
    if (orderId.find('/') != std::string::npos || productId.find('/') != std::string::npos) {
        engine::log(engine::LogLevel::Warn, "newBill: an order number or product holding \"/\" is refused");
        return Global::showMsgBox(kBadOrderText);
    }
    // The amount is the one the player asked for, carried over from the request, while the two ids
    // are the server's.
    FeatureStores::pay(orderId, amount, productId);
}

// Players of type 0 or 2 get the "not open yet" message and no request leaves the device. No wait
// window is opened here, which is why buyCashOK has none to close.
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

// Ends the wait that bindingSpreader began, shows one message for the result and then posts the
// outcome. The refusals do not return early as elsewhere in these replies: observers of the
// notification are told about a failure too.
void PlayerLogic::bindingSpreaderOver(engine::Dictionary* reply, engine::Dictionary* params) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    // Starts as "1" for a refusal and becomes "2" only in the success branch, after the promoter
    // code has been stored in the player record.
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
        // The buffer grows with the name, so a long name is not cut. The fixed part of the
        // sentence is about a hundred bytes in UTF-8, which the extra 256 cover together with the
        // closing zero.
        std::vector<char> text(name.size() + 256);
        std::snprintf(text.data(), text.size(), "恭喜，玩家 %s 成功成为您的推广人，系统将发送奖励邮件，请注意收取。",
                      name.c_str());
        Global::showMsgBox(text.data());
        outcome = "2";
    }
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kEventBoundIdCallback,
                                                                engine::String::create(outcome));
}

// ---- outfits ----

void PlayerLogic::buyAttire(engine::String* code, int type) {
    // Must come before the wait window opens: without a code nothing is sent, and no reply would
    // arrive to close the window.
    if (!code) return;
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code->getString()), "attire");
    params->setObject(engine::String::create(std::to_string(type)), "type");
    // The echo carries only the outfit code. buyAttireOk finds it again under "oldParm" and needs
    // it to know which outfit to put on.
    auto* echo = engine::Dictionary::create();
    echo->setObject(engine::String::create(code->getString()), "attire");
    Transaction::send<BuyAttireTran>(params, echo);
}

// Finishes buyAttire: puts the outfit on, adds it to the owned list, marks its configuration row,
// then tells the listener, the task progress and the observers. Code 153 has its own message, and
// other refusals show the general one; neither changes the outfit.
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
    // attires is one string in which a comma follows every code added here, so "a," becomes "a,b,"
    // after buying b. Anything that appends to it has to keep the closing comma.
    own.attires += code + ",";
    // Without a configuration row the outfit is still worn and listed, but no message is shown and
    // the notification below carries null, so its observers must be ready for that.
    FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code);
    if (row) {
        const Lang* lang = ConfigLogic::create()->getLangByCode(row->code);
        const std::string name = lang ? lang->name : row->code;
        // The old value of owned selects the wording: already owned reads as a change of clothes,
        // otherwise as a purchase. The flag may therefore be set to true only after this choice.
        const char* format = row->owned ? "%s 换装成功！" : "%s 购买成功！";
        std::vector<char> text(name.size() + 64);
        std::snprintf(text.data(), text.size(), format, name.c_str());
        Global::showMsgBox(text.data());
        row->owned = true;
    }
    FeatureListeners::attireChanged(m_attireListener);
    // Drops the first character of the code for the task key, so "n05" is reported as "05".
    // getLogins shows where such a character comes from: it puts "n" or "v" before an outfit code
    // according to gender. The code is not empty at this point, so substr(1) is in range.
    engine::RefPtr<engine::String> task(engine::String::create(code.substr(1)));
    TaskProgress::report(43, task.get(), 1);
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kBuyAttireOver, row);
}

// ---- rewards, gift codes and the hooligan game ----

namespace {

// Falls back to the code itself when there is no language row, so a reward text always names
// something.
std::string langName(const std::string& code) {
    const Lang* lang = ConfigLogic::create()->getLangByCode(code);
    return lang ? lang->name : code;
}

// Appends one "name * amount " piece for each currency above zero; zero and negative amounts leave
// no trace. It only writes text and changes no balance. The key of the third currency is a
// parameter because the replies differ: "partyPoint" in the login and activity rewards, "point" in
// a gift code's reply. Cash 20 with coins 0 yields just "金币 * 20 ".
void listResources(std::string& text, const engine::Dictionary* from, const char* pointKey) {
    const std::pair<const char*, const char*> kinds[] = {{"cash", "金币"}, {"coins", "钞票"}, {pointKey, "Tamsel币"}};
    for (auto [key, name] : kinds) {
        const int amount = ReplyValues::integer(from, key);
        if (amount > 0) text += std::string(name) + " * " + std::to_string(amount) + " ";
    }
}

// Adds to the item the player already has, or to a new one made for the player's id when there is
// none, and hands it back through putItem. An empty code is skipped, which covers list entries
// without one. The number in the text is what was gained, not the new total.
void creditItem(std::string& text, const std::string& code, int num) {
    if (code.empty()) return;
    PlayerLogic* logic = PlayerLogic::create();
    engine::RefPtr<ItemObj> item(logic->getItemByCode(code));
    if (!item) item = ItemObj::createForCode(code, Global::instance()->ownPlayer.id);
    item->addNum(num);
    logic->putItem(item.get());
    text += langName(code) + " * " + std::to_string(num) + " ";
}

// Packs one building under the id given by the server. It is called once per building, so the text
// always says 1, and three ids of one kind produce three pieces of text.
void creditBuilding(std::string& text, const std::string& code, int id) {
    if (code.empty()) return;
    FeatureStores::packBuilding(id, code);
    text += langName(code) + " * 1 ";
}

// Adds the outfit to the comma-terminated owned list and marks its configuration row if there is
// one. With wear set it also becomes the current outfit: gift codes ask for that, login rewards do
// not.
void creditAttire(std::string& text, const std::string& code, bool wear) {
    if (code.empty()) return;
    Player& own = Global::instance()->ownPlayer;
    own.attires += code + ",";
    if (wear) own.attire = code;
    if (FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code)) row->owned = true;
    text += langName(code) + " * 1 ";
}

}  // namespace

void PlayerLogic::takeLoginReward() { Transaction::send<TakeLoginTran>(); }

// Turns the login reward into local goods and one message. "r" holds the currencies, which are
// only listed here, and "p" the entries, whose "type" decides how each is credited. takeLogin
// becomes 1 only after acceptance, so a refused reward stays marked as it was.
void PlayerLogic::takeLoginRewardOK(engine::Dictionary* reply) {
    // Nobody waits on it: a refused reward stays untaken.
    if (ReplyValues::integer(reply, "ret") != 0) return;
    std::string text = "获得物品: ";
    listResources(text, ReplyValues::dictIn(reply, "r"), "partyPoint");
    if (const engine::Array* entries = ReplyValues::arrayIn(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            const std::string& code = ReplyValues::text(entry, "code");
            switch (ReplyValues::integer(entry, "type")) {
                case 2: creditItem(text, code, ReplyValues::integer(entry, "num")); break;
                // A building entry lists its ids under "wos" and each id is one building. With two
                // ids, creditBuilding runs twice with the same code; elements that are not strings
                // are passed over.
                case 3:
                    if (const engine::Array* ids = ReplyValues::arrayIn(entry, "wos"))
                        for (engine::Ref* id : *ids)
                            if (auto* value = dynamic_cast<engine::String*>(id))
                                creditBuilding(text, code, ReplyValues::integerOf(value->getString()));
                    break;
                // An outfit is named by "attire" here and not by the "code" read above, and it
                // goes into the wardrobe without being put on.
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

// Finishes exchange. Codes 300 to 303 have their own texts and any other non-zero code gets the
// general message; nothing is credited in those cases. The currency amounts are read from the
// reply itself, while the name and the three lists of goods lie in the gift under "p". A list that
// is absent is simply skipped.
void PlayerLogic::exchangeOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    const std::pair<int, const char*> refusals[] = {{300, "激活码不存在！"},
                                                    {301, "激活码已经失效！"},
                                                    {302, "激活码已经过期！"},
                                                    {303, "您已经使用过同类型的激活码"}};
    for (auto [code, text] : refusals)
        if (ret == code) return Global::showMsgBox(text);
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const engine::Dictionary* gift = ReplyValues::dictIn(reply, "p");
    std::string text = "兑换 " + ReplyValues::text(gift, "name") + " 获得物品: ";
    listResources(text, reply, "point");
    if (const engine::Array* items = ReplyValues::arrayIn(gift, "items"))
        for (engine::Ref* object : *items) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            creditItem(text, ReplyValues::text(entry, "code"), ReplyValues::integer(entry, "num"));
        }
    if (const engine::Array* builds = ReplyValues::arrayIn(gift, "builds"))
        for (engine::Ref* object : *builds) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            creditBuilding(text, ReplyValues::text(entry, "code"), ReplyValues::integer(entry, "id"));
        }
    // Every outfit of the gift is put on as it is added, so when there are several, the last one
    // in the list is the one the player ends up wearing.
    if (const engine::Array* attires = ReplyValues::arrayIn(gift, "attires"))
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

// Codes 145 and 146 have their own texts. After a success the items are credited before the task
// progress and the kGetReward notification, so observers already see the new counts, and the
// message box comes last.
void PlayerLogic::takeActiveOver(engine::Dictionary* reply, int /*amount*/) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 145) return Global::showMsgBox("活跃度不足，无法兑换奖励");
    if (ret == 146) return Global::showMsgBox("该奖励已经兑换,请明天再来!");
    if (ret != 0) return Transaction::showUnknownCode(ret);
    std::string text = "获得物品: ";
    listResources(text, ReplyValues::dictIn(reply, "r"), "partyPoint");
    if (const engine::Array* entries = ReplyValues::arrayIn(reply, "p"))
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            creditItem(text, ReplyValues::text(entry, "code"), ReplyValues::integer(entry, "num"));
        }
    TaskProgress::report(48, nullptr, 1);
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kGetReward);
    Global::showMsgBox(text);
}

// Every click is counted, but only a click that finds a drop pending goes further. That drop is
// handed to FeatureStores::takeReward without asking the server here, then summed up for observers
// as the kinds gained and the current tbCount.
void PlayerLogic::treasureBowlClick() {
    Player& own = Global::instance()->ownPlayer;
    ++own.tbClicks;
    if (!own.tbDropPending) return;
    // Holds a reference of its own, so the drop stays alive to the end of the method even if
    // tbDrop is replaced while the reward is being taken.
    engine::RefPtr<engine::Dictionary> drop = own.tbDrop;
    // Cleared before the reward is taken, so a click that arrives during the payout cannot take
    // the same drop again.
    own.tbDropPending = false;
    if (drop) engine::adopt(FeatureStores::takeReward(drop.get(), false));
    // Collects what the drop contained: a currency key when its amount is above zero, and the code
    // of each item. Coins 50, cash 0 and one "item26" give the list "coins", "item26". The task is
    // reported only when the list is not empty, but the notification is posted either way.
    auto* kinds = engine::Array::create();
    for (const char* key : {"coins", "cash", "point"})
        if (ReplyValues::integer(drop.get(), key) > 0) kinds->addObject(engine::String::create(key));
    if (const engine::Array* items = ReplyValues::arrayIn(drop.get(), "items"))
        for (engine::Ref* object : *items)
            kinds->addObject(
                engine::String::create(ReplyValues::text(dynamic_cast<const engine::Dictionary*>(object), "code")));
    if (kinds->count() > 0) TaskProgress::report(47, nullptr, 1);
    auto* shown = engine::Dictionary::create();
    shown->setObject(engine::String::create(std::to_string(own.tbCount)), "count");
    shown->setObject(kinds, "items");
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kItemobjectClickDrop, shown);
}

// Sends the result of one round. In the guide the outcome is shown locally and nothing is sent.
// With card set to 1 the player must hold at least one "item26"; otherwise the call ends silently,
// before the wait window opens. The card is not spent here but in playGameOK.
void PlayerLogic::playGame(int score, int win, int card) {
    Global* hub = Global::instance();
    if (hub->isInGuide()) {
        return FeatureStores::showGuideDefend();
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
    if (ret != 0) {
        Transaction::showUnknownCode(ret);
        // A refusal takes the same way out as an unanswered request, so observers waiting on the
        // round are released in both cases.
        return playGameFailed();
    }
    const engine::Dictionary* p = ReplyValues::dictIn(reply, "p");
    // The reply's own "uc", not the request, decides whether a card is spent, so the local count
    // follows what the server reports as used.
    if (ReplyValues::integer(p, "uc") == 1)
        if (ItemObj* card = getItemByCode("item26")) {
            card->addNum(-1);
            putItem(card);
        }
    bool won = false;
    // readDefend fills in won and returns the object that observers get. Without that object the
    // method stops here, before any task, counter or new hoodlum is touched.
    engine::RefPtr<engine::Ref> result(FeatureStores::readDefend(p, won));
    if (!result) {
        engine::log(engine::LogLevel::Warn, "playGameOK: no hooligan result is installed");
        return;
    }
    Global* hub = Global::instance();
    if (won) {
        TaskProgress::report(9, nullptr, 1);
        // The counter goes down only from 1 or more, and the interval is set when it reaches zero.
        // From 2 it becomes 1 and the interval stays; from 1 it becomes 0 and guestInterval turns
        // 3.0; at 0 nothing happens.
        if (hub->hooliganCount >= 1 && --hub->hooliganCount <= 0) hub->guestInterval = 3.0f;
        // A win always counts as a hit, whatever the hooligan counter was. A loss adds a hoodlum
        // to the screen instead, except in the guide.
        ++hub->ownPlayer.res.hitTimes;
    } else if (!hub->isInGuide()) {
        Screens::get().addHoodlum();
    }
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kQuickHitRogue, result.get());
}

void PlayerLogic::playGameFailed() {
    Global::closeWaitWin();
    engine::NotificationCenter::getInstance()->postNotification(kPlayGameFailed);
}

// Builds the list of login reward days, with an icon and a name filled in for each row. The result
// carries the retain taken here, so the caller has to release it; it is an empty array, never
// null, when there are no rows.
engine::Array* PlayerLogic::getLogins() {
    auto* days = engine::Array::create();
    days->retain();
    ConfigLogic* config = ConfigLogic::create();
    engine::RefPtr<engine::Array> rows(config->getAllLogins());
    if (!rows) return days;
    for (engine::Ref* object : *rows) {
        // Counts the rows added, not the rows looked at: an object that is not a LoginRewardConfig
        // is skipped and does not use up one of the 15 places.
        if (days->count() >= 15) break;
        auto* row = dynamic_cast<LoginRewardConfig*>(object);
        if (!row) continue;
        // Items, buildings and outfits look up their icon and name by code; the currency types 4
        // to 6 have fixed ones. The values are written into the row object itself, not into a copy
        // made here. When a lookup finds no configuration the icon stays as it was, and an unknown
        // type leaves the row unchanged but still adds it.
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
                // The reward row names an outfit without its gender letter. For the code "05" a
                // player with gender 1 gets "n05" and everyone else "v05".
                const std::string code = (Global::instance()->ownPlayer.gender == 1 ? "n" : "v") + row->code;
                if (const FashionConfig* outfit = config->getFashionConfigByCode(code)) row->icon = outfit->icon;
                row->name = langName(code);
                break;
            }
            case 6:
                row->icon = "i_0030";
                row->name = "钞票";
                break;
            case 4:
                row->icon = "i_0031";
                row->name = "金币";
                break;
            case 5:
                row->icon = "i_0041";
                row->name = "Tamsel币";
                break;
            default: break;
        }
        days->addObject(row);
    }
    return days;
}

// Returns nine separate strings, all "1". As with getLogins, the retain taken here belongs to the
// caller.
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

// Turns the activity data under "p" into a page and its record and posts them separately, the page
// first. Without a page neither is posted, and only the log tells of it.
void PlayerLogic::getActiveOver(engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret != 0) return Transaction::showUnknownCode(ret);
    const FeatureStores::ActivityPage shown = FeatureStores::activityPage(ReplyValues::dictIn(reply, "p"));
    if (!shown.page) {
        engine::log(engine::LogLevel::Warn, "getActiveOver: no activity page is installed");
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kStcEventSelectEventCallback,
                                                                shown.page.get());
    // The event list's activity button waits for the record itself.
    engine::NotificationCenter::getInstance()->postNotification(SharedNotifications::kGetActive, shown.info.get());
}
