// The social service's party invitations and the operations other subsystems reach.
#include "social/SocialLogic.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "club/BuildLogic.h"
#include "club/Building.h"
#include "club/Garbage.h"
#include "club/Music.h"
#include "data/ConfigLogic.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PingLogic.h"
#include "data/PlayerLogic.h"
#include "data/PlayerRes.h"
#include "data/TaskProgress.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "net/LogTran.h"
#include "net/ReplyValues.h"
#include "party/PartyLogic.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"
#include "shell/hub/Screens.h"
#include "shell/sound/SoundEffects.h"
#include "social/ClearGarbageTran.h"
#include "social/EmployeeTakeTran.h"
#include "social/FixBuildTran.h"
#include "social/LoadGarbageTran.h"
#include "social/PushTran.h"
#include "social/SocialNotifications.h"

namespace {

// Task kinds and sound effects of cleaning and repairing.
constexpr int kClearGarbageTask = 24;
constexpr int kRepairTask = 25;
constexpr int kClearGarbageSound = 8;
constexpr int kRepairSound = 11;

// Staff rewards: the reply codes, the famous DJ's crowd and the task kind.
constexpr int kNotDueCode = 137;
constexpr int kTakenCode = 117;
constexpr float kCrowdInterval = 1.0f;
constexpr int kCrowdBoostSeconds = 300;
constexpr int kStaffRewardTask = 45;
constexpr const char* kNotDueText = "时间未到,无法发动技能";
constexpr const char* kTakenText = "该好友已经被抢夺";
constexpr const char* kDjText = "老板！由于DJ的名气，吸引了大量顾客！";
constexpr const char* kBartenderFormat = "老板！在调制师的辛勤工作下 成功调制了%d瓶 %s";
constexpr const char* kDrinksFullText = "老板！所有酒水都是满的，请赶快扩容吧！";
constexpr const char* kWaiterFormat = "老板！在服务员的辛勤劳动下共收获了小费 %d";
constexpr const char* kGuardFormat = "老板！保安友情赞助体力恢复饮品，您恢复了%d点体力";
constexpr const char* kDancerText = "老板！领舞者在辛苦的工作下，获得了意外收获！";

// Request values go out as text, numbers included, so callers convert with std::to_string first.
void setText(engine::Dictionary* dict, const std::string& text, const char* key) {
    dict->setObject(engine::String::create(text), key);
}

int ownId() { return Player::idOfText(Global::instance()->ownUserId); }

// The club on screen is the own one or a friend's or neighbour's.
bool friendsClub() {
    const Global* hub = Global::instance();
    // The neighbour lookup runs only away from home, and a null result means the owner is not
    // among the known players.
    return hub->isHome() || PlayerLogic::create()->getNeighborByID(hub->shownOwnerId);
}

// With own id 7, a piece with dropID 9 gets 1 and one with dropID 7 gets 0.
void markDropper(Garbage* garbage) { garbage->droppedByOther = garbage->dropID != ownId() ? 1 : 0; }

}  // namespace

SocialLogic* SocialLogic::create() { return instance(); }

// The garbage table starts as an empty dictionary, not null, so counting and listing work before
// the first reply; the owner stays -1 until then.
SocialLogic::SocialLogic() : m_garbage(engine::Dictionary::create()) {
    auto* center = engine::NotificationCenter::getInstance();
    // Several of these notifications are the second half of an action that a message box
    // interrupts: fixBuild shows the box, its OK posts kStartFixBuild, and startFixBuild then
    // sends the request.
    center->addObserver(this, callfuncO_selector(SocialLogic::startFixBuild), SocialNotifications::kStartFixBuild,
                        nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::startDestoryBuild),
                        SocialNotifications::kStartDestoryBuild, nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::startDropGarage), SocialNotifications::kStartDropLaji,
                        nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::partyInvite), SocialNotifications::kPartyinvite, nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::partyCancelInvite),
                        SocialNotifications::kPartyinviteCancel, nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::delFriend), SocialNotifications::kFirendsDeleteOk,
                        nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::useQiangduo), SocialNotifications::kUseQiangduoCard,
                        nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::startDelRequests), SocialNotifications::kDelAllRequest,
                        nullptr);
    center->addObserver(this, callfuncO_selector(SocialLogic::share), SocialNotifications::kShareSendMessage, nullptr);
}

