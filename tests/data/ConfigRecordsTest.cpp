// The furniture, drink, item, outfit, staff, land, scene and text rows: every key, defaults, copies.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/ActConfig.h"
#include "data/BuildConfig.h"
#include "data/DrinkCf.h"
#include "data/DrinkConfig.h"
#include "data/DrinkRank.h"
#include "data/EmployeeConfig.h"
#include "data/FashionConfig.h"
#include "data/ItemConfig.h"
#include "data/LandConfig.h"
#include "data/Lang.h"
#include "data/SceneConfig.h"
#include "engine/core/Dictionary.h"
#include "engine/io/MessageBox.h"
#include "support/EngineTest.h"
#include "support/RecordFields.h"
#include "support/ReplyDict.h"

namespace {

class ConfigRecordsTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the clearing below already happens in a prepared engine.
        EngineTest::SetUp();
        // The log of shown boxes is read through free functions and is not a member of this
        // fixture, so it could still hold entries from an earlier test. Clearing it lets the tests
        // below demand exactly none or exactly one box.
        engine::clearShownMessageBoxes();
    }
};

// Stands for a row without keys. The result is not adopted here, unlike the records that the tests
// build from it.
const engine::Dictionary* empty() { return engine::Dictionary::create(); }

}  // namespace

TEST_F(ConfigRecordsTest, EveryRecordReadsItsKeys) {
    // The numbers differ from field to field, apart from the flags, so that two swapped keys are
    // noticed. acts mixes three kinds of entry: an object with its numbers as text, a plain
    // string, and an object with real JSON numbers. Both objects must be read alike, giving 1,2,3
    // and 4,5,0.
    auto b = engine::adopt(BuildConfig::create(replyDict({
        {"code", "b1"},
        {"width", "2"},
        {"height", "3"},
        {"skincode", "sk"},
        {"icon", "ic"},
        {"price", "7"},
        {"sellPrice", "4"},
        {"type", "chair"},
        {"degree", "5"},
        {"buytype", "1"},
        {"sit", "6"},
        {"effect", "fx"},
        {"pointNum", "8"},
        {"x1", "9"},
        {"y1", "10"},
        {"x2", "11"},
        {"y2", "12"},
        {"unlock", "13"},
        {"rectWidth", "14"},
        {"rectHeight", "15"},
        {"rectOrgin", "16"},
        {"sale", "1"},
        {"acts", R"([{"x":"1","y":"2","d":"3"},"junk",{"x":4,"y":5,"d":0}])"},
        {"vip", "17"},
        {"luxury", "18"},
        {"onwall", "1"},
    })));
    auto d = engine::adopt(DrinkCf::create(replyDict({
        {"code", "d1"},
        {"icon", "di"},
        {"rank", "2"},
        {"level", "3"},
        {"unlock", "4"},
        {"buyPrice", "5"},
        {"sellPrice", "6"},
        {"sellTime", "7"},
        {"specNum", "8"},
        {"type", "1"},
        {"spec", "item9"},
    })));
    auto r = engine::adopt(DrinkRank::create(
        replyDict({{"rank", "2"}, {"cups", "30"}, {"level", "3"}, {"coins", "400"}, {"cd", "60"}, {"cash", "5"}})));
    // coins is written with an exponent to show that it is read as a decimal first and cut to a
    // whole number afterwards: "1.5e4" gives 15000. The row names no items, and the record still
    // has an empty list for them.
    auto c = engine::adopt(DrinkConfig::create(replyDict({{"rank", "2"}, {"level", "3"}, {"coins", "1.5e4"}})));
    // The json value is itself a JSON object, but the record keeps it as text, so it must come
    // back character for character.
    auto i = engine::adopt(ItemConfig::create(replyDict({
        {"code", "item11"},
        {"skin", "s"},
        {"icon", "i"},
        {"buytype", "1"},
        {"price", "2"},
        {"sellprice", "3"},
        {"type", "4"},
        {"sale", "1"},
        {"used", "5"},
        {"card", "6"},
        {"vip", "7"},
        {"hot", "1"},
        {"discount", "8"},
        {"commend", "1"},
        {"json", R"({"a":1})"},
        {"box", "1"},
    })));
    // cash and coins get different values, 9 and 3, to keep the two prices apart. owned and
    // discounted are not keys of the row, so both are expected to start as false.
    auto f = engine::adopt(FashionConfig::create(replyDict({
        {"code", "n01"},
        {"icon", "fi"},
        {"charm", "2"},
        {"sex", "1"},
        {"cash", "9"},
        {"coins", "3"},
        {"card", "4"},
        {"sale", "1"},
        {"vip", "5"},
    })));
    auto e = engine::adopt(EmployeeConfig::create(replyDict({{"level", "3"}, {"degree", "40"}})));
    // The coins text has a fraction that must be dropped, not rounded: 2500.9 gives 2500, where
    // rounding would give 2501.
    auto l = engine::adopt(
        LandConfig::create(replyDict({{"col", "20"}, {"row", "22"}, {"coins", "2500.9"}, {"flow", "3"}})));
    // Negative values have their own rule to show. Cutting goes toward zero, so coins "-4.7"
    // becomes -4 and not -5, and x keeps its sign.
    auto s = engine::adopt(SceneConfig::create(replyDict({
        {"level", "2"},
        {"col", "30"},
        {"row", "32"},
        {"unlock", "10"},
        {"degree", "300"},
        {"coins", "-4.7"},
        {"x", "-12"},
        {"y", "8"},
        {"add", "5"},
        {"name", "二楼"},
    })));
    auto g = engine::adopt(Lang::create(replyDict({{"code", "item11"}, {"name", "体力药水"}, {"desc", "恢复体力"}})));

    // This has to be an ASSERT and not an EXPECT: the next two lines index into the list, and with
    // fewer entries the test must stop before it reaches them.
    ASSERT_EQ(b->acts->count(), 2u);  // the entry that is no object is skipped
    // The list hands out base pointers and the cast is unchecked, so it relies on acts holding
    // ActConfig objects only. Index 1 is the third entry of the JSON, because skipped entries
    // leave no gap.
    const auto* act0 = static_cast<ActConfig*>(b->acts->objectAtIndex(0));
    const auto* act1 = static_cast<ActConfig*>(b->acts->objectAtIndex(1));
    // An entry of the wrong kind inside well-formed JSON is passed over silently. A box belongs
    // only to text that cannot be parsed at all, which has its own test further down.
    EXPECT_TRUE(engine::shownMessageBoxes().empty());

    // One entry for each field, so a failure names the exact member. Fields that the row does not
    // supply are listed too, with their starting values, such as discounted, owned and the drink's
    // items.
    const Field fields[] = {
        {"Build.code", show(b->code), "b1"},
        {"Build.width", show(b->width), "2"},
        {"Build.height", show(b->height), "3"},
        {"Build.skincode", show(b->skincode), "sk"},
        {"Build.icon", show(b->icon), "ic"},
        {"Build.price", show(b->price), "7"},
        {"Build.sellPrice", show(b->sellPrice), "4"},
        {"Build.type", show(b->type), "chair"},
        {"Build.degree", show(b->degree), "5"},
        {"Build.buytype", show(b->buytype), "1"},
        {"Build.sit", show(b->sit), "6"},
        {"Build.effect", show(b->effect), "fx"},
        {"Build.pointNum", show(b->pointNum), "8"},
        {"Build.x1", show(b->x1), "9"},
        {"Build.y1", show(b->y1), "10"},
        {"Build.x2", show(b->x2), "11"},
        {"Build.y2", show(b->y2), "12"},
        {"Build.unlock", show(b->unlock), "13"},
        {"Build.rectWidth", show(b->rectWidth), "14"},
        {"Build.rectHeight", show(b->rectHeight), "15"},
        {"Build.rectOrgin", show(b->rectOrgin), "16"},
        {"Build.sale", show(b->sale), "1"},
        {"Build.acts[0]", show(act0->x) + "," + show(act0->y) + "," + show(act0->d), "1,2,3"},
        {"Build.acts[1]", show(act1->x) + "," + show(act1->y) + "," + show(act1->d), "4,5,0"},
        {"Build.vip", show(b->vip), "17"},
        {"Build.luxury", show(b->luxury), "18"},
        {"Build.discounted", show(b->discounted), "false"},
        {"Build.onwall", show(b->onwall), "1"},
        {"DrinkCf.code", show(d->code), "d1"},
        {"DrinkCf.icon", show(d->icon), "di"},
        {"DrinkCf.rank", show(d->rank), "2"},
        {"DrinkCf.level", show(d->level), "3"},
        {"DrinkCf.unlock", show(d->unlock), "4"},
        {"DrinkCf.buyPrice", show(d->buyPrice), "5"},
        {"DrinkCf.sellPrice", show(d->sellPrice), "6"},
        {"DrinkCf.sellTime", show(d->sellTime), "7"},
        {"DrinkCf.specNum", show(d->specNum), "8"},
        {"DrinkCf.type", show(d->type), "1"},
        {"DrinkCf.spec", show(d->spec), "item9"},
        {"DrinkRank.rank", show(r->rank), "2"},
        {"DrinkRank.cups", show(r->cups), "30"},
        {"DrinkRank.level", show(r->level), "3"},
        {"DrinkRank.coins", show(r->coins), "400"},
        {"DrinkRank.cd", show(r->cd), "60"},
        {"DrinkRank.cash", show(r->cash), "5"},
        {"DrinkConfig.rank", show(c->rank), "2"},
        {"DrinkConfig.level", show(c->level), "3"},
        {"DrinkConfig.coins", show(c->coins), "15000"},
        {"DrinkConfig.items", show(c->items->count()), "0"},
        {"Item.code", show(i->code), "item11"},
        {"Item.skin", show(i->skin), "s"},
        {"Item.icon", show(i->icon), "i"},
        {"Item.buytype", show(i->buytype), "1"},
        {"Item.price", show(i->price), "2"},
        {"Item.sellprice", show(i->sellprice), "3"},
        {"Item.type", show(i->type), "4"},
        {"Item.sale", show(i->sale), "1"},
        {"Item.used", show(i->used), "5"},
        {"Item.card", show(i->card), "6"},
        {"Item.vip", show(i->vip), "7"},
        {"Item.hot", show(i->hot), "1"},
        {"Item.discount", show(i->discount), "8"},
        {"Item.commend", show(i->commend), "1"},
        {"Item.json", show(i->json), R"({"a":1})"},
        {"Item.box", show(i->box), "1"},
        {"Fashion.code", show(f->code), "n01"},
        {"Fashion.icon", show(f->icon), "fi"},
        {"Fashion.charm", show(f->charm), "2"},
        {"Fashion.sex", show(f->sex), "1"},
        {"Fashion.cash", show(f->cash), "9"},
        {"Fashion.coins", show(f->coins), "3"},
        {"Fashion.card", show(f->card), "4"},
        {"Fashion.owned", show(f->owned), "false"},
        {"Fashion.sale", show(f->sale), "1"},
        {"Fashion.vip", show(f->vip), "5"},
        {"Fashion.discounted", show(f->discounted), "false"},
        {"Employee.level", show(e->level), "3"},
        {"Employee.degree", show(e->degree), "40"},
        {"Land.col", show(l->col), "20"},
        {"Land.row", show(l->row), "22"},
        {"Land.coins", show(l->coins), "2500"},
        {"Land.flow", show(l->flow), "3"},
        {"Scene.level", show(s->level), "2"},
        {"Scene.col", show(s->col), "30"},
        {"Scene.row", show(s->row), "32"},
        {"Scene.unlock", show(s->unlock), "10"},
        {"Scene.degree", show(s->degree), "300"},
        {"Scene.coins", show(s->coins), "-4"},
        {"Scene.x", show(s->x), "-12"},
        {"Scene.y", show(s->y), "8"},
        {"Scene.add", show(s->add), "5"},
        {"Scene.name", show(s->name), "二楼"},
        {"Lang.code", show(g->code), "item11"},
        {"Lang.name", show(g->name), "体力药水"},
        {"Lang.desc", show(g->desc), "恢复体力"},
    };
    expectFields(fields);
}

