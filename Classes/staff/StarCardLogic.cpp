// The star-card collection, its requests and replies, the free-draw counters and the draw with its display cards.
#include "staff/StarCardLogic.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "data/ConfigLogic.h"
#include "data/FeatureStores.h"
#include "data/ItemConfig.h"
#include "data/ItemObj.h"
#include "data/Lang.h"
#include "data/PlayerLogic.h"
#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "data/TaskProgress.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/core/String.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"
#include "staff/RecoveryDrawNumTran.h"
#include "staff/ShowItem.h"
#include "staff/StarCard.h"
#include "staff/StarCardExtractTran.h"
#include "staff/StarCardQualityUpTran.h"
#include "staff/StarCardResolveTran.h"
#include "staff/StarCardTran.h"
#include "staff/StarCardUpgradeTran.h"

namespace {

// Keeps the star cards in m_cards, one per star code, and changes them as server replies come in.
// At login the collection is filled with cards not owned, and the reply then replaces those the
// player holds. Level-up, quality rise, break and draw share one path: the request opens the wait
// window, the reply handler closes it, books the item changes or reward, updates the card and then
// posts a notification for the windows. The free-draw counters are set by login, recovery and draw
// replies, and checkRecovery decides when to ask for used draws back.
constexpr const char* kNoCardText = "没有找到对应的卡牌!";
constexpr const char* kMaterialsShortText = "升级材料不足!";
// The "ret" value for which qualityUpCallBack tells the player that materials are short instead of
// showing the general error.
constexpr int kQualityMaterialsShort = 120;
constexpr int kLevelUpTaskKind = 35;

void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// Values travel as texts, so callers turn numbers into strings first.
engine::Dictionary* params(std::initializer_list<std::pair<const char*, std::string>> entries) {
    auto* dict = engine::Dictionary::create();
    for (const auto& [key, value] : entries) dict->setObject(engine::String::create(value), key);
    return dict;
}

// Attribute 1 of a row, the luxury value a card shows; 0 without a row or attribute.
int attributeOne(const StarCardConfig* row) {
    if (!row || !row->attributes) return 0;
    const auto* text = dynamic_cast<const engine::String*>(row->attributes->objectForKey(std::intptr_t{1}));
    return text ? ReplyValues::integerOf(text->getString()) : 0;
}

// Whether the player holds every {"code", "num"} entry of the list in that number.
bool holdsMaterials(const engine::Array* materials) {
    // No list means nothing is needed, so a card without a row passes this check and the request
    // goes out.
    if (!materials) return true;
    PlayerLogic* player = PlayerLogic::create();
    for (engine::Ref* object : *materials) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        const ItemObj* item = player->getItemByCode(ReplyValues::text(entry, "code"));
        // An entry asking for 3 fails with 2 held, and also when the player has no record of the
        // item at all.
        if (!item || item->num < ReplyValues::integer(entry, "num")) return false;
    }
    return true;
}

// A list of item changes given as a list, or as the JSON text of one.
engine::Array* changeList(engine::Ref* value) {
    if (auto* list = dynamic_cast<engine::Array*>(value)) return list;
    if (const auto* text = dynamic_cast<const engine::String*>(value))
        return JsonDictCodec::deserializeAsStrForArray(text);
    return nullptr;
}

// One item change given as a dictionary, or as the JSON text of one.
engine::Dictionary* change(engine::Ref* value) {
    if (auto* dict = dynamic_cast<engine::Dictionary*>(value)) return dict;
    if (const auto* text = dynamic_cast<const engine::String*>(value))
        return JsonDictCodec::deserializeObject(text->getString());
    return nullptr;
}

// Callers here do not need the object changeItems returns; adopt takes it over and lets it go at
// the end of the statement.
void applyItemChanges(const engine::Array* changes) { engine::adopt(FeatureStores::changeItems(changes)); }

}  // namespace

