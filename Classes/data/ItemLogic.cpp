// Item purchases, sales and uses over the request layer, the stamina offer and reward crediting.
#include "data/ItemLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "data/BuyItemTran.h"
#include "data/ConfigLogic.h"
#include "data/DrinkServices.h"
#include "data/FashionConfig.h"
#include "data/FeatureListeners.h"
#include "data/FeatureStores.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/SellItemTran.h"
#include "data/SocialServices.h"
#include "data/StarCardConfig.h"
#include "data/TaskProgress.h"
#include "data/UseItemTran.h"
#include "engine/core/NotificationCenter.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/SharedNotifications.h"

namespace {

// Carries item actions through a request and its reply. The sending side packs the parameters plus
// an echo of what was asked, and the reply side reads that echo back from "oldParm" to know which
// code and count to credit or spend. For buying, selling and using, owned counts change only after
// "ret" 0, in the records PlayerLogic keeps. A purchase with use 1 runs straight on into useItem,
// which settles some codes locally and sends the rest. Reward crediting adds to the same records,
// and the stamina offer reads them.
bool isOneOf(const std::string& code, std::initializer_list<const char*> codes) {
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

// Searching backwards from position 0 can only match at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Gives null when the reply is null or "oldParm" is not a dictionary. The pointer is borrowed from
// the reply.
engine::Dictionary* echoOf(engine::Dictionary* reply) {
    return reply ? dynamic_cast<engine::Dictionary*>(reply->objectForKey("oldParm")) : nullptr;
}

std::string format1(const char* format, const std::string& value) {
    // The two characters of "%s" are counted although the value replaces them, so the buffer has
    // room to spare: format "%s" with a 4-byte value reserves 7 bytes and needs 5. This holds for
    // formats with a single "%s" and no other conversion.
    std::vector<char> text(std::string_view(format).size() + value.size() + 1);
    std::snprintf(text.data(), text.size(), format, value.c_str());
    return text.data();
}

void checkTask(int type, const std::string& code, int num) {
    engine::RefPtr<engine::String> text(engine::String::create(code));
    TaskProgress::report(type, text.get(), num);
}

// The owned record of the code, made with count 0 and the code's row when missing, after adding num.
ItemObj* creditItem(const std::string& code, int num, int ownerId) {
    PlayerLogic* logic = PlayerLogic::create();
    // Holds the record through the count change and putItem. The pointer returned at the end is
    // borrowed, so callers must not release it.
    engine::RefPtr<ItemObj> item(logic->getItemByCode(code));
    if (!item) item = ItemObj::createForCode(code, ownerId);
    item->addNum(num);
    // A new record is not in the owned items before this call. It comes after addNum so that
    // putItem sees the final count; the sale and use replies keep the same order.
    logic->putItem(item.get());
    return item.get();
}

struct UseText {
    const char* code;
    const char* text;
};
// A code without a row gets no notice here; the recipe codes, for example, have none.
constexpr UseText kUseTexts[] = {
    {"item10", "成功使用咖啡恢复体力"},
    {"item11", "成功使用蛋糕恢复体力"},
    {"item35", "成功使用披萨恢复体力"},
    {"item21", "成功使用白银卡获得30万钞票"},
    {"item22", "成功使用黄金卡获得100万钞票"},
    {"item23", "成功使用钻石卡获得888万钞票"},
    {"item27", "成功使用揽客卡,顾客将大量涌入"},
    {"item19", "成功使用畅饮卡,当日喝饮品上限提高10点"},
    {"item51", "您的派对被成功置顶！"},
    {"item52", "您的派对成功延迟1小时！"},
    {"item28", "成功使用流浪艺人邀请卡"},
    {"item29", "成功使用三流艺人邀请卡"},
    {"item30", "成功使用三流明星邀请卡"},
    {"item31", "成功使用一流明星邀请卡"},
    {"item32", "成功使用超级明星邀请卡"},
    {"item15", "日常任务成功刷新"},
    {"item38", "成功减少饮品扩容时间"},
    {"item39", "成功减少饮品扩容时间"},
    {"item25", "饮品成功补满"},
};

struct UseRefusal {
    int ret;
    const char* text;
};
// 161 and 140 are missing because useItemOK answers them before it scans this table; 140 needs the
// buy offer instead of a plain text.
constexpr UseRefusal kUseRefusals[] = {
    {159, "您的派对不存在，无法使用该卡片"},
    {147, "今天东西吃的太多了，不能再补充体力了！开通VIP可增加每日道具恢复体力上限！"},
    {111, "没有饮品在扩容中"},
    {152, "饮品已经开启或人物等级不够"},
};

}  // namespace

ItemLogic* ItemLogic::create() { return instance(); }

// The sale and use replies call this after putItem, so a listener that redraws reads the new
// counts.
void ItemLogic::replaceItemCallBack() { FeatureListeners::itemsChanged(m_refreshItemsListener); }

// A code without a language row gives an empty name, so the texts built from it still appear, with
// a gap.
std::string ItemLogic::nameOf(const std::string& code) {
    const Lang* lang = ConfigLogic::create()->getLangByCode(code);
    return lang ? lang->name : std::string();
}

void ItemLogic::offerToBuy(const std::string& code) {
    // The code travels with the box as its object, so that the OK command can tell which item is
    // meant.
    engine::RefPtr<engine::String> object(engine::String::create(code));
    Global::showMessageBox(CommonMessage::createWithMessage(format1(kNotEnoughFormat, nameOf(code)),
                                                            "MsgCommand_NO_ITEM", "", object.get()));
}

// ---- buying ----

void ItemLogic::buyItem(engine::String* code, int num, int buyType, int use, engine::Dictionary* employee) {
    // Returns before the wait window opens, since without a request no reply would come to close
    // it.
    if (!code) return;
    Global::openWaitWin();
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code->getString()), "code");
    params->setObject(engine::String::create(std::to_string(num)), "num");
    params->setObject(engine::String::create(std::to_string(buyType)), "buyType");
    // The echo holds more than the request: "use" and "employeeDict" are needed only when the
    // reply is handled, so they stay out of the parameters.
    auto* echo = engine::Dictionary::create();
    echo->setObject(engine::String::create(code->getString()), "code");
    echo->setObject(engine::String::create(std::to_string(num)), "num");
    echo->setObject(engine::String::create(std::to_string(buyType)), "buyType");
    echo->setObject(engine::String::create(std::to_string(use)), "use");
    if (employee) echo->setObject(employee, "employeeDict");
    Transaction::send<BuyItemTran>(params, echo);
}

