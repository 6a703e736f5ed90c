// The player logic's friends part: the friend and visited-staff tables, letters and friend searches.
#include "data/PlayerLogic.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/AcceptRequestTran.h"
#include "data/ConfigLogic.h"
#include "data/DataNotifications.h"
#include "data/FashionConfig.h"
#include "data/FeatureListeners.h"
#include "data/GetLocationTran.h"
#include "data/GetRecommendTran.h"
#include "data/ItemObj.h"
#include "data/LoadNeighborTran.h"
#include "data/LoadRequestTran.h"
#include "data/PlayerLogicShared.h"
#include "data/SendRequestTran.h"
#include "data/ShakeTran.h"
#include "data/TaskProgress.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/bridge/LocationCpp.h"
#include "shell/hub/Global.h"
#include "social/Neighbor.h"
#include "social/NeighborRequest.h"

using namespace playerLogic;

namespace {

// Builds a staff record locally instead of from a reply. The level is copied from the own player
// at this moment, so a stored record goes stale when the player levels up; getAllNeighbors
// refreshes it. With employerID -1 and hiredTime 0 the record counts as free in every hire check
// that compares hiredTime with the server time.
engine::RefPtr<Neighbor> builtInStaff(int id, const char* nickName, const char* picture, const char* attire) {
    engine::RefPtr<Neighbor> staff = engine::adopt(new Neighbor());
    staff->id = id;
    staff->level = Global::instance()->ownPlayer.res.level;
    staff->nickName = nickName;
    staff->icon = picture;
    staff->headIcon = picture;
    staff->attire = attire;
    staff->employerID = -1;
    staff->hiredTime = 0;
    return staff;
}

}  // namespace

// ---- friends and the shown club's staff ----

engine::RefPtr<Neighbor> PlayerLogic::createWork() const { return builtInStaff(-2, "助理", "head101.png", "-1"); }
// The assistants' ids are negative on purpose: the list filters below test id < 0 to tell them
// from records that came with a reply. The number does not follow the rank, as this middle one is
// -4 and the senior one -3.
engine::RefPtr<Neighbor> PlayerLogic::createWork1() const { return builtInStaff(-4, "中级助理", "head103.png", "-1"); }
engine::RefPtr<Neighbor> PlayerLogic::createWork2() const { return builtInStaff(-3, "高级助理", "head102.png", "-2"); }
// Unlike the assistants, the guide has a positive id. It therefore passes the id >= 1 and id < 0
// tests as a friend would, yet getNeighborsNotSystem still leaves it out because 1 is not above
// kLastSystemId.
engine::RefPtr<Neighbor> PlayerLogic::createGuideWork() const {
    return builtInStaff(1, "Lumivane", "head101.png", "nplayer15");
}

// Rebuilds the friend table from nothing on each call, so friends missing from the reply
// disappear. A reply without an entry list leaves the assistants alone in the table, plus the
// guide while the tutorial runs.
void PlayerLogic::loadNeighborsOk(const engine::Dictionary* reply) {
    friendTable.removeAllObjects();
    // getCurFriendCount subtracts exactly these three, so adding or dropping an assistant here
    // means changing the number there too.
    for (const engine::RefPtr<Neighbor>& assistant : {createWork(), createWork1(), createWork2()})
        friendTable.setObject(assistant.get(), assistant->id);
    if (const engine::Array* entries = ReplyValues::arrayAt(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry || !ReplyValues::has(entry, "id")) continue;
            // The new record comes with a reference that belongs to this code. The table takes its
            // own, and the release below gives up the first, leaving the table as the owner.
            Neighbor* neighbor = Neighbor::create(entry);
            friendTable.setObject(neighbor, neighbor->id);
            neighbor->release();
        }
    }
    // Set after the reply's entries, so that during the guide id 1 is this record whatever the
    // server sent.
    if (Global::instance()->isInGuide()) {
        engine::RefPtr<Neighbor> guide = createGuideWork();
        friendTable.setObject(guide.get(), guide->id);
    }
}