StarCardLogic* StarCardLogic::create() { return instance(); }

// Starts with an empty collection so that lookups before login find nothing instead of meeting a
// null dictionary.
StarCardLogic::StarCardLogic() : m_cards(engine::Dictionary::create()) {}

// ---- the collection ----

StarCard* StarCardLogic::createStarCard(const std::string& code, int level, int hireState, int rank,
                                        std::int64_t restEnd, bool owned) const {
    // Level and rank are checked before the table is asked, so a card built here has a level of 0
    // to 5, a rank of 1 to 4 and a matching row. Null otherwise, which callers must expect.
    if (!StarCard::inBounds(level, rank)) return nullptr;
    ConfigLogic* config = ConfigLogic::create();
    StarCardConfig* row = config->getStarCardConfigByCode(StarCard::configKey(code, level, rank));
    if (!row) return nullptr;
    // Returned without autorelease: the caller owns the new card and has to adopt it, as the
    // callers in this class do.
    auto* card = new StarCard();
    card->owned = owned;
    card->level = level;
    card->code = code;
    card->config = row;
    card->hireState = hireState;
    card->rank = rank;
    card->restEnd = std::max<std::int64_t>(0, restEnd);
    card->rankConfig = config->getStarCardRankConfigByRank(rank);
    return card;
}

ShowItem* StarCardLogic::getShowItemByStarCard(const StarCard* card) const {
    ShowItem* record = ShowItem::create();
    record->kind = ShowItem::kKindStarCard;
    record->count = 1;
    // A null card still gives a record, with only the kind and the count filled in.
    if (!card) return record;
    record->code = card->code;
    record->level = card->level;
    record->rank = card->rank;
    if (const StarCardConfig* row = card->config) {
        record->name = row->name;
        record->picture = row->skin;
        record->secondPicture = row->icon;
        record->description = row->lang;
        record->value = attributeOne(row);
    }
    return record;
}

engine::Array* StarCardLogic::getStarCardInfo(bool all) const {
    engine::Array* list = engine::Array::create();
    for (const auto& entry : *m_cards) {
        auto* card = static_cast<StarCard*>(entry.getObject());
        // Owned cards go to the front and the others to the back. If the table yields A owned, B
        // not owned, C owned, the full list reads C, A, B. With all false, only owned cards that
        // are not working in a post are listed.
        if (card->owned && (all || card->hireState == 0)) list->insertObject(card, 0);
        else if (all) list->addObject(card);
    }
    return list;
}

StarCard* StarCardLogic::getStarCardByCode(const std::string& code) const {
    if (code.empty()) return nullptr;
    return static_cast<StarCard*>(m_cards->objectForKey(code));
}

StarCard* StarCardLogic::getStarCardByCode(const engine::String* code) const {
    return code ? getStarCardByCode(code->getString()) : nullptr;
}

int StarCardLogic::getCardNumByRank(int rank) const {
    int count = 0;
    for (const auto& entry : *m_cards) {
        const auto* card = static_cast<const StarCard*>(entry.getObject());
        // Rank 0 stands for any rank; cards not owned are left out in either case.
        if (card->owned && (rank == 0 || card->rank == rank)) ++count;
    }
    return count;
}

int StarCardLogic::getLevelCount(int level) const {
    // Level -1 gives the size of the whole collection. Unlike getCardNumByRank, this method also
    // counts cards that are not owned, so level 0 includes those created at login and never won.
    if (level == -1) return static_cast<int>(m_cards->count());
    int count = 0;
    for (const auto& entry : *m_cards)
        if (static_cast<const StarCard*>(entry.getObject())->level == level) ++count;
    return count;
}

// Negative when a has the lower level, so sorting by it gives ascending levels. Neither pointer
// may be null.
int StarCardLogic::callback_compare(const StarCard* a, const StarCard* b) { return a->level - b->level; }