TEST_F(ConfigRecordsTest, MissingKeysGiveZeroEmptyTextAndEmptyLists) {
    auto b = engine::adopt(BuildConfig::create(empty()));
    auto d = engine::adopt(DrinkCf::create(empty()));
    auto r = engine::adopt(DrinkRank::create(empty()));
    auto c = engine::adopt(DrinkConfig::create(empty()));
    auto i = engine::adopt(ItemConfig::create(empty()));
    auto f = engine::adopt(FashionConfig::create(empty()));
    auto e = engine::adopt(EmployeeConfig::create(empty()));
    auto l = engine::adopt(LandConfig::create(empty()));
    auto s = engine::adopt(SceneConfig::create(empty()));
    auto g = engine::adopt(Lang::create(empty()));
    // The number fields are joined into one text and compared with joinedZeros(20) below. A field
    // added to this list needs that count raised with it, or the comparison fails although the
    // record is right.
    const std::string zeros =
        joined({b->width,      b->height,    b->price, b->sellPrice, b->degree, b->buytype, b->sit,
                b->pointNum,   b->x1,        b->y1,    b->x2,        b->y2,     b->unlock,  b->rectWidth,
                b->rectHeight, b->rectOrgin, b->sale,  b->vip,       b->luxury, b->onwall});
    const Field fields[] = {
        {"Build numbers", zeros, joinedZeros(20)},
        {"Build texts", b->code + b->skincode + b->icon + b->type + b->effect, ""},
        {"Build.acts", show(b->acts->count()), "0"},
        {"Build.discounted", show(b->discounted), "false"},
        {"DrinkCf numbers",
         joined({d->rank, d->level, d->unlock, d->buyPrice, d->sellPrice, d->sellTime, d->specNum, d->type}),
         "0,0,0,0,0,0,0,0"},
        {"DrinkCf texts", d->code + d->icon + d->spec, ""},
        {"DrinkRank numbers", joined({r->rank, r->cups, r->level, r->coins, r->cd, r->cash}), "0,0,0,0,0,0"},
        {"DrinkConfig numbers", joined({c->rank, c->level, c->coins}), "0,0,0"},
        {"DrinkConfig.items", show(c->items->count()), "0"},
        {"Item numbers",
         joined({i->buytype, i->price, i->sellprice, i->type, i->sale, i->used, i->card, i->vip, i->hot, i->discount,
                 i->commend, i->box}),
         joinedZeros(12)},
        {"Item texts", i->code + i->skin + i->icon + i->json, ""},
        {"Fashion numbers", joined({f->charm, f->sex, f->cash, f->coins, f->card, f->sale, f->vip}), "0,0,0,0,0,0,0"},
        {"Fashion texts", f->code + f->icon, ""},
        {"Fashion flags", show(f->owned) + show(f->discounted), "falsefalse"},
        {"Employee numbers", joined({e->level, e->degree}), "0,0"},
        {"Land numbers", joined({l->col, l->row, l->coins, l->flow}), "0,0,0,0"},
        {"Scene numbers", joined({s->level, s->col, s->row, s->unlock, s->degree, s->coins, s->x, s->y, s->add}),
         "0,0,0,0,0,0,0,0,0"},
        {"Scene.name", s->name, ""},
        {"Lang texts", g->code + g->name + g->desc, ""},
    };
    expectFields(fields);
    EXPECT_TRUE(engine::shownMessageBoxes().empty()) << "a missing list is no parse failure";
}