// Adds to the visited-staff table or replaces by id, and removes nothing. Records from an earlier
// call stay unless the table is emptied elsewhere before this runs.
void PlayerLogic::getEmployeeOk(const engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    if (const engine::Array* entries = ReplyValues::arrayAt(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            // A record without an id names nobody.
            if (!entry || !ReplyValues::has(entry, "id")) continue;
            Neighbor* employee = Neighbor::create(entry);
            visitEmployeeTable.setObject(employee, employee->id);
            employee->release();
        }
    }
    // The assistants go in last here, so they win over a reply entry with the same id; in
    // loadNeighborsOk the reply's entry would win.
    for (const engine::RefPtr<Neighbor>& assistant : {createWork(), createWork1(), createWork2()})
        visitEmployeeTable.setObject(assistant.get(), assistant->id);
}

// ---- friends ----

namespace {

// Ids of 100 and below are the game's own friends.
constexpr int kLastSystemId = 100;

// Collects the records that keep accepts. The list holds the table's own objects and not copies,
// so a change made through the list shows in the table. The record is passed as non-const because
// some of the filters below also update it while they test it.
template <class Keep>
engine::Array* neighborsWhere(const engine::Dictionary& table, Keep keep) {
    auto* list = engine::Array::create();
    for (const auto& element : table) {
        auto* record = dynamic_cast<Neighbor*>(element.getObject());
        if (record && keep(*record)) list->addObject(record);
    }
    return list;
}

}  // namespace

// The friend table is asked first, so an id found in both tables, such as the assistants' -2,
// gives the friend table's record. The result is null when neither knows the id.
Neighbor* PlayerLogic::getNeighborByID(int id) const {
    if (auto* record = dynamic_cast<Neighbor*>(friendTable.objectForKey(id))) return record;
    return dynamic_cast<Neighbor*>(visitEmployeeTable.objectForKey(id));
}

// Lists friends without the assistants and, as a side effect, clears the employer of those whose
// hire has run out.
engine::Array* PlayerLogic::getNeighbors() {
    const std::int64_t now = Global::instance()->serverTime;
    return neighborsWhere(friendTable, [now](Neighbor& n) {
        if (n.id < 0) return false;
        // hiredTime is compared as the end of the hire, and the end itself counts as over: with
        // hiredTime 500 and a server time of 500 the friend is free, with 501 still employed.
        if (n.hiredTime <= now) n.employerID = -1;
        return true;
    });
}

// The limit itself is excluded: id 100 is left out, 101 is the first one listed.
engine::Array* PlayerLogic::getNeighborsNotSystem() const {
    return neighborsWhere(friendTable, [](const Neighbor& n) { return n.id > kLastSystemId; });
}

// Judges by time alone and leaves employerID untouched, so a record listed here may still carry
// its former employer until one of the updating filters runs.
engine::Array* PlayerLogic::getNeighborsNotHire() const {
    const std::int64_t now = Global::instance()->serverTime;
    return neighborsWhere(friendTable, [now](const Neighbor& n) { return n.id >= 1 && n.hiredTime <= now; });
}

// Friends employed by another player stay in this list; just those working for the own player at
// present are dropped.
engine::Array* PlayerLogic::getCanHireNeighbors() {
    const std::int64_t now = Global::instance()->serverTime;
    const int own = Global::instance()->ownPlayer.id;
    return neighborsWhere(friendTable, [now, own](Neighbor& n) {
        if (n.id < 0) return true;
        // Must run before the comparison below. For own id 500, a friend with employerID 500 whose
        // hire ended gets -1 and is listed; without the reset the friend would look employed by
        // the own player forever.
        if (n.hiredTime <= now) n.employerID = -1;
        return n.employerID != own;
    });
}