// Stores under the card's own code, so a card already held there is replaced and the collection
// keeps one card per star. Code that still holds the old object no longer sees the stored one.
void StarCardLogic::putCard(StarCard* card) { m_cards->setObject(card, card->code); }

// ---- login and the query ----

void StarCardLogic::cacheStarCardInfo() {
    // A fresh dictionary, so no card of an earlier login stays behind.
    m_cards = engine::Dictionary::create();
    // Forgets when recovery was last asked for, so an ask from before this login cannot hold back
    // the next one.
    m_recoveryAskedAt.reset();
    if (engine::Dictionary* table = ConfigLogic::create()->getAllStarCardConfig()) {
        for (const auto& entry : *table) {
            const auto* row = static_cast<StarCardConfig*>(entry.getObject());
            // The table has a row for each level and rank of a star; the first row met creates the
            // card and the rest are passed over.
            if (m_cards->objectForKey(row->code)) continue;
            // A code whose table lacks the row of (code, 0, 1) gets no card.
            if (auto card = engine::adopt(createStarCard(row->code, 0, 0, 1, 0, false))) putCard(card.get());
        }
    }
    // Sent after the cards exist, because the reply handler skips any code the collection does not
    // know.
    Transaction::send<StarCardTran>();
}

void StarCardLogic::serv_cacheStarCardInfo(engine::Dictionary* reply) {
    if (!ReplyValues::succeeded(reply)) return Global::showMsgBox("缓存明星卡牌信息服务器返回出错!");
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    m_todayNum = ReplyValues::integer(p, "todayNum");
    m_curTimeNum = ReplyValues::integer(p, "curTimeNum");
    m_cashDrawNum = ReplyValues::integer(p, "cashDrawNum");
    m_recoveryTime = ReplyValues::seconds(p, "recoveryTime");
    engine::log(engine::LogLevel::Info, "初始化明星卡片数据   次数：%d  恢复时间：%lld", m_curTimeNum,
                static_cast<long long>(m_recoveryTime));
    const engine::Array* list = ReplyValues::arrayAt(p, "starCardList");
    if (!list) return;
    for (engine::Ref* object : *list) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        const std::string& code = ReplyValues::text(entry, "code");
        const std::int64_t rest = ReplyValues::seconds(entry, "cdTime");
        engine::log(engine::LogLevel::Info, "%s === %lld ", code.c_str(), static_cast<long long>(rest));
        // Only stars of the configuration table have a card by now, so an unknown code from the
        // server is dropped.
        if (!getStarCardByCode(code)) continue;
        // Builds a new card instead of changing the one from login, so level, rank and row come
        // from a single checked lookup.
        auto card = engine::adopt(
            createStarCard(code, ReplyValues::integer(entry, "level"), ReplyValues::integer(entry, "hire"),
                           ReplyValues::integer(entry, "rank"), std::max<std::int64_t>(0, rest), true));
        if (card) putCard(card.get());
        else
            engine::log(engine::LogLevel::Warn, "star card %s: no row for level %d, rank %d; entry skipped",
                        code.c_str(), ReplyValues::integer(entry, "level"), ReplyValues::integer(entry, "rank"));
    }
}

// ---- level-up, quality rise and break ----

void StarCardLogic::upgradeCard(engine::String* code) {
    // Takes over the caller's reference to the code and releases it on every way out. The caller
    // must therefore pass one it owns and not use it afterwards.
    const auto held = engine::adopt(code);
    const StarCard* card = getStarCardByCode(code);
    if (!card || !card->owned) return Global::showMsgBox(kNoCardText);
    // The materials are those listed in the row of the present level, checked here before any
    // request is made.
    if (!holdsMaterials(card->config ? card->config->item.get() : nullptr))
        return Global::showMsgBox(kMaterialsShortText);
    // Opened only after the checks, so a refusal leaves no wait window behind; serv_upgradeCard
    // closes it.
    Global::openWaitWin();
    // The code goes along twice: once as a parameter for the server and once for the request
    // object itself.
    Transaction::send<StarCardUpgradeTran>(params({{"code", card->code}}), card->code);
}

