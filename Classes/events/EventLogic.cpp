// The event title list, the event detail requests and the replies of the event claims.
#include "events/EventLogic.h"

#include <initializer_list>
#include <string>

#include "data/ItemLogic.h"
#include "data/ItemObj.h"
#include "data/Player.h"
#include "data/PlayerLogic.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "events/ContentHighInvite.h"
#include "events/Event10Tran.h"
#include "events/Event3Tran.h"
#include "events/Event7Tran.h"
#include "events/Event8Tran.h"
#include "events/Event9Tran.h"
#include "events/EventTitle.h"
#include "events/ExchangeJfTran.h"
#include "events/GetActivityInfoTran.h"
#include "events/GetActivityRewardTran.h"
#include "events/GetEvent7Tran.h"
#include "events/TakeBackCashTran.h"
#include "events/TakeUseCashTran.h"
#include "events/TakenPacks.h"
#include "events/VipTakeTran.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"
#include "staff/StarCardLogic.h"

namespace {

// Shared by the handlers of events 7 to 10 and of the cash-back claim; the other claims word code
// 154 in their own way.
constexpr const char* kConditionNotMet = "未达到领取条件";
constexpr const char* kEventNotRunning = "活动不在有效期内";

void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// The number travels as text under a single key: numberParams("num", 5) gives "num" the string
// "5".
engine::Dictionary* numberParams(const char* key, int n) {
    auto* params = engine::Dictionary::create();
    params->setObject(engine::String::create(std::to_string(n)), key);
    return params;
}

// Hands the reply's "p" to the item logic as the reward; a reply without a dictionary there
// credits nothing. The string takeReward returns belongs to the caller, so it is released here
// even though its text is not used.
void credit(engine::Dictionary* reply) {
    if (engine::Dictionary* reward = ReplyValues::dictAt(reply, "p"))
        if (engine::String* shown = ItemLogic::create()->takeReward(reward, true)) shown->release();
}

// The text of a listed code; null for 0 and for a code the handler does not list.
struct Refusal {
    int code;
    const char* text;
};

// Closes the wait window and judges the reply: true on "ret" 0; otherwise shows the listed text of the
// code, or the system error box for any other, and answers false.
bool accepted(engine::Dictionary* reply, std::initializer_list<Refusal> listed) {
    // The wait window closes before the verdict, so neither a success nor a refusal can leave it
    // standing over the screen or the message box.
    GlobalWindows::closeWaitWin();
    if (ReplyValues::succeeded(reply)) return true;
    const int ret = ReplyValues::integer(reply, "ret");
    // For event 8, code 157 finds its own text in the list and stops there, while a code that is
    // not listed, such as 99, falls through to the system error box.
    for (const Refusal& r : listed)
        if (r.code == ret) {
            GlobalWindows::showMsgBox(r.text);
            return false;
        }
    Transaction::showUnknownCode(ret);
    return false;
}

// Lowers an owned item by n (never below 0) and stores it; an item the player does not own is skipped.
void lowerItem(const char* code, int n) {
    PlayerLogic* player = PlayerLogic::create();
    ItemObj* item = player->getItemByCode(code);
    if (!item) return;
    // A zero or negative n must not get here: the minus sign would turn -3 into a gain of 3.
    if (n > 0) item->addNum(-n);
    player->putItem(item);
}

}  // namespace

EventLogic* EventLogic::create() { return instance(); }

EventLogic::EventLogic() : m_titles(engine::Array::create()) {}