engine::Array* PlayerLogic::getAllNeighbors() {
    const std::int64_t now = Global::instance()->serverTime;
    const int level = Global::instance()->ownPlayer.res.level;
    return neighborsWhere(friendTable, [now, level](Neighbor& n) {
        if (n.hiredTime <= now || n.id < 0) n.employerID = -1;
        // Brings the assistants to the player's present level, since their stored level dates from
        // the moment they were created.
        if (n.id < 0) n.level = level;
        return true;
    });
}

// The three assistants are not counted as friends. Before the first load the table is empty, and 0
// - 3 is raised to 0.
int PlayerLogic::getCurFriendCount() const { return std::max(0, static_cast<int>(friendTable.count()) - 3); }

// ---- letters and friend searches ----

namespace {

// The item codes of kind 1 a letter asks for, in list order: the whole list a received letter came with
// (its item record keeps the first entry only), else the entries of a letter made here.
std::vector<std::string> askedItems(const NeighborRequest& letter) {
    // Starts with the letter's own entries; they are replaced as a whole, not merged, when the
    // letter carries its list as text.
    engine::RefPtr<engine::Array> items = letter.items;
    if (!letter.itemsText.empty()) {
        engine::RefPtr<engine::String> text(engine::String::create(letter.itemsText));
        items = JsonDictCodec::deserializeAsStrForArray(text.get());
    }
    std::vector<std::string> codes;
    if (!items) return codes;
    for (engine::Ref* object : *items) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        // Entries of another kind are skipped, so the result can be empty even for a letter that
        // has entries. A code listed twice appears twice, and the callers rely on that to count
        // pieces.
        if (entry && ReplyValues::integer(entry, "type") == 1) codes.push_back(ReplyValues::text(entry, "code"));
    }
    return codes;
}

// Whether the own items cover every asked code, counting repeats.
bool coversAll(const PlayerLogic& logic, const std::vector<std::string>& codes) {
    // With the codes a, a, b the player needs two of a and one of b; owning one a fails at the
    // first code. An empty list counts as covered.
    for (const std::string& code : codes) {
        const ItemObj* item = logic.getItemByCode(code);
        const auto wanted = std::count(codes.begin(), codes.end(), code);
        if (!item || item->num < wanted) return false;
    }
    return true;
}

// Turns a search reply into a list that is never null, though it may be empty. The origin tells
// which search found the neighbor: 1 for nearby, 2 for shaking, 3 for recommendations.
engine::Array* neighborsOfReply(const engine::Dictionary* reply, int origin, bool absoluteDistance) {
    auto* list = engine::Array::create();
    if (const engine::Array* entries = ReplyValues::arrayAt(reply, "p")) {
        for (engine::Ref* object : *entries) {
            const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
            if (!entry) continue;
            Neighbor* neighbor = Neighbor::create(entry);
            // Just the size of the distance is kept: a reply value of -120 becomes 120.
            if (absoluteDistance) neighbor->dis = std::abs(neighbor->dis);
            neighbor->origin = origin;
            list->addObject(neighbor);
            neighbor->release();
        }
    }
    return list;
}

bool locationOn() { return LocationCpp::callIOSLocation()->locationServicesEnabled(); }

}  // namespace

void PlayerLogic::loadNeighbors() {
    auto* params = engine::Dictionary::create();
    // The friend list is requested with ownUserId, whereas the letters in loadNeighborRequsets are
    // requested with ownPlayer.id. The two are separate fields and go out under different keys.
    setText(params, Global::instance()->ownUserId, "uid");
    Transaction::send<LoadNeighborTran>(params);
}

engine::Array* PlayerLogic::getAllNeighborRequest() {
    auto* list = engine::Array::create();
    for (const auto& element : requestTable) {
        auto* letter = dynamic_cast<NeighborRequest*>(element.getObject());
        if (!letter) continue;
        // The text is written into the stored letter itself, replacing whatever message an
        // invitation had.
        if (letter->type == 0) letter->msg = "想和您成为好友";
        list->addObject(letter);
    }
    return list;
}