void StarCardLogic::serv_upgradeCard(engine::Dictionary* reply, const std::string& code) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) return Global::showMsgBox("卡牌升级报错！");
    // For this reply "p" is itself the list of item changes.
    applyItemChanges(ReplyValues::arrayAt(reply, "p"));
    if (StarCard* card = getStarCardByCode(code)) {
        if (StarCardConfig* next = card->getNextLvConfig()) {
            // Level and row move together so that the row keeps matching the card's level: level 2
            // becomes 3 with the row of (code, 3, rank).
            ++card->level;
            card->config = next;
        } else {
            engine::log(engine::LogLevel::Warn, "star card %s: no row for level %d, rank %d; level kept", code.c_str(),
                        card->level + 1, card->rank);
        }
    }
    // Posted after the card has changed, so observers that read it see the new level.
    post("STARCARD_LEVELUP");
    post("STARCARD_UPGRADE");  // the older collection window redraws its card
    TaskProgress::report(kLevelUpTaskKind, nullptr, 1);
}

void StarCardLogic::qualityUp(engine::String* code, int type) {
    // The reference to the code is consumed here too, as in upgradeCard.
    const auto held = engine::adopt(code);
    const StarCard* card = getStarCardByCode(code);
    if (!card || !card->owned) return Global::showMsgBox(kNoCardText);
    // Held items matter only when the rise is paid with items; any other type goes straight to the
    // server.
    if (type == kQualityByItems && !holdsMaterials(card->rankConfig ? card->rankConfig->item.get() : nullptr))
        return Global::showMsgBox(kMaterialsShortText);
    Global::openWaitWin();
    Transaction::send<StarCardQualityUpTran>(params({{"code", card->code}, {"type", std::to_string(type)}}));
}

void StarCardLogic::qualityUpCallBack(engine::Dictionary* reply, const std::string& code) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        const bool short_ = ReplyValues::integer(reply, "ret") == kQualityMaterialsShort;
        return Global::showMsgBox(short_ ? "材料不足!" : "卡牌品质升级报错!");
    }
    applyItemChanges(ReplyValues::arrayAt(reply, "p"));
    if (StarCard* card = getStarCardByCode(code)) {
        const int rank = card->rank + 1;
        ConfigLogic* config = ConfigLogic::create();
        // A quality rise starts the next rank at level 0: rank 2 at level 5 looks up (code, 0, 3).
        // From rank 4 the next would be 5, which is out of bounds, so the row is null and the card
        // stays as it is.
        StarCardConfig* row =
            StarCard::inBounds(0, rank) ? config->getStarCardConfigByCode(StarCard::configKey(code, 0, rank)) : nullptr;
        if (row) {
            // The four fields change together, and only once the row is known, so a missing row
            // cannot leave the card half raised.
            card->rank = rank;
            card->level = 0;
            card->config = row;
            card->rankConfig = config->getStarCardRankConfigByRank(rank);
        } else {
            engine::log(engine::LogLevel::Warn, "star card %s: no row for level 0, rank %d; rank kept", code.c_str(),
                        rank);
        }
    }
    post("STARCARD_TYPEUP");
    post("STARCARD_UPGRADE");  // the older collection window redraws its card
}