// Ties each request type to its handler. Each handler looks the service up through create() when
// the reply arrives and gets back the number that was given to send, so the "Over" methods know
// which step was claimed without reading it from the reply. The cash-back and carnival requests
// are sent without such a number, and their handlers take the reply alone.
void EventLogic::installReplies() {
    Event3Tran::onReply([](engine::Dictionary* r, const Event3Tran& q) { create()->buyEvent3Over(r, q.value()); });
    Event7Tran::onReply([](engine::Dictionary* r, const Event7Tran& q) { create()->takeEvent7Over(r, q.value()); });
    Event8Tran::onReply([](engine::Dictionary* r, const Event8Tran& q) { create()->takeEvent8Over(r, q.value()); });
    Event9Tran::onReply([](engine::Dictionary* r, const Event9Tran& q) { create()->takeEvent9Over(r, q.value()); });
    Event10Tran::onReply([](engine::Dictionary* r, const Event10Tran& q) { create()->takeEvent10Over(r, q.value()); });
    ExchangeJfTran::onReply(
        [](engine::Dictionary* r, const ExchangeJfTran& q) { create()->exchangejfOver(r, q.value()); });
    TakeUseCashTran::onReply(
        [](engine::Dictionary* r, const TakeUseCashTran& q) { create()->takeUseCashOver(r, q.value()); });
    VipTakeTran::onReply([](engine::Dictionary* r, const VipTakeTran& q) { create()->vipTakeOver(r, q.value()); });
    TakeBackCashTran::onReply([](engine::Dictionary* r, const TakeBackCashTran&) { create()->takeBackCashOver(r); });
    GetEvent7Tran::onReply([](engine::Dictionary* r, const GetEvent7Tran&) { create()->getEvent7Over(r); });
    GetActivityInfoTran::onReply(
        [](engine::Dictionary* r, const GetActivityInfoTran& q) { create()->takeEventInfoOver(r, q.value()); });
    GetActivityRewardTran::onReply(
        [](engine::Dictionary* r, const GetActivityRewardTran& q) { create()->getActivityRewardOver(r, q.value()); });
}

// The new list is built aside and then replaces the old one whole, so a reload never mixes two
// sets of titles. Null entries leave an empty list. Skipped entries also close the gap: for a
// dictionary, a string and a dictionary, the second title sits at position 1, and titleAt counts
// by these closed-up positions.
void EventLogic::cacheActivityTitle(engine::Array* entries) {
    engine::RefPtr<engine::Array> titles(engine::Array::create());
    if (entries) {
        for (engine::Ref* object : *entries) {
            // Entries that are not dictionaries carry no event.
            if (auto* entry = dynamic_cast<engine::Dictionary*>(object)) titles->addObject(EventTitle::create(entry));
        }
    }
    m_titles = titles;
}

const EventTitle* EventLogic::titleAt(unsigned position) const {
    // The count is compared before the access, so position 2 in a list of two titles answers null
    // instead of reading past the end.
    if (!m_titles || m_titles->count() <= position) return nullptr;
    return dynamic_cast<const EventTitle*>(m_titles->objectAtIndex(position));
}

// Makes a page separate from the stored title, so that a number and a record can be set on it
// without touching the list. The name is not copied. Callers hold the result in a RefPtr while
// they post it.
EventTitle* EventLogic::pageFrom(int number, unsigned position) const {
    EventTitle* page = EventTitle::create();
    page->countValue = number;
    // A list shorter than the position leaves the page's texts empty.
    if (const EventTitle* title = titleAt(position)) {
        page->period = title->period;
        page->describe = title->describe;
    }
    return page;
}

void EventLogic::takeEventInfo(int number) {
    if (number == 0) {
        // The player logic opens the wait window; its handler posts the activity page.
        PlayerLogic::create()->getActive();
    } else if (number == 1) {
        // Event 1 needs no request: its texts come from the second title of the cached list, and
        // no record is attached.
        engine::RefPtr<EventTitle> page(pageFrom(1, 1));
        post(kEventPage, page.get());
    } else if (number == 2) {
        getEvent7();
    } else if (number >= 3 && number <= 9) {
        // The wait window opens only on the paths that send a request, since it is the reply
        // handler that closes it again. The number goes along twice: as "code" for the server and
        // as the value that tells takeEventInfoOver which record to build.
        GlobalWindows::openWaitWin();
        Transaction::send<GetActivityInfoTran>(numberParams("code", number), number);
    }
}

bool EventLogic::checkEvent8Take(int n) const {
    // Reads the same list that takeEvent8Over extends, so a milestone counts as taken as soon as
    // its claim is accepted, without a reload of the player.
    return TakenPacks::contains(GlobalPlayers::get()->ownPlayer.event8, n);
}

