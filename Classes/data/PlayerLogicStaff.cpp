// The player logic's staff part: star-guest taps, hiring and firing friends, assistants and stars.
#include "data/PlayerLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/ClickStarTran.h"
#include "data/ConfigLogic.h"
#include "data/DataNotifications.h"
#include "data/FeatureListeners.h"
#include "data/FeatureStores.h"
#include "data/FireTran.h"
#include "data/HireTran.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "data/PlayerLogicShared.h"
#include "data/StaffRecords.h"
#include "data/StarFireTran.h"
#include "data/StarHireTran.h"
#include "data/TaskProgress.h"
#include "data/VipConfig.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"

using namespace playerLogic;

namespace {

// clickStarOver can post this twice for one reply: first with just the bonus item, then with the
// full result. Observers must cope with a dictionary that has only "item".
constexpr const char* kStarOver = DataNotifications::kMapCommandPlayerStarOver;
// A star guest without a level of its own enters at this one.
constexpr int kDefaultStarLevel = 1;

}  // namespace

// ---- star guests ----

namespace {

// Stamina for a tap; when short, the item logic offers stamina items and the tap is not sent.
bool staminaCovers(int need) { return FeatureStores::checkHp(need, false); }

}  // namespace

// Checks stamina locally, then sends the tap. A big tap must first cover the onepoint value of the
// player's VIP row, or 0 when there is no row, and afterwards passes the check for 1 like any
// other tap. If either check fails, nothing is sent.
void PlayerLogic::clickStar(engine::Dictionary* params) {
    if (!params) return;
    const Player& own = Global::instance()->ownPlayer;
    if (ReplyValues::integer(params, "big") == 1) {
        const VipConfig* row = ConfigLogic::create()->getVipConfig(own.vip);
        if (!staminaCovers(row ? row->onepoint : 0)) return;
    }
    if (!staminaCovers(1)) return;
    // Only keys present in the parameters are copied, so the echo never holds made-up values.
    // clickStarOver needs "big" to size the stamina offer and "id" to tell observers which guest
    // was tapped.
    auto* echo = engine::Dictionary::create();
    for (const char* key : {"code", "id", "level", "big"})
        if (ReplyValues::has(params, key)) setText(echo, ReplyValues::text(params, key), key);
    Transaction::send<ClickStarTran>(params, echo);
}

// Returns the number of the star guest earned when the popularity rises from hotOld to hot, or 0
// when no threshold was crossed. It also changes state: each crossing stores that band's top as
// the player's new res.hotMax.
int PlayerLogic::starGuestOfRise(int hotOld, int hot) {
    struct Band {
        int threshold;
        int top;
    };
    static constexpr Band kBands[] = {{29, 75}, {74, 150}, {149, 250}, {249, 500}, {499, 500}};
    if (hot <= 0) return 0;
    int guest = 0;
    // A threshold counts as crossed when the old value is at or below it and the new one above.
    // From 29 to 30 brings guest 1, from 30 to 31 none. The loop does not stop at the first match,
    // so the highest crossing wins: from 20 to 80 passes 29 and 74, returns 2 and leaves hotMax at
    // 150.
    for (int i = 0; i < 5; ++i) {
        if (hotOld <= kBands[i].threshold && hot > kBands[i].threshold) {
            guest = i + 1;
            Global::instance()->ownPlayer.res.hotMax = kBands[i].top;
        }
    }
    return guest;
}