int StarCardLogic::getQualityNeedCash(const std::string& code) const {
    const StarCard* card = getStarCardByCode(code);
    if (!card || !card->rankConfig) return 0;
    PlayerLogic* player = PlayerLogic::create();
    ConfigLogic* config = ConfigLogic::create();
    long cash = 0;
    for (engine::Ref* object : *card->rankConfig->item) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        const std::string& item = ReplyValues::text(entry, "code");
        const int need = ReplyValues::integer(entry, "num");
        // An item without a configuration row is priced at 0 and adds nothing to the sum.
        const ItemConfig* row = config->getItemConfig(item);
        const int price = row ? row->price : 0;
        const ItemObj* held = player->getItemByCode(item);
        // Only the shortfall is charged: at price 10 with 5 needed, holding 2 adds 10 * 3 = 30,
        // holding none adds 50, and holding 5 or more adds nothing.
        if (!held) cash += static_cast<long>(price) * need;
        else if (held->num < need) cash += static_cast<long>(price) * (need - held->num);
    }
    // Brought into the range of int before the cast, so a huge sum gives the largest int and not a
    // wrapped value.
    return static_cast<int>(std::clamp(cash, 0L, static_cast<long>(std::numeric_limits<int>::max())));
}

void StarCardLogic::resolve(engine::String* code) {
    // The code is copied and the caller keeps its reference, unlike in upgradeCard and qualityUp.
    // A null code is sent as an empty text.
    const std::string text = code ? code->getString() : std::string();
    Global::openWaitWin();
    Transaction::send<StarCardResolveTran>(params({{"code", text}}));
}

void StarCardLogic::resolveOver(engine::Dictionary* reply, const std::string& code) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) return Global::showMsgBox("服务器出错了!");
    engine::adopt(FeatureStores::takeReward(ReplyValues::dictAt(reply, "p"), true));
    if (StarCard* card = getStarCardByCode(code)) {
        // The card is marked as not owned but stays in the collection, so the full list still
        // shows it, now behind the owned ones.
        card->owned = false;
        card->rank = 1;
        card->rankConfig = ConfigLogic::create()->getStarCardRankConfigByRank(1);
    }
    post("STARCARD_BREAK");
}

// ---- cards won elsewhere and the hire state ----

void StarCardLogic::addCard(const std::string& code, int rank) {
    // The new card starts at level 0, idle and without rest, and takes the place of whatever stood
    // under the code. Without a row for the rank the collection stays as it was.
    if (auto card = engine::adopt(createStarCard(code, 0, 0, rank, 0, true))) putCard(card.get());
}

void StarCardLogic::activityGetCard(engine::Dictionary* p) {
    const engine::Dictionary* won = ReplyValues::dictAt(p, "newStarCard");
    const std::string& code = ReplyValues::text(won, "code");
    const int rank = ReplyValues::integer(won, "rank");
    // Gathers the item paid and any items gained from a break, so that a single applyItemChanges
    // call at the end books them all.
    engine::RefPtr<engine::Array> changes(engine::Array::create());
    if (engine::Dictionary* cost = change(p ? p->objectForKey("costItem") : nullptr)) changes->addObject(cost);
    auto card = engine::adopt(
        createStarCard(code, ReplyValues::integer(won, "level"), ReplyValues::integer(won, "hire"), rank, 0, true));
    if (!card)
        engine::log(engine::LogLevel::Warn, "activity star card %s of rank %d has no row; not stored", code.c_str(),
                    rank);

    // A card without a row is named by its code.
    std::string text = "恭喜您获取星卡 " + (card ? card->config->name : code) + "(" + std::to_string(rank) + ")  ";
    // Types 1 and 2 store the card and differ only in the message. Type 3 does not store it,
    // because the card was turned into items.
    switch (ReplyValues::integer(p, "type")) {
        case 1:
            if (card) putCard(card.get());
            break;
        case 2:
            if (card) putCard(card.get());
            text += "现已替换原有低品质卡牌";
            break;
        case 3: {
            text += "现已分解为 ";
            if (engine::Array* items = changeList(p->objectForKey("rItem"))) {
                ConfigLogic* config = ConfigLogic::create();
                for (engine::Ref* object : *items) {
                    auto* entry = dynamic_cast<engine::Dictionary*>(object);
                    if (!entry) continue;
                    // The same entry is both booked and named in the message, so the player reads
                    // what is actually applied.
                    changes->addObject(entry);
                    const Lang* lang = config->getLangByCode(ReplyValues::text(entry, "code"));
                    text += (lang ? lang->name : ReplyValues::text(entry, "code")) + " * " +
                            std::to_string(ReplyValues::integer(entry, "num")) + "  ";
                }
            }
            text += " 星光值 * " + std::to_string(ReplyValues::integer(p, "rSL"));
            break;
        }
        // Any other type stores no card; the cost item is still booked and the message names the
        // card alone.
        default: break;
    }
    applyItemChanges(changes.get());
    Global::showMsgBox(text);
}

