// The player model: initial values, hot bands, outfit list and copies that own what they share.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "data/Player.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "support/EngineTest.h"

namespace {

// Pins down the plain player records: what a fresh Player, PlayerRes and PlayerConfig hold, how
// hot is fitted to its band, how outfits are kept in one comma-framed text, and who owns the
// objects a copy shares. The tests work on local objects and need no server. The copy test counts
// references, so it first clears the autorelease pool to leave the records as the only holders.
class PlayerTest : public EngineTest {};

// The wide type lets int, bool and 64-bit fields share one table, and the name tells which row
// failed.
struct Field {
    const char* name;
    long long actual;
    long long expected;
};

}  // namespace

TEST_F(PlayerTest, PlayerStartsEmptyButForItsEventList) {
    Player p;
    // Pointers keep the table reading the player's own strings without copying them.
    const std::pair<const char*, const std::string*> texts[] = {
        {"code", &p.code},         {"nickname", &p.nickname},
        {"signText", &p.signText}, {"icon", &p.icon},
        {"city", &p.city},         {"phone", &p.phone},
        {"province", &p.province}, {"attires", &p.attires},
        {"attire", &p.attire},     {"tasks", &p.tasks},
        {"event2", &p.event2},     {"event5", &p.event5},
        {"event8", &p.event8},     {"bindSpreader", &p.bindSpreader},
        {"spreader", &p.spreader},
    };
    for (auto [name, text] : texts) EXPECT_EQ(*text, "") << name;
    // This one starts as the text of an empty JSON array, not as an empty text.
    EXPECT_EQ(p.events, "[]");

    const Field numbers[] = {
        {"id", p.id, 0},
        {"gender", p.gender, 0},
        {"drinkIncome", p.drinkIncome, 0},
        {"passenger", p.passenger, 0},
        {"drinkTime", p.drinkTime, 0},
        {"loginDays", p.loginDays, 0},
        {"takeLogin", p.takeLogin, 0},
        {"tutorial", p.tutorial, 0},
        {"type", p.type, 0},
        {"djRewardTime", p.djRewardTime, 0},
        {"bartenderRewardTime", p.bartenderRewardTime, 0},
        {"dancerRewardTime", p.dancerRewardTime, 0},
        {"bodyguardRewardTime", p.bodyguardRewardTime, 0},
        {"waiterRewardTime", p.waiterRewardTime, 0},
        {"vip", p.vip, 0},
        {"billed", p.billed, 0},
        {"canTake", p.canTake, 0},
        {"backCash", p.backCash, 0},
        {"onlineRewardTime", p.onlineRewardTime, 0},
        {"titleLevel", p.titleLevel, 0},
        {"tbCount", p.tbCount, 0},
        {"tbClicks", p.tbClicks, 0},
        {"tbDropPending", p.tbDropPending, 0},
        {"tbDrop", p.tbDrop.get() != nullptr, 0},
        {"res.hotMax", p.res.hotMax, 1000},
        {"config.level", p.config.level, 0},
    };
    // The expectations do not stop the loop, so one run reports each wrong field.
    for (const Field& f : numbers) EXPECT_EQ(f.actual, f.expected) << f.name;
}