// An observer left registered would have the centre call a handler on an object that is gone.
SocialLogic::~SocialLogic() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// The invitation box keeps its objects alive until it goes, so the handlers only read the invitation.
void SocialLogic::partyInvite(engine::Ref* object) {
    auto* invitation = dynamic_cast<engine::Dictionary*>(object);
    // The invitation is ended before the join starts, so the box flag is already cleared while the
    // party request runs.
    removePartyInvites(ReplyValues::integer(invitation, "id"));
    PartyLogic::create()->joinParty("", ReplyValues::integer(invitation, "partyID"));
}

void SocialLogic::partyCancelInvite(engine::Ref* object) {
    removePartyInvites(ReplyValues::integer(dynamic_cast<engine::Dictionary*>(object), "id"));
}

// The null result also serves as the test for a valid post: employeeTakeOver books nothing for a
// post without a notification.
const char* SocialLogic::rewardNotificationOf(int post) {
    switch (post) {
        case 1: return "DJ_BTN";
        case 2: return "BARTENDER_BTN";
        case 3: return "WAITER_BTN";
        case 4: return "BAOAN_BTN";
        case 5: return "DANCE_BTN";
        default: return nullptr;
    }
}

// The post goes into the request as "job" and is also handed to the transaction, so that the reply
// can be matched to its post.
void SocialLogic::employeeTake(int post) {
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(post), "job");
    Global::openWaitWin();
    Transaction::send<EmployeeTakeTran>(params, post);
}

// The wait window closes before anything else, so no path leaves it standing. Refusals return
// early; a success books the reward by post, then posts the notification and reports the task.
void SocialLogic::employeeTakeOver(const engine::Dictionary* reply, int post) {
    Global::closeWaitWin();
    Global* hub = Global::instance();
    const char* notification = rewardNotificationOf(post);
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kNotDueCode) return Global::showMsgBox(kNotDueText);
        // Code 117 counts as "taken" only for a known post; for post 9 there is no record to
        // empty, and it falls to the unknown-code box.
        if (ret != kTakenCode || !notification) return Transaction::showUnknownCode(ret);
        // The post keeps its entry in the table, with id "-1" for nobody hired, instead of being
        // removed.
        auto* empty = engine::Dictionary::create();
        setText(empty, std::to_string(post), "job");
        setText(empty, "-1", "id");
        setText(empty, "0", "level");
        setText(empty, "0", "time");
        // The staff table may not exist yet, so it is made before the empty record is stored under
        // the post's number.
        if (!hub->employeeTable) hub->employeeTable = engine::Dictionary::create();
        hub->employeeTable->setObject(empty, post);
        Screens::get().deleteWorker(post);
        return Global::showMsgBox(kTakenText);
    }
    const engine::Dictionary* p = ReplyValues::dictIn(reply, "p");
    // Past this check the post is 1 to 5, so the default branch of the switch below stands for
    // post 5 alone.
    if (!notification || !p) {
        engine::log(engine::LogLevel::Warn, "staff reward reply for post %d without its reward", post);
        return;
    }
    // This points into the own player's record. Each branch writes it for itself, because the
    // bartender's branch can end without a reward and then leaves the old time in place.
    std::int64_t* rewardTime = hub->ownPlayer.rewardTimeOfPost(post);
    const std::int64_t next = ReplyValues::seconds(p, "tt");
    auto* center = engine::NotificationCenter::getInstance();
    // The pick-ups of a gain start where no guest is: the controller's default point.
    auto shown = [](engine::Ref* res) {
        auto* object = engine::Dictionary::create();
        setText(object, "-1", "id");
        // The resource is optional: the dancer's reward may be an item alone, and then the
        // dictionary carries no "res".
        if (res) object->setObject(res, "res");
        return object;
    };
    char text[256];
    switch (post) {
        case 1:
            // The shorter guest interval and the boost length belong together: guests come at an
            // interval of 1.0 while PingLogic is given 300 as its boost.
            hub->guestInterval = kCrowdInterval;
            PingLogic::create()->crowdBoost = kCrowdBoostSeconds;
            *rewardTime = next;
            Global::showMsgBox(kDjText);
            break;
        case 2: {
            const std::string& code = ReplyValues::text(p, "obj");
            // The count is read with the bounds 0 and the largest int, and is added through
            // ReplyValues::sum instead of a plain plus.
            const int num = ReplyValues::integerIn(p, "num", 0, std::numeric_limits<int>::max());
            DrinkLogic* drinks = DrinkLogic::create();
            // An empty code is not looked up at all. Empty and unknown codes both end in the else
            // branch, where no drink is booked and the reward time stays, though the notification
            // and task report after the switch still follow.
            if (Drink* drink = code.empty() ? nullptr : drinks->getDrinkByCode(code)) {
                drink->num = ReplyValues::sum(drink->num, num);
                drinks->putDrink(drink, code);
                *rewardTime = next;
                const Lang* lang = ConfigLogic::create()->getLangByCode(code);
                // The buffer size limits the output, so a long drink name is cut instead of
                // overrunning the text. A code without a language entry is shown as the code
                // itself.
                std::snprintf(text, sizeof text, kBartenderFormat, num, lang ? lang->name.c_str() : code.c_str());
                Global::showMsgBox(text);
            } else {
                Global::showMsgBox(kDrinksFullText);
            }
            break;
        }
        case 3: {
            auto* res = new PlayerRes();
            // The pool keeps the record alive while the message is shown and the notification is
            // handed round; an observer that needs it longer must retain it.
            res->autorelease();
            res->coins = ReplyValues::integer(p, "obj");
            std::snprintf(text, sizeof text, kWaiterFormat, res->coins);
            Global::showMsgBox(text);
            // The tips are not added to the own player here: this branch only passes them on as
            // "res" of the pick-up.
            center->postNotification(SocialNotifications::kMapCommandPlayerStarOver, shown(res));
            *rewardTime = next;
            break;
        }
        case 4: {
            auto* res = new PlayerRes();
            res->autorelease();
            // The same route as the waiter's tips, with the amount in hp instead of coins.
            res->hp = ReplyValues::integer(p, "obj");
            std::snprintf(text, sizeof text, kGuardFormat, res->hp);
            Global::showMsgBox(text);
            center->postNotification(SocialNotifications::kMapCommandPlayerStarOver, shown(res));
            *rewardTime = next;
            break;
        }
        default: {
            // The dancer's reward has two sources: resources in "r" at the top of the reply and an
            // item code in "obj" inside "p". Either may be missing.
            engine::Dictionary* object = shown(PlayerLogic::create()->dict2Res(ReplyValues::dictIn(reply, "r")).get());
            const std::string& code = ReplyValues::text(ReplyValues::dictIn(p, "obj"), "code");
            if (!code.empty()) {
                PlayerLogic* player = PlayerLogic::create();
                const int ownId = hub->ownPlayer.id;
                ItemObj* owned = player->getItemByCode(code);
                // A player without this item gets a new record, so that the count below always has
                // something to raise.
                if (!owned) owned = ItemObj::createForCode(code, ownId);
                owned->addNum(1);
                player->putItem(owned);
                // The pick-up needs a record of its own, since the owned one carries the total:
                // with 4 in stock, the owned record goes to 5 while the pick-up stands for the
                // single piece found.
                ItemObj* found = ItemObj::createForCode(code, ownId);
                found->addNum(1);
                auto* items = engine::Array::create();
                items->addObject(found);
                object->setObject(items, "item");
            }
            // The item is stored before this call, so observers that look up the player's items
            // already see the new count.
            center->postNotification(SocialNotifications::kMapCommandPlayerStarOver, object);
            *rewardTime = next;
            Global::showMsgBox(kDancerText);
            break;
        }
    }
    // Posted after the switch, so whoever reacts to it finds the reward and its next time already
    // booked.
    center->postNotification(notification);
    char task[8];
    // Post 3 gives "emp03". Posts have one digit here, so the text and its terminator fit the
    // eight bytes.
    std::snprintf(task, sizeof task, "emp0%d", post);
    TaskProgress::report(kStaffRewardTask, engine::String::create(task), 1);
}