void StarCardLogic::updateStarStatus(engine::String* code, int hireState, std::int64_t restEnd) {
    StarCard* card = getStarCardByCode(code);
    if (!card) return;
    card->hireState = hireState;
    // A negative time is kept as 0, the value for no rest.
    card->restEnd = std::max<std::int64_t>(0, restEnd);
}

// ---- free-draw recovery ----

int StarCardLogic::getExtractCardTimesTotal() const {
    // Both counts come from the server: the difference saturates rather than wraps.
    return ReplyValues::sum(m_todayNum, -static_cast<long long>(m_curTimeNum));
}

void StarCardLogic::recoveryDrawNum() {
    // Noted before sending, so checkRecovery counts the wait from the ask itself, whether or not
    // an answer comes.
    m_recoveryAskedAt = Global::instance()->serverTime;
    Transaction::send<RecoveryDrawNumTran>();
}

void StarCardLogic::checkRecovery(std::int64_t serverTime) {
    // Nothing is due before the recovery time.
    if (serverTime < m_recoveryTime) return;
    // While the last ask is younger than kRecoveryAskEvery no new one is sent, so repeated calls
    // do not flood the server. If the server time now lies before the last ask, the wait is
    // dropped, as it could otherwise last far too long.
    if (m_recoveryAskedAt && ReplyValues::difference64(serverTime, *m_recoveryAskedAt) < kRecoveryAskEvery &&
        serverTime >= *m_recoveryAskedAt)
        return;
    recoveryDrawNum();
}

void StarCardLogic::recoveryDrawNumOver(engine::Dictionary* reply) {
    // A background request: a refusal is only logged and the counters stay.
    if (!ReplyValues::succeeded(reply)) {
        engine::log(engine::LogLevel::Warn, "recoveryDrawNum: 系统错误(错误码%d)", ReplyValues::integer(reply, "ret"));
        return;
    }
    const engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    // Both values are required, so the count and its recovery time change together or not at all.
    if (!ReplyValues::has(p, "dscc") || !ReplyValues::has(p, "drt")) {
        engine::log(engine::LogLevel::Warn, "recoveryDrawNum: reply without \"dscc\" and \"drt\"; counters kept");
        return;
    }
    updateData(ReplyValues::integer(p, "dscc"), ReplyValues::decimalSeconds(p, "drt"));
}

void StarCardLogic::updateData(int used, std::int64_t recoveryTime) {
    m_curTimeNum = used;
    m_recoveryTime = recoveryTime;
    // Posted once both counters are set, since observers may read either of them.
    post("time_out_callback");
    engine::log(engine::LogLevel::Info, "更新明星卡片数据   次数：%d  恢复时间：%lld", m_curTimeNum,
                static_cast<long long>(m_recoveryTime));
}

// ---- draws ----

void StarCardLogic::extractCard(int type) {
    // Other types are refused before the wait window opens, so nothing has to be closed again.
    if (type != kFreeDraw && type != kPaidDraw) return Global::showMsgBox("明星卡牌参数错误!");
    Global::openWaitWin();
    Transaction::send<StarCardExtractTran>(params({{"type", std::to_string(type)}}));
}

