// One event's details from the "getActivityInfo" reply: the record of each event number and its reward lines.
#include "events/EventLogic.h"

#include <string>

#include "data/BuildConfig.h"
#include "data/ConfigLogic.h"
#include "data/DrinkCf.h"
#include "data/ItemConfig.h"
#include "data/Lang.h"
#include "data/Player.h"
#include "data/StarCardConfig.h"
#include "drinks/Drink.h"
#include "drinks/DrinkLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "events/ActivityTextReward.h"
#include "events/ContentHighInvite.h"
#include "events/ContentRecommendMe.h"
#include "events/EventTitle.h"
#include "events/OldPlayerReturn.h"
#include "events/StarGiftInfo.h"
#include "events/SuperCollectInfo.h"
#include "events/SuperGiftInfo.h"
#include "events/ThanksFromToViInfo.h"
#include "net/JsonDictCodec.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "shell/hub/GlobalPlayers.h"
#include "shell/hub/GlobalWindows.h"

namespace {

// Values of a reward entry's "type". They decide which table gives the picture and name; a type
// outside this set gets a line with its count alone, except under the star-gift rule, which also
// wants an item row for its code.
constexpr int kCoins = 6;
constexpr int kCash = 4;
constexpr int kItem = 2;
constexpr int kDrink = 1;
constexpr int kDecoration = 3;
constexpr int kStarCard = 8;

// A list the reply holds as a JSON array text, or as an array itself; null for anything else.
engine::RefPtr<engine::Array> listIn(const engine::Dictionary* dict, const char* key) {
    // A real array wins. Only when there is none is the value read as text and parsed, and an
    // empty text is not handed to the parser.
    if (engine::Array* array = ReplyValues::arrayAt(dict, key)) return engine::RefPtr<engine::Array>(array);
    const std::string& text = ReplyValues::text(dict, key);
    return engine::RefPtr<engine::Array>(text.empty() ? nullptr : JsonDictCodec::deserializeArray(text));
}

// The entry's reward list; an entry without one has no lines, a garbled one is missing.
bool rewardsOf(const engine::Dictionary* entry, engine::RefPtr<engine::Array>& out) {
    // The two cases must stay apart: without a "reward" key the record is built with no lines,
    // while a value that cannot be read as a list makes the caller give up the whole record.
    if (!ReplyValues::has(entry, "reward")) {
        out = engine::Array::create();
        return true;
    }
    out = listIn(entry, "reward");
    return out != nullptr;
}

// Accepts both spellings of a set flag, the word "true" in lower case and a number other than
// zero: "1" is set, "0" is not.
bool flagOf(const engine::Dictionary* dict, const char* key) {
    const std::string& text = ReplyValues::text(dict, key);
    return text == "true" || ReplyValues::integerOf(text) != 0;
}

// Looks at position 0 alone. If that element is not a dictionary the answer is null, even when a
// usable entry follows it.
const engine::Dictionary* firstEntry(const engine::Array* entries) {
    return entries && entries->count() > 0 ? dynamic_cast<const engine::Dictionary*>(entries->objectAtIndex(0))
                                           : nullptr;
}

std::string langName(const std::string& code) { return ConfigLogic::create()->getLangByCode(code)->name; }

// The item row a coins, gold or item line shows; null for other types or a missing row.
const ItemConfig* itemRowOf(int type, const std::string& code) {
    // Coins and cash have fixed rows, so the entry's own code is ignored for them: type 6 gives
    // the "coins" row whatever code came along. Only type 2 looks its code up.
    ConfigLogic* config = ConfigLogic::create();
    switch (type) {
        case kCoins: return config->getItemConfig("coins");
        case kCash: return config->getItemConfig("cash");
        case kItem: return config->getItemConfig(code);
        default: return nullptr;
    }
}

// Picture and name of a line by the full rule; false when the row or the drink it needs is missing.
bool fullLine(int type, const std::string& code, bool decorations, ActivityReward& line) {
    ConfigLogic* config = ConfigLogic::create();
    switch (type) {
        case kCoins:
        case kCash:
        case kItem: {
            const ItemConfig* row = itemRowOf(type, code);
            if (!row) return false;
            line.picture = row->skin;
            // The name follows the row's code and not the entry's, because a coins or cash entry
            // may come without one.
            line.name = langName(row->code);
            return true;
        }
        case kDrink: {
            // The picture depends on the level of the drink: the drink is found first, and its
            // code and level together pick the row. A drink that is not found fails the line just
            // as a missing row does.
            const Drink* drink = DrinkLogic::create()->getDrinkByCode(code);
            const DrinkCf* row = drink ? config->getDrinkCf(drink->code, drink->level) : nullptr;
            if (!row) return false;
            line.picture = row->icon;
            line.name = langName(code);
            return true;
        }
        case kDecoration:
            // Event 8 passes true here; event 4 and the reward text pass false.
            if (decorations) {
                const BuildConfig* row = config->getBuildConfigByCode(code);
                if (!row) return false;
                line.picture = row->icon;
                line.name = langName(code);
            }
            return true;
        default: return true;
    }
}

// A star card of the code at level 0 and the rank; null when the table has no such row.
engine::RefPtr<StarCard> cardOf(const std::string& code, int rank) {
    // The level is fixed at 0 in the key, so the rank alone tells apart the rows of one code.
    // Callers treat null as a failed record or line.
    StarCardConfig* row = ConfigLogic::create()->getStarCardConfigByCode(StarCard::configKey(code, 0, rank));
    if (!row) return nullptr;
    engine::RefPtr<StarCard> card = engine::adopt(new StarCard());
    card->config = row;
    card->rank = rank;
    return card;
}

std::string textOf(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    return text ? std::string(text->getCString()) : std::string();
}

engine::RefPtr<engine::Ref> starGift(const engine::Dictionary* entry) {
    // In this event "num" is a list of two card codes, where the other events read a number from
    // the same key. Fewer than two codes give no record; codes after the second are not read.
    engine::RefPtr<engine::Array> codes = listIn(entry, "num");
    if (!codes || codes->count() < 2) return nullptr;
    engine::RefPtr<StarGiftInfo> info = engine::adopt(new StarGiftInfo());
    info->card1 = cardOf(textOf(codes->objectAtIndex(0)), 1);
    info->card2 = cardOf(textOf(codes->objectAtIndex(1)), 1);
    // Both cards are needed: one missing table row drops the whole record, and the page is then
    // posted without it.
    if (!info->card1 || !info->card2) return nullptr;
    const engine::Dictionary* param = ReplyValues::dictIn(entry, "param");
    info->isExist1 = flagOf(param, "isExist1");
    info->isExist2 = flagOf(param, "isExist2");
    engine::RefPtr<engine::Array> rewards;
    EventLogic::Lines lines;
    if (!rewardsOf(entry, rewards) || !EventLogic::rewardLines(rewards.get(), 3, lines)) return nullptr;
    // The lines are moved out of the local result, which is not used again.
    info->reward = std::move(lines.lines);
    info->status = ReplyValues::integer(entry, "status");
    info->id = ReplyValues::integer(entry, "id");
    return info;
}

engine::RefPtr<engine::Ref> superGift(const engine::Dictionary* entry) {
    engine::RefPtr<engine::Array> rewards;
    EventLogic::Lines lines;
    if (!rewardsOf(entry, rewards) || !EventLogic::rewardLines(rewards.get(), 4, lines)) return nullptr;
    engine::RefPtr<SuperGiftInfo> info = engine::adopt(new SuperGiftInfo());
    // Stays null when the reward list holds no star card, which is not a failure: the remaining
    // lines still make a record.
    info->card = dynamic_cast<StarCard*>(lines.card.get());
    info->reward = std::move(lines.lines);
    info->id = ReplyValues::integer(entry, "id");
    info->num = ReplyValues::integer(entry, "num");
    const int read = ReplyValues::integer(entry, "status");
    const int vip = GlobalPlayers::get()->ownPlayer.vip;
    // A VIP player's status 0 is raised to 1 and nothing else changes: read 0 with vip 3 gives 1,
    // read 0 with vip 0 stays 0, and read 2 with vip 3 stays 2.
    info->status = read == 0 && vip > 0 ? 1 : read;
    engine::log(engine::LogLevel::Debug, "status : %d , vip : %d  , eventStatus : %d", read, vip, info->status);
    return info;
}

engine::RefPtr<engine::Ref> returnToGame(const engine::Dictionary* entry) {
    engine::RefPtr<engine::Array> rewards;
    EventLogic::Lines lines;
    if (!rewardsOf(entry, rewards) || !EventLogic::rewardLines(rewards.get(), 8, lines)) return nullptr;
    engine::RefPtr<OldPlayerReturn> info = engine::adopt(new OldPlayerReturn());
    // An entry without a status counts as 1, the value for which the return-to-game page enables
    // its claim button.
    info->status = ReplyValues::has(entry, "status") ? ReplyValues::integer(entry, "status") : 1;
    info->id = ReplyValues::integer(entry, "id");
    info->reward = std::move(lines.lines);
    return info;
}

// The reward text of an entry; false when it cannot be built.
bool entryText(const engine::Dictionary* entry, std::string& out) {
    // Fails in either step: when the list is garbled, or when rewardText lacks a row for one of
    // its names.
    engine::RefPtr<engine::Array> rewards;
    return rewardsOf(entry, rewards) && EventLogic::rewardText(rewards.get(), out);
}

// One record per dictionary entry, in order; null when an entry's record cannot be built.
template <class Make>
engine::RefPtr<engine::Ref> listOf(const engine::Array* entries, Make make) {
    // It is all or nothing: one entry that cannot be built discards the records made before it, so
    // a page never shows a part of the list. Elements that are not dictionaries are passed over,
    // and an empty list gives an empty array, not null. The caller has already ruled out null
    // entries.
    engine::RefPtr<engine::Array> list(engine::Array::create());
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (!entry) continue;
        engine::RefPtr<engine::Ref> record = make(entry);
        if (!record) return nullptr;
        list->addObject(record.get());
    }
    return list;
}