// Each call builds a new list with a new song, so a caller can change its list without affecting
// another's.
engine::Array* SocialLogic::getAllMusic() const {
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("名称"), "name");
    row->setObject(engine::String::create("作者"), "author");
    row->setObject(engine::String::create("1000"), "time");
    engine::Array* list = engine::Array::create();
    list->addObject(Music::createMusicDict(row));
    return list;
}

// The owner travels with the request, because the player may have moved to another club by the
// time the reply comes; loadGarageOver compares the two.
void SocialLogic::loadGarage(int ownerId) {
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(ownerId), "id");
    Transaction::send<LoadGarbageTran>(params, ownerId);
}

void SocialLogic::loadGarageOver(const engine::Dictionary* reply, int ownerId) {
    // The player left that club before its garbage came: it belongs to no club on screen.
    if (ownerId != Global::instance()->shownOwnerId) {
        engine::log(engine::LogLevel::Info, "garbage of club %d arrived after it was left", ownerId);
        return;
    }
    if (!ReplyValues::succeeded(reply)) {
        engine::log(engine::LogLevel::Warn, "garbage list refused with code %d", ReplyValues::integer(reply, "ret"));
        return;
    }
    // The new table is filled on the side and swapped in whole, so the old one stays intact until
    // then. A success without a "p" list leaves it empty, which means a club without garbage.
    engine::RefPtr<engine::Dictionary> table(engine::Dictionary::create());
    if (const engine::Array* entries = ReplyValues::arrayIn(reply, "p")) {
        for (engine::Ref* object : *entries) {
            Garbage* garbage = Garbage::create(dynamic_cast<const engine::Dictionary*>(object));
            // An entry that yields no record is passed over and the rest of the list still loads.
            // Of two entries with the same id, the later one replaces the earlier.
            if (!garbage) continue;
            markDropper(garbage);
            table->setObject(garbage, garbage->id);
        }
    }
    // Table and owner change together, before the scene is told, so that markers rebuilt from
    // getAllGarage match the club that holdsGarbageOf reports.
    m_garbage = table;
    m_garbageOwner = ownerId;
    Screens::get().addGarbageAgain();
}