void StarCardLogic::serv_extractCard(engine::Dictionary* reply, int type) {
    Global::closeWaitWin();
    if (!ReplyValues::succeeded(reply)) {
        Global::showMsgBox("抽卡超过次数!");
        return extractCardFailed();
    }
    engine::Dictionary* p = ReplyValues::dictAt(reply, "p");
    const engine::Dictionary* drawn = ReplyValues::dictAt(p, "drawCard");
    const std::string& code = ReplyValues::text(drawn, "code");
    // A draw that names no card grants nothing the client could show or store.
    if (code.empty()) {
        Transaction::showUnknownCode(0);
        return extractCardFailed();
    }

    // Only a free draw uses up one of the counted draws, and this happens once the reply is known
    // to name a card.
    if (type == kFreeDraw) m_curTimeNum = ReplyValues::sum(m_curTimeNum, 1);
    const int status = ReplyValues::integer(p, "status");
    // A reply without the field leaves the count of paid draws unchanged.
    if (ReplyValues::has(p, "cashDrawNum")) m_cashDrawNum = ReplyValues::integer(p, "cashDrawNum");
    const int level = ReplyValues::integer(drawn, "level");
    const int rank = ReplyValues::integer(drawn, "rank");
    auto card = engine::adopt(createStarCard(code, level, ReplyValues::integer(drawn, "hire"), rank, 0, true));
    if (!card) {
        engine::log(engine::LogLevel::Warn, "drawn star card %s has no row for level %d, rank %d; not stored",
                    code.c_str(), level, rank);
        // Shown by its code, level and rank only.
        card = engine::adopt(new StarCard());
        card->code = code;
        card->level = level;
        card->rank = rank;
        card->owned = true;
    }
    const bool stored = card->config != nullptr;

    auto* result = engine::Dictionary::create();
    if (status == kDrawNew && stored) {
        putCard(card.get());
    } else if (status == kDrawReplaced && stored) {
        // Held in a RefPtr before putCard replaces it; otherwise the collection might drop the
        // last reference and the old card would be gone before it reaches the result.
        engine::RefPtr<StarCard> old(getStarCardByCode(code));
        putCard(card.get());
        if (old) result->setObject(old.get(), "oldCard");
    } else if (status == kDrawBroken) {
        // A broken card is not stored. Its reward is booked here, and the text that describes it
        // goes to the observers.
        auto text = engine::adopt(FeatureStores::takeReward(ReplyValues::dictAt(p, "obj"), false));
        result->setObject(text.get(), "resolveMsg");
        engine::log(engine::LogLevel::Info, "分解的品质为：%d  , 奖励：%s", rank, text->getCString());
    }

    auto* cards = engine::Array::create();
    // The drawn card comes first in the list, and the cards shown beside it follow.
    cards->addObject(getShowItemByStarCard(card.get()));
    if (type == kFreeDraw) {
        freeRandomOtherCard(cards, card.get());
        if (ReplyValues::has(p, "recoveryTime")) {
            // A negative time is ignored and the earlier recovery time stays.
            if (const std::int64_t time = ReplyValues::decimalSeconds(p, "recoveryTime"); time >= 0) {
                m_recoveryTime = time;
                engine::log(engine::LogLevel::Info, "更新明星卡片数据   恢复时间：%lld",
                            static_cast<long long>(m_recoveryTime));
            }
        }
    } else if (type == kPaidDraw) {
        goldRandomOtherCard(cards, card.get());
    }
    result->setObject(cards, "cardArray");
    // The status is passed as text, beside "cardArray" and, depending on the outcome, "oldCard" or
    // "resolveMsg".
    result->setObject(engine::String::createWithFormat("%d", status), "status");
    post("STARCARD_DRAW", result);
}

void StarCardLogic::extractCardFailed() {
    // Closed here as well because a request without an answer comes straight to this method and
    // not through serv_extractCard.
    Global::closeWaitWin();
    post(kDrawFailed);
}