void PlayerLogic::loadNeighborRequsets() {
    Global::openWaitWin();
    // Emptied before the request goes out, so old letters are not offered while the wait window is
    // up. loadNeighborRequsetsOK closes that window.
    requestTable.removeAllObjects();
    auto* params = engine::Dictionary::create();
    setText(params, std::to_string(Global::instance()->ownPlayer.id), "id");
    Transaction::send<LoadRequestTran>(params);
}

void PlayerLogic::loadNeighborRequsetsOK(const engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) return Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
    // Emptied once more before filling, so the answers to two overlapping loads do not mix.
    requestTable.removeAllObjects();
    const engine::Array* entries = ReplyValues::arrayAt(reply, "p");
    if (!entries) return;
    for (engine::Ref* object : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (!entry || !ReplyValues::has(entry, "id")) continue;
        NeighborRequest* letter = NeighborRequest::create(entry);
        requestTable.setObject(letter, letter->id);
        letter->release();
    }
    FeatureListeners::lettersLoaded(m_lettersListener);
}

namespace {

// A letter of one item entry from the own player: type 1 gives the item, type 2 asks for it.
engine::RefPtr<NeighborRequest> itemLetter(int receiver, const engine::String* code, int kind, int type) {
    // The entry goes into items while itemsText is not set here, which is why askedItems has to
    // read both forms. The code must not be null; both callers check it first.
    engine::RefPtr<NeighborRequest> letter = engine::adopt(new NeighborRequest());
    letter->sender = Global::instance()->ownPlayer.id;
    letter->receiver = receiver;
    letter->type = type;
    auto* entry = engine::Dictionary::create();
    setText(entry, code->getString(), "code");
    setText(entry, std::to_string(kind), "type");
    letter->items = engine::Array::create();
    letter->items->addObject(entry);
    return letter;
}

}  // namespace

void PlayerLogic::sendNeighborRequset(int receiver, engine::String* code, int kind) {
    // During the guide the player sees the sent message, but no letter is made and no request
    // leaves.
    if (Global::instance()->isInGuide()) return Global::showMsgWithLabel(kSentText);
    // This limit also catches the assistants with their negative ids and the guide with id 1.
    if (receiver <= kLastSystemId) return Global::showMsgBox("不能送系统好友礼物");
    if (!code) return;
    sendNeighborRequset(itemLetter(receiver, code, kind, 1).get());
}

void PlayerLogic::blagNeighborRequset(int receiver, engine::String* code, int kind) {
    if (receiver <= kLastSystemId) return Global::showMsgBox("不能找系统好友索要");
    if (!code) return;
    sendNeighborRequset(itemLetter(receiver, code, kind, 2).get());
}

// Both item letters above end up here, as do letters passed in directly. The checks run before the
// wait window opens, because after an early return no reply would come to close it.
void PlayerLogic::sendNeighborRequset(NeighborRequest* letter) {
    if (!letter) return;
    if (Global::instance()->isInGuide()) return Global::showMsgWithLabel(kSentText);
    if (!sentRequestTable) sentRequestTable = engine::Dictionary::create();
    // Only invitations, type 0, are held back by an existing friendship or an earlier letter;
    // gifts and requests for items may go to the same receiver again.
    if (letter->type == 0 && friendTable.objectForKey(letter->receiver)) return Global::showMsgBox(kAlreadyFriendText);
    if (letter->type == 0 && sentRequestTable->objectForKey(letter->receiver))
        return Global::showMsgBox(kRepeatedInviteText);
    sentRequestTable->setObject(engine::String::create(""), letter->receiver);
    Global::openWaitWin();
    // The letter is handed over next to its dictionary so that sendNeighborRequsetOK can read it
    // back as "oldParm" and know what was sent.
    Transaction::send<SendRequestTran>(engine::adopt(letter->toDict()).get(), letter);
    // Origin 3 is the mark loadRecommendFriendOK puts on its neighbors. Progress is reported at
    // sending, without waiting for the server's answer.
    if (letter->origin == 3) TaskProgress::report(16, nullptr, 1);
}