// Picks the shape of the record by event number: 3, 4 and 8 use the first entry alone, 5, 6 and 7
// make an array with a record for each entry, and 9 makes one record that holds its lines in a
// list. Null means that no whole record could be made.
engine::RefPtr<engine::Ref> recordOf(int number, const engine::Dictionary* p) {
    const engine::Array* entries = ReplyValues::arrayIn(p, "eventList");
    if (!entries) return nullptr;
    switch (number) {
        case 3:
            if (const engine::Dictionary* entry = firstEntry(entries)) return starGift(entry);
            return nullptr;
        case 4:
            if (const engine::Dictionary* entry = firstEntry(entries)) return superGift(entry);
            return nullptr;
        case 8:
            if (const engine::Dictionary* entry = firstEntry(entries)) return returnToGame(entry);
            return nullptr;
        case 5:
            return listOf(entries, [](const engine::Dictionary* entry) -> engine::RefPtr<engine::Ref> {
                engine::RefPtr<SuperCollectInfo> info = engine::adopt(new SuperCollectInfo());
                if (!entryText(entry, info->reward)) return nullptr;
                info->status = ReplyValues::integer(entry, "status");
                info->id = ReplyValues::integer(entry, "id");
                // Progress and goal come from different places: "currNum" lies in the nested
                // "param", "num" in the entry itself.
                info->currNum = ReplyValues::integer(ReplyValues::dictIn(entry, "param"), "currNum");
                info->num = ReplyValues::integer(entry, "num");
                info->describe = ReplyValues::text(entry, "describe");
                return info;
            });
        case 6:
            return listOf(entries, [](const engine::Dictionary* entry) -> engine::RefPtr<engine::Ref> {
                engine::RefPtr<ThanksFromToViInfo> info = engine::adopt(new ThanksFromToViInfo());
                if (!entryText(entry, info->reward)) return nullptr;
                info->status = ReplyValues::integer(entry, "status");
                info->id = ReplyValues::integer(entry, "id");
                return info;
            });
        case 7:
            return listOf(entries, [](const engine::Dictionary* entry) -> engine::RefPtr<engine::Ref> {
                engine::RefPtr<ContentHighInvite> info = engine::adopt(new ContentHighInvite());
                info->describe = ReplyValues::text(entry, "describe");
                // Without a "status" the record keeps the state it was constructed with. A value
                // that is there goes through statusOf, since the record has its own set of states.
                if (ReplyValues::has(entry, "status"))
                    info->status = ContentHighInvite::statusOf(ReplyValues::integer(entry, "status"));
                info->id = ReplyValues::integer(entry, "id");
                return info;
            });
        case 9: {
            engine::RefPtr<ContentRecommendMe> info = engine::adopt(new ContentRecommendMe());
            const Player& own = GlobalPlayers::get()->ownPlayer;
            // The spreader fields come from the local player, not from the reply; only the count
            // of bound players is read from "p", beside the event list.
            info->spreader = own.spreader;
            info->bindSpreader = own.bindSpreader;
            info->bindPlayerCount = ReplyValues::integer(p, "bindPlayerCount");
            for (engine::Ref* object : *entries) {
                auto* entry = dynamic_cast<const engine::Dictionary*>(object);
                if (!entry) continue;
                engine::RefPtr<ActivityTextReward> line = engine::adopt(new ActivityTextReward());
                // As in listOf, one entry whose text cannot be built drops the whole record,
                // including the lines already collected.
                if (!entryText(entry, line->reward)) return nullptr;
                if (ReplyValues::has(entry, "status")) line->status = ReplyValues::integer(entry, "status");
                line->id = ReplyValues::integer(entry, "id");
                line->describe = ReplyValues::text(entry, "describe");
                info->list.push_back(line);
            }
            return info;
        }
        default: return nullptr;
    }
}

}  // namespace