// Pins down the two ways in which a number is read from text. col is read as a whole number and
// stops at the first character that does not fit, while coins is read as a decimal and then cut.
// The same text can therefore give two results: "1.5e4" is 1 for col and 15000 for coins.
TEST_F(ConfigRecordsTest, NumbersReadAsThePartsConvertThem) {
    struct Case {
        const char* text;
        int asInt;
        int asDecimal;
    };
    // The extreme cases guard the step from decimal to int, which C++ leaves undefined for values
    // out of range and for NaN. So 9e99 must stop at the largest int, -9e99 at the smallest, and
    // "nan" must give 0. The smallest int is written as a subtraction because 2147483648 alone is
    // too big for an int literal. The leading blank in " -3.99" is skipped and the sign kept.
    const Case cases[] = {
        {"12abc", 12, 12}, {"1.9", 1, 1}, {"1.5e4", 1, 15000},     {" -3.99", -3, -3},
        {"abc", 0, 0},     {"", 0, 0},    {"9e99", 9, 2147483647}, {"-9e99", -9, -2147483647 - 1},
        {"nan", 0, 0},
    };
    for (const Case& k : cases) {
        // LandConfig serves here because it has one field of each kind. Both get the same text, so
        // a difference in the results comes from the conversion alone.
        auto land = engine::adopt(LandConfig::create(replyDict({{"col", k.text}, {"coins", k.text}})));
        EXPECT_EQ(land->col, k.asInt) << k.text;
        EXPECT_EQ(land->coins, k.asDecimal) << k.text;
    }
}