void PlayerLogic::sendNeighborRequsetOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == 122) return Global::showMsgBox("道具不足无法送出");
        if (ret == 142) return Global::showMsgBox(kAlreadyFriendText);
        return Transaction::showUnknownCode(ret);
    }
    Global::showMsgBox("信息发送成功");
    const auto* letter = dynamic_cast<const NeighborRequest*>(reply ? reply->objectForKey("oldParm") : nullptr);
    // Only a gift costs the sender something; an invitation or a request for an item leaves the
    // own stock alone.
    if (!letter || letter->type != 1) return;
    for (const std::string& code : askedItems(*letter)) {
        if (ItemObj* item = getItemByCode(code)) {
            // One piece is taken per listed code, so a code listed twice lowers a count of 3 to 1.
            // The count never drops below 0.
            item->num = std::max(0, item->num - 1);
            putItem(item);
        }
    }
    FeatureListeners::itemsChanged(m_itemListener);
}

void PlayerLogic::acceptRequset(NeighborRequest* letter) {
    if (!letter) return;
    // Accepting a request for items means giving them away, so the stock is checked before asking
    // the server. With del set the letter is merely being deleted, and no items are needed.
    if (letter->type == 2 && letter->del == 0 && !coversAll(*this, askedItems(*letter)))
        return Global::showMsgWithLabel(kNotEnoughToGiveText);
    Global::openWaitWin();
    Transaction::send<AcceptRequestTran>(engine::adopt(letter->toDict()).get(), letter);
}

void PlayerLogic::acceptRequsetOK(engine::Dictionary* reply) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        if (ret == 143) return Global::showMsgBox("对方好友数已经到达上限，无法添加好友");
        if (ret == 144)
            return Global::showMsgBox("自己好友数已经到达上限，无法添加好友! 开通VIP并提高VIP等级可以提高好友人数上限");
        return Transaction::showUnknownCode(ret);
    }
    // Holds its own reference, because the removals below may drop the table's and the letter is
    // still passed to the listener afterwards.
    engine::RefPtr<NeighborRequest> letter(dynamic_cast<NeighborRequest*>(reply->objectForKey("oldParm")));
    if (!letter) return;
    // A deletion comes back through the same reply as an acceptance, so it is sorted out first;
    // otherwise the switch below would add the friend or move the items.
    if (letter->del == 1) {
        requestTable.removeObjectForKey(letter->id);
        Global::showMsgWithLabel("成功删除消息");
        FeatureListeners::letterAnswered(m_lettersListener, letter.get());
        return;
    }
    switch (letter->type) {
        case 0: {
            // The reply carries the new friend's record. Storing it right away lets the friend
            // lists and the count include the friend without another load.
            if (const engine::Dictionary* p = ReplyValues::dictAt(reply, "p"); p && ReplyValues::has(p, "id")) {
                Neighbor* neighbor = Neighbor::create(p);
                friendTable.setObject(neighbor, neighbor->id);
                neighbor->release();
            }
            requestTable.removeObjectForKey(letter->id);
            letter->del = 1;
            break;
        }
        case 1:
            // A gift is answered in two rounds. The first receives it, sets giftReturn and keeps
            // the letter in the table; the second, the return gift, finds giftReturn set and
            // removes the letter.
            if (letter->giftReturn == 0) {
                letter->giftReturn = 1;
                Global::showMsgWithLabel("成功接收礼物");
                if (const engine::Dictionary* p = ReplyValues::dictAt(reply, "p")) {
                    const std::string code = ReplyValues::text(p, "code");
                    const int kind = ReplyValues::integer(p, "type");
                    Global* hub = Global::instance();
                    if (kind == 1 && !code.empty()) {
                        addOwnedItem(code, hub->ownPlayer.id, 1);
                    } else if (kind == 0 && !code.empty()) {
                        // Attires are kept as one text with a comma after each code: "a1," plus b2
                        // becomes "a1,b2,". The configuration row is marked as owned as well, so
                        // both places agree.
                        hub->ownPlayer.attires += code + ",";
                        if (FashionConfig* row = ConfigLogic::create()->getFashionConfigByCode(code)) row->owned = true;
                    }
                }
            } else {
                requestTable.removeObjectForKey(letter->id);
                Global::showMsgWithLabel("成功回赠礼物");
            }
            break;
        case 2: {
            // All or nothing: a short item leaves every count and the letter as they were.
            const std::vector<std::string> codes = askedItems(*letter);
            // Checked again because the stock may have changed between sending and the answer.
            if (!coversAll(*this, codes)) return Global::showMsgWithLabel(kNotEnoughToGiveText);
            for (const std::string& code : codes) {
                // coversAll has just found an item for each code, so this lookup needs no null
                // check.
                ItemObj* item = getItemByCode(code);
                item->num = std::max(0, item->num - 1);
                putItem(item);
            }
            Global::showMsgWithLabel("对方索要礼物已顺利送达");
            requestTable.removeObjectForKey(letter->id);
            letter->del = 1;
            break;
        }
        default:
            requestTable.removeObjectForKey(letter->id);
            letter->del = 1;
            break;
    }
    FeatureListeners::letterAnswered(m_lettersListener, letter.get());
    // Counted after the removals above, so an answered letter is no longer included, while a gift
    // still waiting for its return gift is.
    post(DataNotifications::kShowEmailCount, engine::String::create(std::to_string(requestTable.count())));
}