void ItemLogic::buyItemOk(engine::Dictionary* reply) {
    // Closed before the result is looked at, so a refused purchase does not leave the window up.
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    // Only a sale the server made is credited.
    if (ret != 0) {
        Transaction::showUnknownCode(ret);
        return;
    }
    engine::Dictionary* echo = echoOf(reply);
    const std::string code = ReplyValues::text(echo, "code");
    const int num = ReplyValues::integer(echo, "num");
    if (code.empty()) return;
    // Must come before the use below: useItem looks at the owned count for most codes and would
    // offer to buy the item again if it were still 0.
    creditItem(code, num, Global::instance()->ownPlayer.id);
    checkTask(27, code, num);
    // The chained use replaces the "bought" notice. For "item13" with an employee dictionary, the
    // card is credited and useItem then runs the hire with its "fid", "job" and "level".
    if (ReplyValues::integer(echo, "use") == 1) {
        engine::RefPtr<engine::String> text(engine::String::create(code));
        useItem(text.get(), dynamic_cast<engine::Dictionary*>(echo->objectForKey("employeeDict")));
        return;
    }
    Global::showMsgBox(format1(kBoughtFormat, nameOf(code)));
}

// ---- selling ----

void ItemLogic::sellItem(engine::String* code, int num) {
    if (!code) return;
    const ItemObj* item = PlayerLogic::create()->getItemByCode(code->getString());
    // The num <= 0 test is needed on its own: with 3 owned and num -2, the comparison 3 < -2 is
    // false and would let the sale through.
    if (!item || item->num < num || num <= 0) {
        Global::showMsgBox(kSellTooManyText);
        return;
    }
    // The owned count stays as it is until sellItemOK sees the server's answer.
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(code->getString()), "code");
    params->setObject(engine::String::create(std::to_string(num)), "num");
    auto* echo = engine::Dictionary::create();
    echo->setObject(engine::String::create(code->getString()), "code");
    echo->setObject(engine::String::create(std::to_string(num)), "num");
    Transaction::send<SellItemTran>(params, echo);
}