void EventLogic::takeUseCash(int n) {
    GlobalWindows::openWaitWin();
    Transaction::send<TakeUseCashTran>(numberParams("num", n), n);
}

void EventLogic::vipTake(int vipLevel) {
    GlobalWindows::openWaitWin();
    Transaction::send<VipTakeTran>(numberParams("num", vipLevel), vipLevel);
}

void EventLogic::exchangejf(int n) {
    GlobalWindows::openWaitWin();
    Transaction::send<ExchangeJfTran>(numberParams("num", n), n);
}

void EventLogic::buyEvent3(int n) {
    GlobalWindows::openWaitWin();
    Transaction::send<Event3Tran>(numberParams("num", n), n);
}

void EventLogic::takeEvent7(int n) {
    GlobalWindows::openWaitWin();
    Transaction::send<Event7Tran>(numberParams("num", n), n);
}

// The number sent here comes back to takeEvent8Over as n and is what ends up in the player's
// "event8" list.
void EventLogic::takeEvent8(int n) {
    GlobalWindows::openWaitWin();
    Transaction::send<Event8Tran>(numberParams("num", n), n);
}

void EventLogic::takeEvent9(int n) {
    GlobalWindows::openWaitWin();
    Transaction::send<Event9Tran>(numberParams("num", n), n);
}

void EventLogic::takeEvent10(int n) {
    GlobalWindows::openWaitWin();
    Transaction::send<Event10Tran>(numberParams("num", n), n);
}

void EventLogic::takeBackCash() {
    GlobalWindows::openWaitWin();
    // The claim names no amount; the server needs a number all the same.
    Transaction::send<TakeBackCashTran>(numberParams("num", 0));
}

void EventLogic::getEvent7() {
    GlobalWindows::openWaitWin();
    // The request carries neither parameters nor a value; getEvent7Over supplies the page number 2
    // itself.
    Transaction::send<GetEvent7Tran>();
}

// The code is the id of the entry shown on the page, for example the m_id that
// EventContentReturnToGame keeps, and not the event number from 3 to 9.
void EventLogic::getActivityReward(int code) {
    engine::log(engine::LogLevel::Info, "活动的code：[%d]", code);
    GlobalWindows::openWaitWin();
    Transaction::send<GetActivityRewardTran>(numberParams("code", code), code);
}

// The step is marked as taken only after acceptance, so a refused claim can be tried again. The
// player's "event2" list keeps the claimed numbers.
void EventLogic::takeUseCashOver(engine::Dictionary* reply, int n) {
    if (!accepted(reply, {{154, "领取条件不满足无法领取奖励"}})) return;
    TakenPacks::add(GlobalPlayers::get()->ownPlayer.event2, n);
    credit(reply);
}

// Works like takeUseCashOver, but the VIP level itself is the number kept, in the "event5" list.
void EventLogic::vipTakeOver(engine::Dictionary* reply, int vipLevel) {
    if (!accepted(reply, {{154, "VIP等级不足无法领取奖励"}})) return;
    TakenPacks::add(GlobalPlayers::get()->ownPlayer.event5, vipLevel);
    credit(reply);
}

void EventLogic::exchangejfOver(engine::Dictionary* reply, int) {
    if (!accepted(reply, {{154, "积分不足无法兑换"}})) return;
    credit(reply);
    // Posted after the credit, so listeners that read the player's items find the reward already
    // there; a refusal posts nothing.
    post(kPointsExchanged);
}

void EventLogic::buyEvent3Over(engine::Dictionary* reply, int) {
    if (accepted(reply, {{154, "活动结束无法购买"}})) credit(reply);
}

void EventLogic::takeEvent7Over(engine::Dictionary* reply, int) {
    if (accepted(reply, {{154, kConditionNotMet}})) credit(reply);
}

// The mark and the credit depend on acceptance, but the panel refresh does not: the notice goes
// out after a refusal too. The handlers of events 9 and 10 and of the cash-back claim keep the
// same pattern.
void EventLogic::takeEvent8Over(engine::Dictionary* reply, int n) {
    if (accepted(reply, {{154, kConditionNotMet}, {157, kEventNotRunning}})) {
        TakenPacks::add(GlobalPlayers::get()->ownPlayer.event8, n);
        credit(reply);
    }
    post(kActivePanelRefresh);
}