// Called only for a guest above 0 and with a listener set. The number becomes the guest's code, so
// 2 gives "Ex_NPC_2", which is also its key in superCustomerTable.
void PlayerLogic::bringStarGuest(int guest) {
    Global* hub = Global::instance();
    char code[32];
    std::snprintf(code, sizeof code, "Ex_NPC_%d", guest);
    int level = kDefaultStarLevel;
    // The level comes from the table as earlier replies left it, since clickStarOver calls this
    // before it stores the level of the current reply.
    if (const engine::Dictionary* entry = ReplyValues::dictAt(hub->superCustomerTable.get(), code))
        level = ReplyValues::integer(entry, "level");
    FeatureListeners::createSuper(m_superCustomerListener, engine::String::create(code), level);
    // The share offer appears with the first star guest only; the flag on the hub keeps later ones
    // from asking again.
    if (!hub->onceStarClick) {
        char text[512];
        std::snprintf(text, sizeof text, kStarShareFormat, hub->ownPlayer.nickname.c_str());
        Global::showShareMsgBox(text, "");
        hub->onceStarClick = true;
    }
}

// Applies an accepted tap in order: a new star guest if popularity rose far enough, the bonus
// item, the level of a star guest, the gained items, and last the result for observers. Apart from
// the stamina case, a refusal only shows its code.
void PlayerLogic::clickStarOver(const engine::Dictionary* reply) {
    const engine::Dictionary* echo = ReplyValues::dictAt(reply, "oldParm");
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        // Stamina short on the server: the stamina offer, forced; nothing else changes.
        if (ret == 116) {
            // A missing echo is treated as an ordinary tap, which needs 1; a big tap asks for 10.
            FeatureStores::checkHp(echo && ReplyValues::integer(echo, "big") == 1 ? 10 : 1, true);
            return;
        }
        return Transaction::showUnknownCode(ret);
    }
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    if (!p) return;
    Global* hub = Global::instance();
    const int ownId = hub->ownPlayer.id;

    const int guest = starGuestOfRise(ReplyValues::integer(reply, "hotOld"), ReplyValues::integer(reply, "hot"));
    if (guest > 0 && m_superCustomerListener) bringStarGuest(guest);

    // "hb" holds the code of one extra item. It is added to the player's goods and announced on
    // its own, apart from the items listed further down.
    if (const std::string& bonus = ReplyValues::text(reply, "hb"); !bonus.empty()) {
        ItemObj* item = addOwnedItem(bonus, ownId, 1);
        auto* shown = engine::Dictionary::create();
        auto* items = engine::Array::create();
        items->addObject(item);
        shown->setObject(items, "item");
        post(kStarOver, shown);
    }

    auto* result = engine::Dictionary::create();
    if (ReplyValues::has(p, "superCode")) {
        const std::string& code = ReplyValues::text(p, "superCode");
        // The table is created on first use, and an existing entry is updated in place so that its
        // other fields survive; only "level" is overwritten.
        if (!hub->superCustomerTable) hub->superCustomerTable = engine::Dictionary::create();
        engine::Dictionary* entry = ReplyValues::dictAt(hub->superCustomerTable.get(), code);
        if (!entry) {
            entry = engine::Dictionary::create();
            hub->superCustomerTable->setObject(entry, code);
        }
        setText(entry, std::to_string(ReplyValues::integer(p, "superLevel")), "level");
    }
    if (const engine::Array* gained = ReplyValues::arrayAt(p, "item")) {
        auto* shown = engine::Array::create();
        for (engine::Ref* object : *gained) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry) continue;
            const std::string& code = ReplyValues::text(entry, "code");
            const int num = ReplyValues::integer(entry, "num");
            addOwnedItem(code, ReplyValues::integer(entry, "objIDofPlayer"), num);
            // Observers get a separate object holding just the gain, because the owned item also
            // counts what was there before. With 5 owned and 3 gained, the picture object says 3.
            ItemObj* copy = ItemObj::createForCode(code, ownId);
            copy->addNum(num);
            // One picture per item; a count out of all measure still shows a bounded list.
            const int copies = num < kMaxShownCopies ? num : kMaxShownCopies;
            // The same object is added several times, so a gain of 3 yields three pointers to one
            // item and not three items. Changing one shown element would change them all.
            for (int i = 0; i < copies; ++i) shown->addObject(copy);
        }
        result->setObject(shown, "item");
    }
    result->setObject(dict2Res(ReplyValues::dictAt(reply, "r")).get(), "res");
    // The guest's id is known only from the echo; without it the result has no "id" key at all.
    if (engine::Ref* id = echo ? echo->objectForKey("id") : nullptr) result->setObject(id, "id");

    TaskProgress::report(7, nullptr, 1);
    post(kStarOver, result);
}