TEST_F(ConfigRecordsTest, CopiesShareListsAndCarryTheDiscountFlag) {
    auto source =
        engine::adopt(BuildConfig::create(replyDict({{"code", "b1"}, {"price", "7"}, {"acts", R"([{"x":"1"}])"}})));
    // The flag is not read from the row and starts as false, so it has to be set by hand. Only a
    // true value can prove that a copy carries it over.
    source->discounted = true;
    // The copy is a local object and not a heap object under a holder, so it is not passed to
    // engine::adopt.
    BuildConfig copy(*source);
    EXPECT_EQ(copy.code, "b1");
    // Comparing addresses shows that the list is shared and not cloned. An entry added through one
    // record would therefore be seen through the other.
    EXPECT_EQ(copy.acts.get(), source->acts.get());
    EXPECT_TRUE(copy.discounted);
    EXPECT_EQ(copy.retainCount(), 1u) << "a copy starts its own count";
    BuildConfig assigned;
    // Assignment to an existing record is a separate path from copy construction and has to share
    // the list in the same way. The source's own count stays at 1, because only its list gains
    // another user and not the record itself.
    assigned = *source;
    EXPECT_EQ(assigned.acts.get(), source->acts.get());
    EXPECT_EQ(source->retainCount(), 1u);

    // A record made from an empty row holds an empty list and no null pointer, and its copy must
    // do the same. The ASSERT comes before count(), which would otherwise be called through a null
    // pointer.
    auto bare = engine::adopt(BuildConfig::create(empty()));
    BuildConfig bareCopy(*bare);
    ASSERT_TRUE(bareCopy.acts);
    EXPECT_EQ(bareCopy.acts->count(), 0u);

    auto item = engine::adopt(ItemConfig::create(
        replyDict({{"code", "item3"}, {"price", "5"}, {"json", R"([1,"x"])"}, {"box", "1"}, {"discount", "2"}})));
    // Default construction followed by assignment is what happens to a record held by value inside
    // another object, so the fields must arrive complete this way too.
    ItemConfig embedded;
    embedded = *item;
    EXPECT_EQ(embedded.code + "|" + embedded.json, "item3|[1,\"x\"]");
    EXPECT_EQ(joined({embedded.price, embedded.box, embedded.discount}), "5,1,2");

    auto level = engine::adopt(DrinkConfig::create(replyDict({{"coins", "10"}})));
    DrinkConfig levelCopy;
    levelCopy = *level;
    // The assigned record must refer to the source's own items list. Comparing counts would not
    // show this, since both lists are empty here.
    EXPECT_EQ(levelCopy.items.get(), level->items.get());
    EXPECT_EQ(levelCopy.coins, 10);
}