bool EventLogic::rewardLines(const engine::Array* entries, int number, Lines& out) {
    // Clears what the caller's object held, so a reused one does not keep old lines or an old
    // card. After a false answer it may hold the lines built before the failure; the callers here
    // drop it then.
    out = Lines();
    if (!entries) return true;
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (!entry) continue;
        const int type = ReplyValues::integer(entry, "type");
        const std::string& code = ReplyValues::text(entry, "code");
        // The card goes to its own field and the loop moves on, so it takes no place among the
        // lines. With two card entries the later one replaces the earlier. For other events type 8
        // gets no card and is handled like any other line.
        if (number == 4 && type == kStarCard) {
            out.card = cardOf(code, ReplyValues::integer(entry, "rank"));
            if (!out.card) {
                engine::log(engine::LogLevel::Warn, "event %d: no star card row for %s", number, code.c_str());
                return false;
            }
            continue;
        }
        engine::RefPtr<ActivityReward> line = engine::adopt(new ActivityReward());
        line->num = ReplyValues::integer(entry, "num");
        bool found = true;
        if (number == 3) {
            // The star gift names every line after the item row of its code; a coins or gold line
            // without a code is named after the row that gives its picture.
            const ItemConfig* pictured = itemRowOf(type, code);
            const ItemConfig* named = ConfigLogic::create()->getItemConfig(code);
            if (!named && (type == kCoins || type == kCash)) named = pictured;
            // Two conditions must hold: there is a row to name the line, and the types that take
            // their picture from an item row have found it. Coins without a known code pass
            // through the fallback above. A drink whose code has an item row passes with a name
            // but no picture, and one whose code has none fails.
            found = named && (pictured || (type != kCoins && type != kCash && type != kItem));
            if (found) {
                if (pictured) line->picture = pictured->skin;
                line->name = langName(named->code);
            }
        } else {
            // Only event 8 lets decorations bring a picture and name; under event 4 such a line
            // keeps just its count.
            found = fullLine(type, code, number == 8, *line);
        }
        if (!found) {
            engine::log(engine::LogLevel::Warn, "event %d: no row for reward type %d code %s", number, type,
                        code.c_str());
            // One line without its row fails the whole list, so a reward is not silently left off
            // the page.
            return false;
        }
        out.lines.push_back(line);
    }
    return true;
}