// ---- hiring and firing ----

namespace {

// The hire card of an assistant; null for anyone else.
const char* assistantCard(int id) { return StaffRecords::assistantCard(id); }

std::int64_t* rewardTimeOfPost(Player& player, int job) { return player.rewardTimeOfPost(job); }

// Gives the text for the refusals that have one, and null for the rest so that hireFriendOver
// falls back to the general message.
const char* hireRefusalText(int ret) {
    switch (ret) {
        case 140: return "无抢夺卡，无法抢夺好友";
        case 149: return "对方还在保护期中请稍后再来";
        case 117: return "老板！您晚了一步，该好友已经被其他人雇佣!";
        case 124: return "老板！您的雇佣卡不足";
        case 125: return "老板！您的高级雇佣卡不足";
        default: return nullptr;
    }
}

// Creates the table on first use, so callers never see null. The hub keeps ownership; the pointer
// is only borrowed.
engine::Dictionary* employeeTable() {
    Global* hub = Global::instance();
    if (!hub->employeeTable) hub->employeeTable = engine::Dictionary::create();
    return hub->employeeTable.get();
}

// Makes the record of a vacant post. The id "-1" is the mark of vacancy that checkEmployee looks
// for, and all values are stored as text like those from the server. withType adds type "1", the
// kind checkEmployee handles as a friend or assistant.
engine::Dictionary* emptyPost(int job, const std::string& level, bool withType) {
    auto* entry = engine::Dictionary::create();
    setText(entry, std::to_string(job), "job");
    setText(entry, "-1", "id");
    setText(entry, level, "level");
    setText(entry, "0", "time");
    if (withType) setText(entry, "1", "type");
    return entry;
}

void addWorkers() { Screens::get().addWorker(); }

void deleteWorker(int job) { Screens::get().deleteWorker(job); }

// The task key is built from the post number, so post 3 reports "emp03".
void checkHireTasks(int job) {
    engine::RefPtr<engine::String> key(engine::String::createWithFormat("emp0%d", job));
    TaskProgress::report(5, key.get(), 1);
}

// Shows the OK/Cancel offer to buy the card; OK hands the dictionary to the purchase command.
void offerCard(const std::string& code, engine::Dictionary* okObject) {
    const std::string name = ConfigLogic::create()->getLangByCode(code)->name;
    engine::RefPtr<engine::String> text(engine::String::createWithFormat(PlayerLogic::kCardShortFormat, name.c_str()));
    Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), "MsgCommand_NO_GUYONG", "", okObject));
}

}  // namespace

// Sends a hire request, or offers to buy the missing card when the id is an assistant's and none
// is owned. For negative ids the given level is replaced by the player's own. The offer path
// returns before the wait window opens, since no reply will come to close it.
void PlayerLogic::hireFriend(int friendId, int job, int level) {
    if (friendId < 0) level = Global::instance()->ownPlayer.res.level;
    if (const char* card = assistantCard(friendId)) {
        const ItemObj* owned = getItemByCode(card);
        if (!owned || owned->num < 1) {
            // Carries everything about the intended hire plus the card's code, so the command
            // behind OK knows both what to buy and whom the card was for.
            auto* offer = engine::Dictionary::create();
            setText(offer, std::to_string(friendId), "fid");
            setText(offer, std::to_string(level), "level");
            setText(offer, std::to_string(job), "job");
            setText(offer, card, "code");
            return offerCard(card, offer);
        }
    }
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(friendId), "friendID");
    setText(params, std::to_string(job), "job");
    setText(params, std::to_string(level), "level");
    // "0" means that no "item17" is being used. hireFriendOver reads this value back from the echo
    // and then leaves that item alone.
    setText(params, "0", "card");
    Global::openWaitWin();
    Transaction::send<HireTran>(params, params);
}

