// The event, reward, task, VIP, secretary and star card rows: every key, defaults and list fields.
#include <gtest/gtest.h>

#include <string>

#include "data/Event3Config.h"
#include "data/Event7Config.h"
#include "data/EventCf.h"
#include "data/LineRewardConfig.h"
#include "data/LoginRewardConfig.h"
#include "data/LvReward.h"
#include "data/SecWorkConfig.h"
#include "data/SecretaryConfig.h"
#include "data/StarCardConfig.h"
#include "data/StarCardRankConfig.h"
#include "data/TaskConfig.h"
#include "data/VipConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "support/EngineTest.h"
#include "support/RecordFields.h"
#include "support/ReplyDict.h"

namespace {

class ConfigRecords2Test : public EngineTest {};

// Stands for a reply row that carries no keys. The result is passed on without engine::adopt,
// while the records built from it are adopted by the tests.
const engine::Dictionary* empty() { return engine::Dictionary::create(); }

// "code" texts of a parsed reward list's entries, joined by ",".
std::string codesOf(const engine::Ref* list) {
    // The separator goes in only once some text has been collected. A list of c and d gives "c,d",
    // and an empty list gives "", so an empty result alone does not tell whether a list was there.
    std::string codes;
    // Both casts here are unchecked: the argument must be an engine::Array and its entries must be
    // dictionaries. It takes a plain Ref because objectAtIndex on a list of lists hands back its
    // entries as that base type.
    for (engine::Ref* entry : *static_cast<const engine::Array*>(list)) {
        if (!codes.empty()) codes += ",";
        codes += static_cast<engine::Dictionary*>(entry)->valueForKey("code")->getString();
    }
    return codes;
}

// Looks up by number, not by text. A star card keeps its attributes under their attr number, so
// {"attr":"3","num":"0.5"} is found with key 3 and reads "0.5".
std::string textAt(const engine::Dictionary* d, std::intptr_t key) { return d->valueForKey(key)->getString(); }

}  // namespace