// The dropper mark is worked out again at each reading, so it is right for every record however it
// came into the table. The array is new, but it shares the records with the table.
engine::Array* SocialLogic::getAllGarage() {
    auto* all = engine::Array::create();
    for (const auto& entry : *m_garbage) {
        auto* garbage = dynamic_cast<Garbage*>(entry.getObject());
        if (!garbage) continue;
        markDropper(garbage);
        all->addObject(garbage);
    }
    return all;
}

// False means that nothing was sent and no reply will follow. After true, the outcome arrives in
// clearGarageOver.
bool SocialLogic::clearGarage(int id) {
    if (!friendsClub()) {
        Global::showMsgBox(kNotFriendClearText);
        return false;
    }
    auto* params = engine::Dictionary::create();
    // Here "uid" names the owner of the club and "id" the piece of garbage.
    setText(params, std::to_string(Global::instance()->shownOwnerId), "uid");
    setText(params, std::to_string(id), "id");
    Global::openWaitWin();
    Transaction::send<ClearGarbageTran>(params, id);
    return true;
}

void SocialLogic::clearGarageOver(const engine::Dictionary* reply, int id) {
    Global::closeWaitWin();
    Global* hub = Global::instance();
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kGarbageLimitCode) Global::showErrorMsgWithLabel(kClearLimitText);
        else Transaction::showUnknownCode(ret);
        // This runs for every refusal, the limit as well as unknown codes, and uses the id that
        // was asked for, since a refusal need not name one.
        Screens::get().clearGarbageRefused(id);
        return;
    }
    // The cleaning counts as soon as the reply is a success, even when the table no longer holds
    // the piece.
    ++hub->ownPlayer.res.clearTimes;
    // On success the reply itself names the removed piece, and that id is used instead of the
    // requested one.
    const int cleared = ReplyValues::integer(reply, "p");
    engine::RefPtr<Garbage> garbage(dynamic_cast<Garbage*>(m_garbage->objectForKey(cleared)));
    // Without a record there is nothing to hand to observers, so the task report, notification and
    // sound are left out.
    if (!garbage) return;
    m_garbage->removeObjectForKey(cleared);
    TaskProgress::report(kClearGarbageTask, nullptr, 1);
    // The record lives on in the handle until every observer has seen it.
    engine::NotificationCenter::getInstance()->postNotification(SocialNotifications::kClearGarbageSuccess1,
                                                                garbage.get());
    SoundEffects::create()->play(kClearGarbageSound);
}

// Only checks and a question happen here. The tutorial stops it silently, the other refusals show
// their reason, and no request goes out before the player confirms.
void SocialLogic::fixBuild(int id) {
    Global* hub = Global::instance();
    if (hub->isInGuide()) return;
    if (!friendsClub()) return Global::showMsgBox(kNotFriendRepairText);
    if (hub->ownPlayer.res.coins < kRepairCoinsNeeded) return Global::showErrorMsgWithLabel(kRepairCoinsText);
    const Building* broken = BuildLogic::create()->getFrientBuildByID(id);
    // An id that the furniture list does not hold gives null and passes this check, leaving the
    // decision to the server.
    if (broken && broken->destroyerId == ownId()) return Global::showMsgBox(kOwnDamageText);
    // A box carries one object for its OK, so the id goes along as text: decoration 12 becomes
    // "12" and is turned back into a number in startFixBuild.
    Global::showMessageBox(CommonMessage::createWithMessage(hub->isHome() ? kRepairOwnText : kRepairFriendText,
                                                            SocialNotifications::kStartFixBuild, "",
                                                            engine::String::create(std::to_string(id))));
}