bool EventLogic::rewardText(const engine::Array* entries, std::string& out) {
    // The lead text is set before the null check, so an event without rewards still gets this text
    // and not whatever the string held before.
    out = "可领取 ";
    if (!entries) return true;
    for (engine::Ref* object : *entries) {
        auto* entry = dynamic_cast<const engine::Dictionary*>(object);
        if (!entry) continue;
        const int type = ReplyValues::integer(entry, "type");
        // Decorations and other types skip the name and add only their count: type 3 with "num" 2
        // gives "x2 ", while 100 coins give the coins' name followed by "x100 ".
        if (type == kCoins || type == kCash || type == kItem || type == kDrink) {
            ActivityReward line;
            if (!fullLine(type, ReplyValues::text(entry, "code"), false, line)) {
                engine::log(engine::LogLevel::Warn, "event reward text: no row for type %d code %s", type,
                            ReplyValues::text(entry, "code").c_str());
                return false;
            }
            out += line.name;
        }
        // The count is copied as the text it came in, without being read as a number.
        out += "x" + ReplyValues::text(entry, "num") + " ";
    }
    return true;
}

void EventLogic::takeEventInfoOver(engine::Dictionary* reply, int number) {
    // Closed by hand since this handler does not go through accepted; it comes first so that the
    // refusals below also end the wait.
    GlobalWindows::closeWaitWin();
    const int ret = ReplyValues::integer(reply, "ret");
    if (!ReplyValues::succeeded(reply)) {
        // A refusal returns before anything is posted, so listeners hear only of successful
        // replies.
        if (ret == 420) return GlobalWindows::showMsgBox("今天已经签到，不能重复签到！");
        return Transaction::showUnknownCode(ret);
    }
    const engine::Dictionary* p = ReplyValues::dictIn(reply, "p");
    engine::RefPtr<EventTitle> page(EventTitle::create(ReplyValues::dictIn(p, "activity")));
    // Set after create, so the number that was asked for wins over any number in the reply's
    // "activity" dictionary. The name is emptied for the same reason: the posted page carries
    // none.
    page->countValue = number;
    page->name.clear();
    page->info = recordOf(number, p);
    // A missing record is logged but does not stop the post. Pages have to cope with a null info,
    // as EventContentReturnToGame does by hiding its items and its button.
    if (!page->info && number >= 3 && number <= 9)
        engine::log(engine::LogLevel::Warn, "event %d: the reply holds no whole record", number);
    engine::NotificationCenter::getInstance()->postNotification(kEventPage, page.get());
}