// The variant of hireFriend that uses an "item17". The request is sent only if one is held;
// otherwise the card is offered for sale. The item is not taken off here but in hireFriendOver, so
// a refused hire costs nothing.
void PlayerLogic::hireFriendByCard(engine::Dictionary* given) {
    if (!given) return;
    const ItemObj* card = getItemByCode("item17");
    if (card && card->num != 0) {
        auto* params = engine::Dictionary::create();
        for (const char* key : {"friendID", "job", "level"}) setText(params, ReplyValues::text(given, key), key);
        setText(params, "1", "card");
        Global::openWaitWin();
        // The caller keeps its reference: the request holds its own copy of the values.
        Transaction::send<HireTran>(params, params);
        return;
    }
    // Writes into the caller's own dictionary, which then travels with the message box. The caller
    // will find an added "code" in it.
    setText(given, "item17", "code");
    offerCard("item17", given);
}

// Finishes both kinds of friend hire. The post, friend and level come from the echo, the times
// from the reply: "tt" for the reward time and "ht" for the end of the hire. Then the cards are
// used up and tasks, observers and the screen are told.
void PlayerLogic::hireFriendOver(engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (const char* text = hireRefusalText(ret)) return Global::showMsgBox(text);
        return Transaction::showUnknownCode(ret);
    }
    const engine::Dictionary* echo = ReplyValues::dictAt(reply, "oldParm");
    const int job = ReplyValues::integer(echo, "job");
    // The post is used as a table key and for the reward time, so anything outside 1 to 5 is
    // stopped before a card is spent or a record changed.
    if (job < kFirstJob || job > kLastJob) return Transaction::showUnknownCode(0);
    const int friendId = ReplyValues::integer(echo, "friendID");
    const std::string level = ReplyValues::text(echo, "level");
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    Global* hub = Global::instance();

    if (ReplyValues::integer(echo, "card") == 1) {
        if (ItemObj* card = getItemByCode("item17")) {
            // Kept at 0 or above, so a local count that is already 0 does not turn negative when
            // the server accepts the hire.
            card->num = std::max(0, card->num - 1);
            putItem(card);
        }
    }
    auto* entry = dynamic_cast<engine::Dictionary*>(employeeTable()->objectForKey(job));
    // Reuses the record of the post if there is one, keeping fields that are not set below, and
    // holds a reference while the table entry is replaced by the same object.
    engine::RefPtr<engine::Dictionary> held(entry ? entry : engine::Dictionary::create());
    setText(held.get(), std::to_string(job), "job");
    setText(held.get(), std::to_string(friendId), "id");
    setText(held.get(), level, "level");
    setText(held.get(), "1", "type");
    employeeTable()->setObject(held.get(), job);

    if (std::int64_t* rewardTime = rewardTimeOfPost(hub->ownPlayer, job))
        *rewardTime = ReplyValues::decimalSeconds(p, "tt");
    const std::int64_t end = ReplyValues::decimalSeconds(p, "ht");
    // The end of the hire is kept in two places, the friend's record and the "time" of the post.
    // checkEmployee reads both, so they have to be set together.
    StaffRecords::setHire(getNeighborByID(friendId), {Player::idOfText(hub->ownUserId), end});
    setText(held.get(), std::to_string(end), "time");

    // An assistant uses up its own card. This is separate from the "item17" above, which depends
    // on the echo's "card".
    if (const char* code = assistantCard(friendId)) {
        if (ItemObj* card = getItemByCode(code)) {
            card->num = std::max(0, card->num - 1);
            putItem(card);
        }
    }
    checkHireTasks(job);
    post("hire_select_callback");
    addWorkers();
}

void PlayerLogic::hireStar(engine::Dictionary* params) {
    if (!params) return;
    Transaction::send<StarHireTran>(params);
}