void EventLogic::takeEvent9Over(engine::Dictionary* reply, int n) {
    if (accepted(reply, {{154, kConditionNotMet}, {140, "玫瑰花数量不足！无法兑换"}, {157, kEventNotRunning}})) {
        // The price is one "item20" for each unit of n: a claim with n = 5 takes five from the
        // player's own count.
        lowerItem("item20", n);
        credit(reply);
    }
    post(kActivePanelRefresh);
}

void EventLogic::takeEvent10Over(engine::Dictionary* reply, int) {
    if (accepted(reply, {{154, kConditionNotMet}, {157, kEventNotRunning}, {140, "兑换道具不足！无法兑换"}})) {
        credit(reply);
        // The price is a fixed ten pieces whatever number was claimed, which is why this handler
        // leaves its second parameter unnamed.
        lowerItem("friendsgift", 10);
    }
    post(kActivePanelRefresh);
}

void EventLogic::takeBackCashOver(engine::Dictionary* reply) {
    if (accepted(reply, {{154, kConditionNotMet}, {158, "今日已经领取过，请明日再来"}})) {
        Player& own = GlobalPlayers::get()->ownPlayer;
        own.canTake = 2;
        // Here "p" is read as a plain number, the amount still left, and not as a reward
        // dictionary, so credit is not called.
        own.backCash = ReplyValues::integer(reply, "p");
        // The amount is shown as the number read, never as text from outside.
        GlobalWindows::showMsgBox("成功领取200个金币,还剩余" + std::to_string(own.backCash) + "个金币未领取");
    }
    post(kActivePanelRefresh);
}

void EventLogic::getEvent7Over(engine::Dictionary* reply) {
    // With an empty list of refusals, any code but success ends in the system error box, and no
    // page is posted.
    if (!accepted(reply, {})) return;
    engine::RefPtr<EventTitle> page(pageFrom(2, 2));
    // The record is never null on this path: without a "p" an empty dictionary stands in, so both
    // notifications below have an object to carry.
    if (engine::Dictionary* p = ReplyValues::dictAt(reply, "p")) page->info = p;
    else page->info = engine::Dictionary::create();
    post(kEventPage, page.get());
    // The activity window's carnival tab waits for the states themselves.
    post(kCarnivalStates, page->info.get());
}

void EventLogic::getActivityRewardOver(engine::Dictionary* reply, int) {
    // accepted is not used here because it would show a box for each refusal; the wait window
    // therefore has to be closed by hand.
    GlobalWindows::closeWaitWin();
    // A refused claim ends without a box: the page keeps its button as it was.
    if (!ReplyValues::succeeded(reply)) return;
    engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    // Invitation rewards carry "cv" 7 and take their own path: the card logic receives "p", the
    // new states are posted, and the return skips both the usual credit and the bag refresh.
    if (ReplyValues::integer(p, "cv") == 7) {
        StarCardLogic::create()->activityGetCard(p);
        engine::RefPtr<engine::Array> states(engine::Array::create());
        if (const engine::Array* texts = ReplyValues::arrayIn(p, "statusArr"))
            for (engine::Ref* object : *texts) {
                auto* text = dynamic_cast<engine::String*>(object);
                engine::RefPtr<ContentHighInvite> invite = engine::adopt(new ContentHighInvite());
                // Only the text "0" means claimed; any other text, and an element that is not a
                // string, counts as open. The records hold just this state, in the order of
                // "statusArr", so listeners have to match them by position.
                invite->status = text && std::string(text->getCString()) == "0" ? ContentHighInvite::kClaimed
                                                                                : ContentHighInvite::kOpen;
                states->addObject(invite.get());
            }
        // Posted even when the reply has no "statusArr"; the array is then empty.
        post(kHighInviteUpdate, states.get());
        return;
    }
    credit(reply);
    post(kSuperBagRefresh);
}