void SocialLogic::startFixBuild(engine::Ref* idText) {
    auto* text = dynamic_cast<engine::String*>(idText);
    // Any other object is ignored before the wait window opens; otherwise the window would wait
    // for a reply to a request never sent.
    if (!text) return;
    const int id = text->intValue();
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(Global::instance()->shownOwnerId), "uid");
    setText(params, std::to_string(id), "id");
    Global::openWaitWin();
    Transaction::send<FixBuildTran>(params, id);
}

// A refusal has three ways out: the daily limit shows its text and stops, "already repaired" shows
// its text and joins the success steps, and any other code shows the unknown-code box and stops.
void SocialLogic::fixBuildOver(const engine::Dictionary* reply, int id) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == kRepairLimitCode) return Global::showMsgBox(kRepairLimitText);
        if (ret != kRepairedAlreadyCode) return Transaction::showUnknownCode(ret);
        // Repaired by someone else: mended all the same.
        Global::showMsgBox(kRepairedAlreadyText);
    }
    ++Global::instance()->ownPlayer.res.fixTimes;
    BuildLogic* builds = BuildLogic::create();
    // The handle keeps the record alive until the observers below have seen it, whatever happens
    // to the list meanwhile.
    engine::RefPtr<Building> repaired(builds->getFrientBuildByID(id));
    if (repaired) {
        // Both fields are reset: with the old destroyer left in, fixBuild would go on refusing the
        // player who had caused the damage.
        repaired->destroyerId = -1;
        repaired->broken = 0;
        builds->putFrinedBuild(repaired.get());
    } else {
        // A record the furniture list does not hold still names the marker to clear.
        repaired = engine::adopt(new Building());
        // Only the id is filled in, so observers can rely on nothing else in this stand-alone
        // record.
        repaired->id = id;
    }
    TaskProgress::report(kRepairTask, nullptr, 1);
    // The object is never null here, as one of the two branches above has supplied it.
    engine::NotificationCenter::getInstance()->postNotification(SocialNotifications::kRepairBuildSuccess,
                                                                repaired.get());
    SoundEffects::create()->play(kRepairSound);
}

// The version, nickname and ids are read at the moment of the call, so an event reported early
// carries whatever is known by then.
void SocialLogic::log(const std::string& type) {
    const Global* hub = Global::instance();
    auto* params = engine::Dictionary::create();
    setText(params, type, "type");
    setText(params, hub->resourceVersion, "version");
    setText(params, hub->ownPlayer.nickname, "name");
    setText(params, "android", "device");
    setText(params, std::to_string(hub->systemVersion), "system");
    setText(params, std::to_string(hub->channelId), "platform");
    Transaction::send<LogTran>(params);
}

// Null also means that the gesture costs nothing, and pushMsgOk relies on that to tell free
// gestures from paid ones.
const char* SocialLogic::gestureCard(int gesture) {
    switch (gesture) {
        case 3: return "item33";
        case 8: return "item34";
        default: return nullptr;
    }
}

// The player's stock of cards is not checked here; the server answers with code 140 when one is
// missing. The gesture is passed along so that the reply can find its card again.
void SocialLogic::pushMsg(int friendId, int gesture) {
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(friendId), "id");
    setText(params, std::to_string(gesture), "code");
    Transaction::send<PushTran>(params, gesture);
}

void SocialLogic::pushMsgOk(const engine::Dictionary* reply, int gesture) {
    const char* card = gestureCard(gesture);
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        // Code 140 makes sense only for a gesture with a card. For gesture 5 there is none to
        // offer, so the code is treated as unknown.
        if (ret != kGestureCardMissingCode || !card) return Transaction::showUnknownCode(ret);
        const Lang* lang = ConfigLogic::create()->getLangByCode(card);
        // Without a language entry the code itself, such as "item33", stands in for the name.
        const std::string name = lang ? lang->name : std::string(card);
        engine::RefPtr<engine::String> text(engine::String::createWithFormat(kGestureCardShortFormat, name.c_str()));
        // The card's code travels with the box, so that the notification posted by OK says which
        // item is wanted.
        return Global::showMessageBox(CommonMessage::createWithMessage(text->getString(), "MsgCommand_NO_ITEM", "",
                                                                       engine::String::create(card)));
    }
    if (card) {
        PlayerLogic* logic = PlayerLogic::create();
        // The local count follows the card the server used up. If the player has no record of it,
        // nothing is booked and the gesture still counts as sent.
        if (ItemObj* owned = logic->getItemByCode(card)) {
            // A count of 1 becomes 0, and a count already at 0 stays there instead of turning to
            // -1.
            owned->num = std::max(0, owned->num - 1);
            logic->putItem(owned);
        }
    }
    Global::showMsgBox(kGestureSentText);
}