// Finishes hireStar. A star in its cool-down, code 407, gets a message; other refusals are only
// logged. No wait window was opened for this request, so none is closed.
void PlayerLogic::hireStarOver(engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) {
        if (ReplyValues::integer(reply, "ret") == 407) return Global::showMsgBox(kStarCoolDownText);
        engine::log(engine::LogLevel::Warn, "明星雇佣操作报错服务器返回出错!");
        return;
    }
    engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    const int job = ReplyValues::integer(p, "job");
    if (job < kFirstJob || job > kLastJob) {
        engine::log(engine::LogLevel::Warn, "star hire reply for unknown post %d dropped", job);
        return;
    }
    engine::RefPtr<engine::String> code(engine::String::create(ReplyValues::text(p, "id")));
    FeatureStores::starStatus(code.get(), 1, 0);
    // The reply's dictionary itself becomes the record of the post. checkEmployee later reads
    // "id", "type" and "time" straight from it.
    employeeTable()->setObject(p, job);
    TaskProgress::report(33, nullptr, 1);
    checkHireTasks(job);
    post("hire_select_callback");
    addWorkers();
}

// Only asks for confirmation and sends nothing. The dictionary goes along with the message box and
// holds the three values fireFriend needs.
void PlayerLogic::fireFriendStart(int friendId, int job, int level, const std::string& name) {
    auto* request = engine::Dictionary::create();
    setText(request, std::to_string(friendId), "friendID");
    setText(request, std::to_string(job), "job");
    setText(request, std::to_string(level), "level");
    engine::RefPtr<engine::String> text(engine::String::createWithFormat(kFireConfirmFormat, name.c_str()));
    Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), "MsgCommand_FIRE", "", request));
}

void PlayerLogic::fireFriend(int friendId, int job, int level) {
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(friendId), "friendID");
    setText(params, std::to_string(job), "job");
    setText(params, std::to_string(level), "level");
    Global::openWaitWin();
    Transaction::send<FireTran>(params, params);
}

// Empties the post after the server agreed to the dismissal. An assistant is recognised by its id
// alone; for anyone else the friend's record is looked up as well, and its hire is reset so that
// it no longer names an employer.
void PlayerLogic::fireFriendOver(engine::Dictionary* reply) {
    Global::closeWaitWin();
    // A refused dismissal keeps the post: the employee is still paid for by the server.
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    const engine::Dictionary* echo = ReplyValues::dictAt(reply, "oldParm");
    const int job = ReplyValues::integer(echo, "job");
    if (job < kFirstJob || job > kLastJob) return;
    const int friendId = ReplyValues::integer(echo, "friendID");
    if (assistantCard(friendId)) {
        employeeTable()->setObject(emptyPost(job, "0", false), job);
        deleteWorker(job);
    } else if (Neighbor* friendRecord = StaffRecords::asFriend(friendTable.objectForKey(friendId))) {
        StaffRecords::setHire(friendRecord, {-1, 0});
        employeeTable()->setObject(emptyPost(job, "0", false), job);
        deleteWorker(job);
    }
    deleteWorker(job);
}

// Asks the server to dismiss the star at a post, at most once per kStarDismissalPatience while no
// reply has come. checkEmployee calls this on each pass for as long as the star's time is over, so
// without the limit it would send a request every time. If the server time has moved backwards,
// the old entry does not hold the request up.
void PlayerLogic::fireStar(int job) {
    const std::int64_t now = Global::instance()->serverTime;
    if (auto sent = m_starDismissalsSent.find(job);
        sent != m_starDismissalsSent.end() && ReplyValues::difference64(now, sent->second) < kStarDismissalPatience &&
        now >= sent->second)
        return;
    m_starDismissalsSent[job] = now;
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(job), "job");
    Transaction::send<StarFireTran>(params);
}