void ItemLogic::sellItemOK(engine::Dictionary* reply) {
    // Nobody waits on a sale: a refused one simply keeps the items.
    if (ReplyValues::integer(reply, "ret") != 0) return;
    engine::Dictionary* echo = echoOf(reply);
    ItemObj* item = PlayerLogic::create()->getItemByCode(ReplyValues::text(echo, "code"));
    if (!item) return;
    const int num = ReplyValues::integer(echo, "num");
    // A negative num would add items here, so it is skipped. addNum stops at 0: 2 owned less 5
    // sold leaves 0.
    if (num > 0) item->addNum(-num);
    PlayerLogic::create()->putItem(item);
    replaceItemCallBack();
}

// ---- using ----

void ItemLogic::useItem(engine::String* codeObject, engine::Dictionary* params) {
    // The order of the tests below matters. Hire cards, horns with a message, "item17" with
    // parameters and "item26" leave before the ownership test; "item24" and the broadcast window
    // come after it, and only what is left is sent to the server.
    if (!codeObject) return;
    const std::string code = codeObject->getString();
    Global* hub = Global::instance();

    if (isOneOf(code, {"item13", "item14", "item36"})) {
        // A bought assistant card is used by running the hire again, behind the hire's own wait window.
        Global::closeWaitWin();
        // Without parameters there is no hire to repeat, so the player is only told when the card
        // applies.
        if (params)
            PlayerLogic::create()->hireFriend(ReplyValues::integer(params, "fid"), ReplyValues::integer(params, "job"),
                                              ReplyValues::integer(params, "level"));
        else Global::showMsgBox(kHireCardText);
        return;
    }
    // With parameters the message is already written and goes straight out. "item16" without them
    // falls through to the ownership test and then opens the broadcast window.
    if (params && isOneOf(code, {"item16", "item41", "item42", "item43", "item44"})) {
        Global::closeWaitWin();
        SocialServices::sendBroad(ReplyValues::text(params, "msg"), ReplyValues::integer(params, "msgType"),
                                  ReplyValues::text(params, "addInfo"), true);
        return;
    }
    if (params && code == "item17") return PlayerLogic::create()->hireFriendByCard(params);
    if (code == "item26") {
        PlayerLogic::create()->playGame(0, 1, 1);
        return;
    }
    // useItemOK sets the interval to 1 when this card succeeds, so a value of 1 means the rush is
    // already on. Stopping here, before the request, keeps a second card from being spent. The
    // tolerance avoids an exact float comparison.
    if (code == "item27" && std::fabs(hub->guestInterval - 1.0f) <= 0.001f) {
        Global::showMsgBox(kGuestCardBusyText);
        Global::closeWaitWin();
        return;
    }
    const ItemObj* item = PlayerLogic::create()->getItemByCode(code);
    // A missing record and a count of 0 are treated alike.
    if (!item || item->num <= 0) {
        offerToBuy(code);
        return;
    }
    if (code == "item24") {
        SocialServices::getRandApple();
        Global::closeWaitWin();
        return;
    }
    if (code == "item16") {
        Global::openBroadcast();
        Global::closeWaitWin();
        return;
    }
    // With 2 star guests present the card still goes through and makes 3; with 3 it is stopped
    // before the request, so the card is kept.
    if (isOneOf(code, {"item28", "item29", "item30", "item31", "item32"}) && hub->starGuestCount > 2) {
        Global::closeWaitWin();
        Global::showMsgBox(kStarGuestsFullText);
        return;
    }
    auto* request = engine::Dictionary::create();
    request->setObject(engine::String::create(code), "code");
    auto* echo = engine::Dictionary::create();
    echo->setObject(engine::String::create(code), "code");
    // Opened only on the path that sends, because useItemOK is what closes it.
    Global::openWaitWin();
    Transaction::send<UseItemTran>(request, echo);
}