// With zeros in the other fields, a fresh PlayerRes can be filled in just where something changes.
TEST_F(PlayerTest, FreshResourcesAreAZeroDeltaButForTheHotTop) {
    PlayerRes r;
    const Field fields[] = {
        {"level", r.level, 0},
        {"hp", r.hp, 0},
        {"xp", r.xp, 0},
        {"coins", r.coins, 0},
        {"cash", r.cash, 0},
        {"degree", r.degree, 0},
        {"hot", r.hot, 0},
        {"hotMax", r.hotMax, 1000},
        {"partyPoint", r.partyPoint, 0},
        {"dropTimes", r.dropTimes, 0},
        {"clearTimes", r.clearTimes, 0},
        {"destroyTimes", r.destroyTimes, 0},
        {"fixTimes", r.fixTimes, 0},
        {"buyTimes", r.buyTimes, 0},
        {"good", r.good, 0},
        {"addBuyTimes", r.addBuyTimes, 0},
        {"hitTimes", r.hitTimes, 0},
        {"taskRefresh", r.taskRefresh, 0},
        {"addCash", r.addCash, 0},
        {"charm", r.charm, 0},
        {"popularity", r.popularity, 0},
        {"vip", r.vip, 0},
        {"vipjf", r.vipjf, 0},
        {"useCash", r.useCash, 0},
        {"starlight", r.starlight, 0},
        {"starlightMax", r.starlightMax, 0},
    };
    // Counts the rows of the table above, not the members of the struct: a new field in PlayerRes
    // needs its own row and a higher number here.
    EXPECT_EQ(std::size(fields), 26u);
    for (const Field& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;

    PlayerConfig c;
    const Field row[] = {{"level", c.level, 0}, {"xp", c.xp, 0}, {"cp", c.cp, 0}, {"friends", c.friends, 0}};
    for (const Field& f : row) EXPECT_EQ(f.actual, f.expected) << f.name;
    EXPECT_EQ(c.system.get(), nullptr);
}

// The bands end at 30, 75, 150, 250 and 500. A band's top already belongs to the next one, so 29
// gives 30 but 30 gives 75. Negative values stay as they are in the lowest band, and values above
// 500 are cut: 650 is stored as 500.
TEST_F(PlayerTest, HotBands) {
    struct Case {
        int hot;
        int storedHot;
        int hotMax;
    } cases[] = {
        {-4, -4, 30},    {0, 0, 30},      {29, 29, 30},    {30, 30, 75},    {74, 74, 75},
        {75, 75, 150},   {149, 149, 150}, {150, 150, 250}, {249, 249, 250}, {250, 250, 500},
        {499, 499, 500}, {500, 500, 500}, {650, 500, 500},
    };
    for (const Case& c : cases) {
        PlayerRes r;
        r.hot = c.hot;
        r.applyHotBand();
        EXPECT_EQ(r.hot, c.storedHot) << c.hot;
        EXPECT_EQ(r.hotMax, c.hotMax) << c.hot;
        // The static lookup gets the uncut value and must agree with what applyHotBand stored.
        EXPECT_EQ(PlayerRes::hotBandTop(c.hot), c.hotMax) << c.hot;
    }
}

TEST_F(PlayerTest, OutfitListIsFramedByCommas) {
    Player p;
    EXPECT_FALSE(p.ownsAttire("n1"));
    p.addAttire("n1");  // an empty list gains its leading comma first
    EXPECT_EQ(p.attires, ",n1,");
    EXPECT_TRUE(p.ownsAttire("n1"));

    p.attires = ",n12,v3,";
    p.addAttire("v40");
    EXPECT_EQ(p.attires, ",n12,v3,v40,");
    // The commas on both sides make the match exact. "n1" begins "n12", "2" ends it and "v4"
    // begins "v40", so a plain substring search would wrongly find all three. The empty code is
    // not owned either.
    const std::pair<const char*, bool> cases[] = {{"n12", true}, {"v3", true},  {"v40", true}, {"n1", false},
                                                  {"2", false},  {"v4", false}, {"", false}};
    for (auto [code, owned] : cases) EXPECT_EQ(p.ownsAttire(code), owned) << code;
}

TEST_F(PlayerTest, ACopyHoldsItsOwnReferenceToWhatItShares) {
    // On the heap, so that the source can be destroyed midway while its copies live on.
    auto source = std::make_unique<Player>();
    source->id = 1024;
    source->nickname = "夜店老板";
    source->attires = ",n1,";
    source->res.coins = 5000;
    source->res.hot = 80;
    source->res.hotMax = 150;
    source->config.level = 7;
    source->config.cp = 60;
    source->tbDropPending = true;
    source->tbDrop = engine::Dictionary::create();
    source->tbDrop->setObject(engine::String::create("30"), "cash");
    source->config.system = engine::Array::create();
    source->config.system->addObject(engine::String::create("row"));
    source->spreader = "S9";
    // Only the records hold the shared objects from here on.
    engine::AutoreleasePool::getInstance()->clear();
    // Plain pointers add no reference, so they do not disturb the counts.
    engine::Dictionary* drop = source->tbDrop.get();
    engine::Array* system = source->config.system.get();
    ASSERT_EQ(drop->retainCount(), 1u);

    // Copy construction and assignment are tried separately, since each has to take its own
    // reference: one for the source plus two gives 3.
    Player copy(*source);
    Player assigned;
    assigned = *source;
    EXPECT_EQ(drop->retainCount(), 3u);
    EXPECT_EQ(system->retainCount(), 3u);
    EXPECT_EQ(copy.retainCount(), 1u);  // the reference count is the object's own

    // Destroying the source gives back its reference, 3 to 2; a copy that had not taken its own
    // would now point at a dead object.
    source.reset();
    for (const Player* p : {&copy, &assigned}) {
        EXPECT_EQ(p->id, 1024);
        EXPECT_EQ(p->nickname, "夜店老板");
        EXPECT_EQ(p->attires, ",n1,");
        EXPECT_EQ(p->res.coins, 5000);
        EXPECT_EQ(p->res.hotMax, 150);
        EXPECT_EQ(p->config.level, 7);
        EXPECT_EQ(p->config.cp, 60);
        EXPECT_TRUE(p->tbDropPending);
        EXPECT_EQ(p->spreader, "S9");
        EXPECT_EQ(p->events, "[]");
        // Shared, not duplicated, and still alive after the source went.
        EXPECT_EQ(p->tbDrop.get(), drop);
        EXPECT_EQ(p->tbDrop->valueForKey("cash")->getString(), "30");
        EXPECT_EQ(p->config.system.get(), system);
        EXPECT_EQ(p->config.system->count(), 1u);
    }
    EXPECT_EQ(drop->retainCount(), 2u);

    // Releasing the old value before taking the new one could destroy the dictionary here if this
    // record were its last holder.
    assigned = assigned;  // self-assignment keeps everything
    EXPECT_EQ(assigned.tbDrop.get(), drop);
    // Assigning a fresh player must release what the target held, which leaves copy as the only
    // holder and the count at 1.
    assigned = Player();
    EXPECT_EQ(assigned.tbDrop.get(), nullptr);
    EXPECT_EQ(drop->retainCount(), 1u);
}