void PlayerLogic::fireStarOver(engine::Dictionary* reply) {
    // fireStar sends no echo, so the post is taken from the reply's "param" and not from "oldParm"
    // as in the friend replies.
    const int job = ReplyValues::integer(ReplyValues::dictAt(reply, "param"), "job");
    // Removed before the result is judged, so a refused dismissal can be tried again at once
    // instead of waiting out the patience time.
    m_starDismissalsSent.erase(job);
    if (!ReplyValues::succeeded(reply)) {
        if (ReplyValues::integer(reply, "ret") == 407) Global::showMsgBox(kStarCoolDownText);
        return;
    }
    auto* entry = dynamic_cast<engine::Dictionary*>(employeeTable()->objectForKey(job));
    if (!entry) return;
    // The star's code has to be copied now, because "id" is overwritten with "-1" a few steps
    // further on.
    engine::RefPtr<engine::String> code(engine::String::create(ReplyValues::text(entry, "id")));
    FeatureStores::starStatus(code.get(), 0, ReplyValues::decimalSeconds(ReplyValues::dictAt(reply, "p"), "cdTime"));
    setText(entry, std::to_string(job), "job");
    setText(entry, "-1", "id");
    setText(entry, "0", "level");
    setText(entry, "0", "time");
    deleteWorker(job);
}

// Goes through the posts and ends each hire whose time is over. Stars are left to fireStar and
// stay until the server answers. Friends and assistants are removed from the table and the screen
// at once, and the server is told afterwards.
void PlayerLogic::checkEmployee() {
    Global* hub = Global::instance();
    engine::Dictionary* table = employeeTable();
    // Dismissals rewrite entries while we walk: walk a snapshot of the posts.
    std::vector<std::intptr_t> jobs;
    for (const auto& element : *table) jobs.push_back(element.getIntKey());
    const std::int64_t now = hub->serverTime;
    for (std::intptr_t key : jobs) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(table->objectForKey(key));
        if (!entry) continue;
        const int job = static_cast<int>(key);
        const int id = ReplyValues::integer(entry, "id");
        const int type = ReplyValues::integer(entry, "type");
        if (type == 2) {
            // A dismissed star leaves its record emptied in place, its "type" kept: nothing to dismiss.
            if (!StaffRecords::postEmpty(entry) && now >= ReplyValues::decimalSeconds(entry, "time")) fireStar(job);
            continue;
        }
        // Skips vacant posts. Since emptyPost writes the id "-1", a post emptied by this method is
        // not dismissed again on the next pass.
        if (type != 1 || id == -1) continue;
        // A copy, not a reference: the record it comes from may be destroyed when the table entry
        // is replaced below, and fireFriend still needs the level after that.
        const std::string level = ReplyValues::text(entry, "level");
        const bool ended = now >= ReplyValues::decimalSeconds(entry, "time");
        bool dismiss = assistantCard(id) && ended;
        if (!dismiss) {
            // The friend's own record also tells when the hire ended or another player took the friend.
            const Neighbor* record = StaffRecords::asFriend(friendTable.objectForKey(id));
            const StaffRecords::Hire hire = StaffRecords::hireOf(record);
            // Suppose the time is 1000 and the player's id is 7. A record with employer 7 and end
            // 990 is dismissed, as is one with employer 8 and end 5000; employer 7 with end 5000
            // stays. A record without an employer, -1, or no record at all is no reason to
            // dismiss.
            dismiss =
                record && hire.employerId != -1 && (hire.hiredTime <= now || hire.employerId != hub->ownPlayer.id);
        }
        if (!dismiss) continue;
        // One dismissal per post, even when both the entry and the record say the time is over.
        StaffRecords::setHire(StaffRecords::asFriend(friendTable.objectForKey(id)), {-1, 0});
        table->setObject(emptyPost(job, level, true), job);
        deleteWorker(job);
        // Comes last, with the id and level saved earlier, because the post itself is already
        // empty. Each call opens the wait window and sends its own request.
        fireFriend(id, job, ReplyValues::integerOf(level));
    }
}