void ItemLogic::useItemOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (ret == 161) {
        Global::showMsgBox(kCannotUseText);
        return;
    }
    const std::string code = ReplyValues::text(echoOf(reply), "code");
    if (ret == 140) {
        offerToBuy(code);
        Global::closeWaitWin();
        return;
    }
    // A match ends the handling with the item unspent: 147, for example, shows the daily limit
    // text and changes nothing.
    for (const UseRefusal& refusal : kUseRefusals)
        if (refusal.ret == ret) {
            Global::showMsgBox(refusal.text);
            Global::closeWaitWin();
            return;
        }
    // Only a use the server made spends the item.
    if (ret != 0) {
        Transaction::showUnknownCode(ret);
        return;
    }
    PlayerLogic* logic = PlayerLogic::create();
    ItemObj* item = logic->getItemByCode(code);
    if (!item) return;
    // The item may now reach count 0 and be handed to putItem, yet its config is still read
    // further down, so a reference is held until the end.
    engine::RefPtr<ItemObj> held(item);
    item->addNum(-1);
    logic->putItem(item);
    checkTask(42, code, 1);

    Global* hub = Global::instance();
    engine::Dictionary* p = dynamic_cast<engine::Dictionary*>(reply->objectForKey("p"));
    if (code == "item27") {
        // This value is also what useItem tests to turn away a second card.
        hub->guestInterval = 1.0f;
        PingLogic::create()->crowdBoost = PingLogic::kCrowdBoostSeconds;
    } else if (code == "item19") {
        // Adds to the allowance instead of setting it, so two cards give 20.
        hub->ownPlayer.res.addBuyTimes += 10;
    } else if (isOneOf(code, {"item28", "item29", "item30", "item31", "item32"})) {
        if (CreateSuperCustomer* crowd = logic->getCreateSuperCustomer()) {
            // "item28" to "item32" invite "Ex_NPC_1" to "Ex_NPC_5".
            const int guestNumber = std::atoi(code.c_str() + 4) - 27;
            // For "item30" the digits after "item" give 30, and 30 - 27 = 3, so the guest is
            // "Ex_NPC_3".
            engine::RefPtr<engine::String> guest(engine::String::create("Ex_NPC_" + std::to_string(guestNumber)));
            FeatureListeners::createSuper(crowd, guest.get(), 1);
        }
    } else if (code == "item15") {
        TaskProgress::dailyTasks(reply);
    } else if (code == "item38" || code == "item39") {
        // The "code" inside "p" names the drink being upgraded, not the item that was used.
        DrinkServices::setUpgradeTime(ReplyValues::text(p, "code"), ReplyValues::seconds(p, "upgradeTime"));
    } else if (code == "item25") {
        DrinkServices::fillOpenDrinks();
    }
    for (const UseText& use : kUseTexts)
        if (code == use.code) Global::showMsgWithLabel(use.text);

    // The box test comes first, so a recipe code marked as a box would be opened as a box. An
    // empty config code means the item table had no row for it.
    if (item->config.box == 1 && !item->config.code.empty()) {
        // takeReward returns a string with a reference for the caller. The text has already been
        // shown, so that reference is given up at once.
        if (p) takeReward(p, true)->release();
    } else if (startsWith(code, "rec") || startsWith(code, "Srec")) {
        learnRecipe(p);
    }
    replaceItemCallBack();
}

// ---- the stamina offer ----

bool ItemLogic::checkHp(int need, bool force) {
    // Stamina equal to the need is enough. With force true the offer appears even when stamina is
    // sufficient, and the result is false.
    if (Global::instance()->ownPlayer.res.hp >= need && !force) return true;
    struct Offer {
        const char* code;
        const char* text;
        const char* ok;
    };
    // The order is the priority, from the smallest refill to the largest: a player with no
    // "item10" but two "item11" is offered the cake, even if pizzas are owned too.
    static constexpr Offer kOffers[] = {
        {"item10", "体力不足！是否使用咖啡增加10点体力", "MsgCommand_USE_ITEM10"},
        {"item11", "体力不足！是否使用蛋糕增加20点体力", "MsgCommand_USE_ITEM11"},
        {"item35", "体力不足！是否使用披萨增加50体力", "MsgCommand_USE_ITEM35"},
    };
    PlayerLogic* logic = PlayerLogic::create();
    for (const Offer& offer : kOffers) {
        const ItemObj* item = logic->getItemByCode(offer.code);
        if (item && item->num > 0) {
            Global::showMessageBox(CommonMessage::createWithMessage(offer.text, offer.ok, "MsgCommand_CANCEL"));
            // False means the caller must not go on; nothing here resumes the action after the
            // item is used.
            return false;
        }
    }
    Global::showMessageBox(CommonMessage::createWithMessage("体力不足！是否通过购买道具来补充体力？",
                                                            "MsgCommand_NO_HP", "MsgCommand_CANCEL"));
    return false;
}

// ---- rewards ----