// The discount is worked out at the time of the call and never stored. With the flag set, 7 gives
// 3 and -5 gives -2, as integer division drops the fraction; without it the full value returns.
TEST_F(ConfigRecordsTest, DiscountedPriceIsDerivedAndTheStoredPriceStays) {
    auto b = engine::adopt(BuildConfig::create(replyDict({{"price", "7"}})));
    auto f = engine::adopt(FashionConfig::create(replyDict({{"cash", "-5"}})));
    // Going round three times would expose a reader that writes its half back. The first
    // discounted read would leave 3 in price, and the full price after it would then fail to read
    // 7.
    for (int round = 0; round < 3; ++round) {
        b->discounted = f->discounted = true;
        EXPECT_EQ(b->currentPrice(), 3);
        EXPECT_EQ(f->currentCash(), -2) << "halving rounds toward zero";
        b->discounted = f->discounted = false;
        EXPECT_EQ(b->currentPrice(), 7);
        EXPECT_EQ(f->currentCash(), -5);
    }
    EXPECT_EQ(b->price, 7);
    EXPECT_EQ(f->cash, -5);
}

TEST_F(ConfigRecordsTest, AnUnparsableListGivesAnEmptyListAndTheBridgeReport) {
    // The JSON text breaks off before its closing brackets, so the whole list is lost, even the
    // entry that had begun. vip is there to show that a bad list does not end the reading of the
    // row.
    auto b = engine::adopt(BuildConfig::create(replyDict({{"code", "b1"}, {"acts", "[{\"x\":1"}, {"vip", "2"}})));
    EXPECT_EQ(b->acts->count(), 0u);
    EXPECT_EQ(b->vip, 2) << "the row's other fields are read";
    // Exactly one box is expected for the one bad list. The ASSERT also protects the access to the
    // first box on the next line, which would be out of range if none had been shown.
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "Assert error");
}