ShowItem* StarCardLogic::randomShowItem() const {
    // Picks from the whole collection, owned or not, so the same star can turn up more than once
    // beside a draw. The record is a new copy, and changing its rank leaves the card itself alone.
    engine::Array* all = getStarCardInfo(true);
    if (all->empty()) return nullptr;
    return getShowItemByStarCard(static_cast<StarCard*>(all->objectAtIndex(engine::Random::nextIndex(all->count()))));
}

void StarCardLogic::modifyRankByShowItem(ShowItem* record, int rank) const {
    if (!record) return;
    // The rank is set in any case; the value follows only if the row of (code, 0, rank) exists.
    // Name, pictures and level stay those of the picked card.
    record->rank = rank;
    if (const StarCardConfig* row =
            ConfigLogic::create()->getStarCardConfigByCode(StarCard::configKey(record->code, 0, rank)))
        record->value = attributeOne(row);
}

void StarCardLogic::freeRandomOtherCard(engine::Array* list, const StarCard* /*drawn*/) const {
    // Each choice is taken once: "1" shows rank 3, "2" rank 2, "4" rank 1 and "3" rank 2 or 3.
    std::vector<int> pool{1, 2, 3, 4};
    // Four rounds empty the pool of four. Picking 3, 1, 4, 2 in turn shows ranks 2 or 3, then 3, 1
    // and 2.
    for (int i = 0; i < 4; ++i) {
        ShowItem* record = randomShowItem();
        if (!record) {
            engine::log(engine::LogLevel::Warn, "no star cards to show beside the draw");
            return;
        }
        const auto at = pool.begin() + static_cast<long>(engine::Random::nextIndex(pool.size()));
        const int choice = *at;
        pool.erase(at);
        // Choice 3 maps to 0, which is never shown because the next line handles that choice on
        // its own.
        const int shown = choice == 1 ? 3 : choice == 2 ? 2 : choice == 4 ? 1 : 0;
        if (choice == 3) modifyRankByShowItem(record, 2 + static_cast<int>(engine::Random::next() % 2));
        else if (record->rank != shown) modifyRankByShowItem(record, shown);
        list->addObject(record);
    }
}

void StarCardLogic::goldRandomOtherCard(engine::Array* list, const StarCard* drawn) const {
    const int rank = drawn ? drawn->rank : StarCard::kMinRank;
    // One rank above and one below the drawn card, kept within 2 to 4: rank 3 gives 4 and 2, rank
    // 4 gives 4 and 3, rank 1 gives 2 and 2.
    const int up = std::min(rank + 1, StarCard::kMaxRank);
    const int down = std::max(rank - 1, 2);
    std::vector<ShowItem*> four;
    int ups = 0;
    int downs = 0;
    for (int i = 0; i < 4; ++i) {
        ShowItem* record = randomShowItem();
        if (!record) {
            engine::log(engine::LogLevel::Warn, "no star cards to show beside the draw");
            return;
        }
        // Rank 1 is lifted to 2, so a paid draw shows no rank 1 card beside the drawn one.
        if (record->rank == 1) modifyRankByShowItem(record, 2);
        list->addObject(record);
        // The vector and the list point to the same records, so a rank changed below also shows in
        // the list already filled.
        four.push_back(record);
        if (record->rank == up) ++ups;
        if (record->rank == down) ++downs;
    }
    // If none of the four has the higher rank, one picked at random is turned into it.
    if (ups == 0) {
        ShowItem* record = four[engine::Random::nextIndex(four.size())];
        if (record->rank != up) modifyRankByShowItem(record, up);
    }
    // The same for the lower rank: after drawing rank 4 with 2, 2, 4, 2 beside it there is no 3,
    // so one of the four becomes rank 3.
    if (downs == 0) {
        ShowItem* record = four[engine::Random::nextIndex(four.size())];
        if (record->rank != down) modifyRankByShowItem(record, down);
    }
}