engine::String* ItemLogic::takeReward(engine::Dictionary* reward, bool show) {
    std::string text = "获得物品: ";
    auto piece = [&text](const std::string& name, const std::string& count) { text += name + " * " + count + " "; };
    static constexpr std::pair<const char*, const char*> kCurrencies[] = {
        {"cash", "金币"}, {"coins", "钞票"}, {"point", "Tamsel币"}, {"starlight", "星光值"}};
    // Currencies are only listed in the text, not added to the player here. Amounts of 0 or less
    // are left out.
    for (auto [key, name] : kCurrencies) {
        const int amount = ReplyValues::integer(reward, key);
        if (amount > 0) piece(name, std::to_string(amount));
    }
    ConfigLogic* config = ConfigLogic::create();
    Global* hub = Global::instance();
    if (auto* card = reward ? dynamic_cast<engine::Dictionary*>(reward->objectForKey("starCard")) : nullptr) {
        const std::string code = ReplyValues::text(card, "code");
        const int rank = ReplyValues::integer(card, "rank");
        // The row key joins code, "_0_" and rank, so code "A" with rank 2 looks up "A_0_2".
        // Without a row the name stays blank, but the card is still added.
        const StarCardConfig* row = config->getStarCardConfigByCode(code + "_0_" + std::to_string(rank));
        text += "星卡-" + (row ? row->name : std::string()) + "(" + std::to_string(rank) + ") ";
        FeatureStores::addCard(code, rank);
    }
    if (ReplyValues::has(reward, "attire")) {
        const std::string code = ReplyValues::text(reward, "attire");
        // Every code appended here is followed by a comma, the last one too, so the list can be
        // extended without checking whether it is empty.
        hub->ownPlayer.attires += code + ",";
        // Marks the configuration row itself, so whoever looks up this code there sees it as
        // owned.
        if (FashionConfig* row = config->getFashionConfigByCode(code)) row->owned = true;
        piece(nameOf(code), "1");
    }
    if (auto* items = reward ? dynamic_cast<engine::Array*>(reward->objectForKey("items")) : nullptr) {
        for (engine::Ref* object : *items) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            const std::string code = ReplyValues::text(entry, "code");
            // Also skips array elements that are not dictionaries, as the failed cast leaves no
            // code to read.
            if (code.empty()) continue;
            const int num = ReplyValues::integer(entry, "num");
            creditItem(code, num, hub->ownPlayer.id);
            piece(nameOf(code), std::to_string(num));
        }
    }
    if (auto* wos = reward ? dynamic_cast<engine::Array*>(reward->objectForKey("wos")) : nullptr) {
        // Each code is listed where it last occurs, as a table whose replaced key moves to the end.
        engine::Dictionary counts;
        std::map<std::string, int> tally;
        for (engine::Ref* object : *wos) {
            auto* entry = dynamic_cast<engine::Dictionary*>(object);
            const std::string code = ReplyValues::text(entry, "code");
            if (code.empty()) continue;
            // Each building is packed under its own id, while the text below groups them by code.
            FeatureStores::packBuilding(ReplyValues::integer(entry, "id"), code);
            // For codes a, b, a the counts are set as a 1, b 1, a 2, and the text lists b * 1 and
            // then a * 2.
            counts.setObject(engine::String::create(std::to_string(++tally[code])), code);
        }
        for (const auto& slot : counts)
            piece(nameOf(slot.getStrKey()), static_cast<engine::String*>(slot.object)->getString());
    }
    if (show) Global::showMsgBox(text);
    auto* result = engine::String::create(text);
    result->retain();
    return result;
}

engine::Array* ItemLogic::changeItemByArray(const engine::Array* entries) {
    auto* shown = engine::Array::create();
    // Retained before the null check, so the caller has a reference to release even when the array
    // is empty.
    shown->retain();
    if (!entries) return shown;
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        const std::string code = ReplyValues::text(entry, "code");
        if (code.empty()) continue;
        const int num = ReplyValues::integer(entry, "num");
        // These records keep the unknown owner, as the star-card replies never name one.
        ItemObj* item = creditItem(code, num, -1);
        const Lang* lang = ConfigLogic::create()->getLangByCode(code);
        // The display record shows the count from this entry, not the total now owned: 5 owned
        // plus an entry of 2 shows 2.
        engine::Ref* record = FeatureStores::shownItem({code, nameOf(code), num, item->config.skin + ".png",
                                                        item->config.icon + ".png", lang ? lang->desc : std::string()});
        // An entry without a display record is left out of the array, but its items stay credited.
        if (record) shown->addObject(record);
    }
    return shown;
}

void ItemLogic::learnRecipe(const engine::Dictionary* p) { DrinkServices::learnRecipe(p); }