void PlayerLogic::loadRecommendFriend() {
    if (Global::instance()->isInGuide()) {
        auto* list = engine::Array::create();
        // In the guide the search is answered on the spot with the guide alone, through the same
        // notification a real answer uses.
        list->addObject(createGuideWork().get());
        return post(DataNotifications::kRecommendFriendMessage, list);
    }
    Transaction::send<GetRecommendTran>();
}

void PlayerLogic::loadRecommendFriendOK(const engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) {
        engine::log(engine::LogLevel::Warn, "recommendation refused with code %d", ReplyValues::integer(reply, "ret"));
        return;
    }
    post(DataNotifications::kRecommendFriendMessage, neighborsOfReply(reply, 3, false));
}

void PlayerLogic::loadLocationFriend() {
    // The guide may go on without location services; shake has no such exception.
    if (!locationOn() && !Global::instance()->isInGuide()) return Global::showMsgBox(kNoPositionText);
    Transaction::send<GetLocationTran>();
}

void PlayerLogic::loadLocationFriendOK(const engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) {
        const int ret = ReplyValues::integer(reply, "ret");
        // The server can also report a missing position, and the player then gets the same message
        // as from the check before sending.
        if (ret == 119) return Global::showMsgBox(kNoPositionText);
        engine::log(engine::LogLevel::Warn, "nearby search refused with code %d", ret);
        return;
    }
    engine::Array* list = neighborsOfReply(reply, 1, true);
    // The message comes in addition to the notification: the empty list is still posted, so
    // listeners learn that the search is over.
    if (list->count() == 0) Global::showErrorMsgWithLabel("未查询到附近玩家");
    post(DataNotifications::kSearchFriendNeighboring, list);
}

void PlayerLogic::shake() {
    if (!locationOn()) return Global::showMsgBox("定位服务未开通无法使用摇一摇");
    Transaction::send<ShakeTran>();
}

void PlayerLogic::shakeOver(const engine::Dictionary* reply) {
    // A refused or empty answer still posts an empty list: the shake window waits for one to leave its search.
    if (!ReplyValues::succeeded(reply)) {
        Transaction::showUnknownCode(ReplyValues::integer(reply, "ret"));
        post(DataNotifications::kSearchFriendNeighboring, engine::Array::create());
        return;
    }
    engine::Array* list = neighborsOfReply(reply, 2, true);
    if (list->count() == 0) Global::showErrorMsgWithLabel("未能通过摇一摇查找到好友");
    post(DataNotifications::kSearchFriendNeighboring, list);
}

void PlayerLogic::importFriendsByPhone(engine::Array*) { TaskProgress::report(17, nullptr, 1); }