// Within one record the sample values differ from each other, so a field that reads its
// neighbour's key shows up as a wrong value. Numbers are given as text, which leaves the
// conversion to the record under test.
TEST_F(ConfigRecords2Test, EveryRecordReadsItsKeys) {
    auto ev = engine::adopt(EventCf::create(replyDict({
        {"eventid", "7"},
        {"title", "t"},
        {"icon", "i"},
        {"content", "c"},
        {"award", "a"},
        {"start", "s"},
        {"ent", "e"},
        {"forever", "1"},
    })));
    // The three reward lists end up in one flat list, in key order. The empty reward2 adds no
    // entry, so the codes come out as a, then c and d. The raw texts are kept beside the parsed
    // list and are checked separately.
    auto e3 = engine::adopt(Event3Config::create(replyDict({
        {"day", "2024-05-02"},
        {"cash1", "1"},
        {"reward1", R"([{"code":"a"}])"},
        {"cash2", "2"},
        {"reward2", "[]"},
        {"cash3", "3"},
        {"reward3", R"([{"code":"c"},{"code":"d"}])"},
    })));
    // The keys reward2 and reward3 are left out on purpose. Unlike the flat Event3 list, rewards
    // here is a list of four lists, and a missing key must still fill its slot with an empty list.
    // Otherwise the list under "reward" would slide from index 3 to index 1.
    auto e7 = engine::adopt(Event7Config::create(replyDict({
        {"day", "3"},
        {"reward1", R"([{"code":"r1"}])"},
        {"reward", R"([{"code":"r"}])"},
        {"taskdesc1", "t1"},
        {"taskdesc2", "t2"},
        {"taskdesc3", "t3"},
        {"rewardDesc1", "d1"},
        {"rewardDesc2", "d2"},
        {"rewardDesc3", "d3"},
        {"rewardDesc", "d"},
    })));
    // Two entries that differ in code, type and num show which one the record keeps. The later
    // entry overwrites the earlier, so n01, 7 and 1 are expected and item1 leaves no trace. The
    // icon and name fields have no source in this row and stay empty.
    auto lr = engine::adopt(LoginRewardConfig::create(replyDict({
        {"day", "4"},
        {"reward", R"([{"code":"item1","type":"2","num":"5"},{"code":"n01","type":"7","num":"1"}])"},
    })));
    // The reward of this record and of the next one stays unparsed text, so the checks compare the
    // JSON string itself and not a list.
    auto line = engine::adopt(LineRewardConfig::create(replyDict({{"index", "2"}, {"time", "600"}, {"reward", "[]"}})));
    auto lv = engine::adopt(LvReward::create(replyDict({{"lv", "10"}, {"reward", R"([{"type":"6","num":"100"}])"}})));
    // The trailing 9 is the record's index. It comes from the caller and not from a key of the
    // row, and it differs from the row's own numbers so that a mix-up would show.
    auto task = engine::adopt(TaskConfig::create(replyDict({
                                                     {"code", "t1"},
                                                     {"type", "2"},
                                                     {"unlock", "3"},
                                                     {"parent", "t0"},
                                                     {"name", "n"},
                                                     {"desc", "d"},
                                                     {"reward", "r"},
                                                     {"rewarddesc", "rd"},
                                                     {"goaltype", "gt"},
                                                     {"goalcode", "gc"},
                                                     {"gpay", "4"},
                                                     {"goalnum", "5"},
                                                     {"xp", "6"},
                                                     {"coins", "7"},
                                                 }),
                                                 9));
    // The whole numbers run from 1 to 15 in the order in which they are joined below, so a swapped
    // pair shows by its position. cdDrink sits outside that run because it keeps its fraction.
    // desc is held twice, as the raw text and as a parsed list.
    auto vip = engine::adopt(VipConfig::create(replyDict({
        {"lv", "1"},
        {"fightTime", "2"},
        {"addDrink", "3"},
        {"employeeTime", "4"},
        {"effectParty", "5"},
        {"vipBuild", "6"},
        {"vipFashion", "7"},
        {"partyTold", "8"},
        {"kingSound", "9"},
        {"protect", "10"},
        {"everProtect", "11"},
        {"taskRefresh", "12"},
        {"partyDrink", "13"},
        {"cdDrink", "0.75"},
        {"onepoint", "14"},
        {"exp", "15"},
        {"desc", R"(["每日免费","加速"])"},
    })));
    // Two kinds of conversion meet in one row. exp is a whole number, so "120.9" loses its
    // fraction and gives 120, while degree, secAdd and secFlow keep theirs. "2e-1" checks that an
    // exponent is understood and gives 0.2.
    auto sec = engine::adopt(SecretaryConfig::create(replyDict({
        {"level", "2"},
        {"skin", "mishu2"},
        {"exp", "120.9"},
        {"degree", "1.5"},
        {"secAdd", "0.25"},
        {"secFlow", "2e-1"},
    })));
    // The fractions are cut off and not rounded: "10.5" gives 10, "3600.2" gives 3600 and "1.9"
    // gives 1. With rounding, min would come out as 2.
    auto work = engine::adopt(SecWorkConfig::create(replyDict({
        {"work", "w1"},
        {"coins", "10.5"},
        {"time", "3600.2"},
        {"min", "1.9"},
        {"max", "5"},
        {"unlock", "3"},
    })));
    // This row holds lv, icon and rank values that must not survive: 99, "card-row-icon" and 2 are
    // all replaced by the level row that follows. Were they equal in both rows, the test could not
    // tell which row had won.
    auto card = engine::adopt(StarCardConfig::create(replyDict({
        {"code", "star1"},
        {"sex", "1"},
        {"name", "星"},
        {"skin", "xk_1"},
        {"rank", "2"},
        {"lang", "l1"},
        {"lv", "99"},
        {"icon", "card-row-icon"},
    })));
    // Needs a card already created from its own row, since the level row has no sex, name, skin or
    // lang and those must stay as they were. It replaces lv, icon and rank, and brings the
    // starlight, the attributes and the item list. In the finished card both picture names end in
    // ".png", so "xk_i3" reads "xk_i3.png".
    card->completeWithLevel(replyDict({
        {"code", "star1"},
        {"lv", "3"},
        {"icon", "xk_i3"},
        {"rank", "4"},
        {"starlight", "50"},
        {"attribute", R"([{"attr":"1","num":"12"},{"attr":"3","num":"0.5"}])"},
        {"item", R"([{"code":"item2"}])"},
    }));
    // The two lists have different codes and lengths, so reading item into resolveItem, or the
    // other way round, cannot pass.
    auto rank = engine::adopt(StarCardRankConfig::create(replyDict({
        {"rank", "3"},
        {"starlight", "100"},
        {"resolveItem", R"([{"code":"item5"}])"},
        {"item", R"([{"code":"item6"},{"code":"item7"}])"},
        {"coins", "800"},
    })));

    // Each entry is a label, the value read and the value expected, with both values as text so
    // that numbers, strings and lists fit one table. Several fields are often glued into one
    // string. "ticase", for instance, is title, icon, content, award, start and ent in that order,
    // so expected text must follow the order of the sum.
    const Field fields[] = {
        {"Event.eventid", show(ev->eventid), "7"},
        {"Event texts", ev->title + ev->icon + ev->content + ev->award + ev->start + ev->ent, "ticase"},
        {"Event.forever", show(ev->forever), "1"},
        {"Event3.day", e3->day, "2024-05-02"},
        {"Event3 cash", joined({e3->cash1, e3->cash2, e3->cash3}), "1,2,3"},
        {"Event3 texts", e3->reward1 + e3->reward2 + e3->reward3, R"([{"code":"a"}][][{"code":"c"},{"code":"d"}])"},
        {"Event3.rewards", codesOf(e3->rewards.get()), "a,c,d"},
        {"Event7.day", show(e7->day), "3"},
        {"Event7.rewards", show(e7->rewards->count()), "4"},
        {"Event7.rewards[0]", codesOf(e7->rewards->objectAtIndex(0)), "r1"},
        {"Event7.rewards[1..2]", codesOf(e7->rewards->objectAtIndex(1)) + codesOf(e7->rewards->objectAtIndex(2)), ""},
        {"Event7.rewards[3]", codesOf(e7->rewards->objectAtIndex(3)), "r"},
        {"Event7 texts",
         e7->taskdesc1 + e7->taskdesc2 + e7->taskdesc3 + e7->rewardDesc1 + e7->rewardDesc2 + e7->rewardDesc3 +
             e7->rewardDesc,
         "t1t2t3d1d2d3d"},
        {"LoginReward (last entry)", lr->code + "|" + show(lr->type) + "|" + show(lr->num), "n01|7|1"},
        {"LoginReward.day", show(lr->day), "4"},
        {"LoginReward icon and name", lr->icon + lr->name, ""},
        {"LineReward", joined({line->index, line->time}) + line->reward, "2,600[]"},
        {"LvReward", show(lv->lv) + lv->reward, R"(10[{"type":"6","num":"100"}])"},
        {"Task texts",
         task->code + task->parent + task->name + task->desc + task->reward + task->rewarddesc + task->goaltype +
             task->goalcode,
         "t1t0ndrrdgtgc"},
        {"Task numbers", joined({task->type, task->unlock, task->gpay, task->goalnum, task->xp, task->coins}),
         "2,3,4,5,6,7"},
        {"Task.index", show(task->index), "9"},
        {"Vip numbers",
         joined({vip->lv, vip->fightTime, vip->addDrink, vip->employeeTime, vip->effectParty, vip->vipBuild,
                 vip->vipFashion, vip->partyTold, vip->kingSound, vip->protect, vip->everProtect, vip->taskRefresh,
                 vip->partyDrink, vip->onepoint, vip->exp}),
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"},
        {"Vip.cdDrink", show(vip->cdDrink), "0.75"},
        {"Vip.desc", vip->desc, R"(["每日免费","加速"])"},
        {"Vip.descList",
         show(vip->descList->count()) + static_cast<engine::String*>(vip->descList->objectAtIndex(1))->getString(),
         "2加速"},
        {"Secretary", show(sec->level) + sec->skin + show(sec->exp), "2mishu2120"},
        {"Secretary floats", show(sec->degree) + "|" + show(sec->secAdd) + "|" + show(sec->secFlow), "1.5|0.25|0.2"},
        {"SecWork", work->work + joined({work->coins, work->time, work->min, work->max, work->unlock}),
         "w110,3600,1,5,3"},
        {"StarCard texts", card->code + "|" + card->name + "|" + card->skin + "|" + card->icon + "|" + card->lang,
         "star1|星|xk_1.png|xk_i3.png|l1"},
        {"StarCard numbers", joined({card->lv, card->sex, card->rank, card->starlight}), "3,1,4,50"},
        {"StarCard.attributes", textAt(card->attributes.get(), 1) + "|" + textAt(card->attributes.get(), 3), "12|0.5"},
        {"StarCard.item", codesOf(card->item.get()), "item2"},
        {"StarCardRank", joined({rank->rank, rank->starlight, rank->coins}), "3,100,800"},
        {"StarCardRank lists", codesOf(rank->resolveItem.get()) + "|" + codesOf(rank->item.get()), "item5|item6,item7"},
    };
    expectFields(fields);
}

// A row without keys must still give a usable record: numbers are zero, texts are empty, and list
// fields are real empty lists. The checks call count() on those lists without testing for null
// first.
TEST_F(ConfigRecords2Test, MissingKeysGiveZeroEmptyTextAndEmptyLists) {
    auto ev = engine::adopt(EventCf::create(empty()));
    auto e3 = engine::adopt(Event3Config::create(empty()));
    auto e7 = engine::adopt(Event7Config::create(empty()));
    auto lr = engine::adopt(LoginRewardConfig::create(empty()));
    auto line = engine::adopt(LineRewardConfig::create(empty()));
    auto lv = engine::adopt(LvReward::create(empty()));
    // The index is an argument and has no default from the row, so passing 0 here is what makes
    // the seventh zero in the Task check.
    auto task = engine::adopt(TaskConfig::create(empty(), 0));
    auto vip = engine::adopt(VipConfig::create(empty()));
    auto sec = engine::adopt(SecretaryConfig::create(empty()));
    auto work = engine::adopt(SecWorkConfig::create(empty()));
    auto card = engine::adopt(StarCardConfig::create(empty()));
    // The level row is empty as well. The ending is added to empty names too, which is why skin
    // and icon are expected as ".png" and not as empty text.
    card->completeWithLevel(empty());
    auto rank = engine::adopt(StarCardRankConfig::create(empty()));

    // Some expected texts are several values run together. "0,0,000" is the joined "0,0,0"
    // followed by two list counts of 0. The "4" for the Event7 lists is the outer count followed
    // by the codes of two empty inner lists, which add no text.
    const Field fields[] = {
        {"Event numbers", joined({ev->eventid, ev->forever}), "0,0"},
        {"Event texts", ev->title + ev->icon + ev->content + ev->award + ev->start + ev->ent, ""},
        {"Event3", e3->day + e3->reward1 + e3->reward2 + e3->reward3 + joined({e3->cash1, e3->cash2, e3->cash3}),
         "0,0,0"},
        {"Event3.rewards", show(e3->rewards->count()), "0"},
        {"Event7.day", show(e7->day), "0"},
        {"Event7.rewards (four empty lists)",
         show(e7->rewards->count()) + codesOf(e7->rewards->objectAtIndex(0)) + codesOf(e7->rewards->objectAtIndex(3)),
         "4"},
        {"Event7 texts",
         e7->taskdesc1 + e7->taskdesc2 + e7->taskdesc3 + e7->rewardDesc1 + e7->rewardDesc2 + e7->rewardDesc3 +
             e7->rewardDesc,
         ""},
        {"LoginReward", lr->code + lr->icon + lr->name + joined({lr->day, lr->type, lr->num}), "0,0,0"},
        {"LineReward", joined({line->index, line->time}) + line->reward, "0,0"},
        {"LvReward", show(lv->lv) + lv->reward, "0"},
        {"Task",
         task->code + task->parent + task->name + task->desc + task->reward + task->rewarddesc + task->goaltype +
             task->goalcode +
             joined({task->type, task->unlock, task->gpay, task->goalnum, task->xp, task->coins, task->index}),
         "0,0,0,0,0,0,0"},
        {"Vip numbers",
         joined({vip->lv, vip->fightTime, vip->addDrink, vip->employeeTime, vip->effectParty, vip->vipBuild,
                 vip->vipFashion, vip->partyTold, vip->kingSound, vip->protect, vip->everProtect, vip->taskRefresh,
                 vip->partyDrink, vip->onepoint, vip->exp}),
         joinedZeros(15)},
        {"Vip rest", show(vip->cdDrink) + vip->desc + show(vip->descList->count()), "00"},
        {"Secretary",
         show(sec->level) + sec->skin + show(sec->exp) + show(sec->degree) + show(sec->secAdd) + show(sec->secFlow),
         "00000"},
        {"SecWork", work->work + joined({work->coins, work->time, work->min, work->max, work->unlock}), "0,0,0,0,0"},
        {"StarCard", card->code + card->name + card->lang + "|" + card->skin + "|" + card->icon, "|.png|.png"},
        {"StarCard numbers", joined({card->lv, card->sex, card->rank, card->starlight}), "0,0,0,0"},
        {"StarCard lists", show(card->attributes->count()) + show(card->item->count()), "00"},
        {"StarCardRank",
         joined({rank->rank, rank->starlight, rank->coins}) + show(rank->resolveItem->count()) +
             show(rank->item->count()),
         "0,0,000"},
    };
    expectFields(fields);
}
