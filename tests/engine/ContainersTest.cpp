// Dictionary order, arrays, text conversions, the autorelease pool and adopted references.
#include <gtest/gtest.h>

#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

using namespace engine;

namespace {

// Checks the reference-counted containers and the ownership rules beneath them. Objects from
// create() belong to the autorelease pool until a container or a test retains them, and no fixture
// drains that pool, so tests that fill it clear it themselves. Key order is read by iterating the
// dictionary, while object lifetime is read from a count of living probes.
std::vector<std::string> keysOf(const Dictionary* d) {
    std::vector<std::string> keys;
    for (const auto& e : *d) keys.push_back(e.getStrKey());
    return keys;
}

// The count is shared by all tests in the process and compared with absolute numbers, so a test
// that makes probes must bring it back to 0.
struct Probe : Ref {
    static inline int alive = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
};

}  // namespace

TEST(Dictionary, KeepsStoringOrderAndReplacedKeyMovesToEnd) {
    auto* d = Dictionary::create();
    for (const char* k : {"c", "a", "b"}) d->setObject(String::create(k), k);
    EXPECT_EQ(keysOf(d), (std::vector<std::string>{"c", "a", "b"}));
    d->setObject(String::create("again"), "c");
    EXPECT_EQ(keysOf(d), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(d->valueForKey("c")->getString(), "again");
    EXPECT_EQ(d->count(), 3u);
    AutoreleasePool::getInstance()->clear();
}

TEST(Dictionary, OrderSurvivesIndexingAndCompaction) {
    auto* d = Dictionary::create();
    d->retain();
    for (int i = 0; i < 100; ++i) d->setObject(Integer::create(i), "k" + std::to_string(i));
    // Replacing moves a key to the end, so the order is now k1, k3 ... k99, then k0, k2 ... k98.
    for (int i = 0; i < 100; i += 2) d->setObject(Integer::create(-i), "k" + std::to_string(i));
    // Drops the 30 odd keys k1 to k59 and leaves 70: k61 to k99 at positions 0 to 19, then the 50
    // even keys from position 20.
    for (int i = 1; i < 60; i += 2) d->removeObjectForKey("k" + std::to_string(i));
    std::vector<std::string> keys = keysOf(d);
    ASSERT_EQ(keys.size(), 70u);
    EXPECT_EQ(keys.front(), "k61");  // odd survivors first, in their original order
    EXPECT_EQ(keys[19], "k99");
    EXPECT_EQ(keys[20], "k0");  // then the replaced even keys in replacement order
    EXPECT_EQ(static_cast<Integer*>(d->objectForKey("k98"))->getValue(), -98);
    EXPECT_EQ(d->objectForKey("k1"), nullptr);
    // Balances the retain() above, leaving the pool's reference as the last one for clear() to
    // drop.
    d->release();
    AutoreleasePool::getInstance()->clear();
}

TEST(Dictionary, MissingKeyReadsAsEmptyTextAndIntKeysStayApart) {
    auto* d = Dictionary::create();
    // The explicit type selects the integer-key overload. This first entry also fixes the kind of
    // key the dictionary accepts.
    d->setObject(String::create("x"), std::intptr_t{7});
    d->setObject(String::create("ignored"), "text");  // other key kind than the first entry
    EXPECT_EQ(d->count(), 1u);
    EXPECT_EQ(d->valueForKey(std::intptr_t{7})->getString(), "x");
    // valueForKey() gives an empty string object for a missing key, so its result can be used
    // directly, whereas objectForKey() gives null.
    EXPECT_TRUE(d->valueForKey("nothing")->empty());
    EXPECT_EQ(d->valueForKey("nothing")->intValue(), 0);
    AutoreleasePool::getInstance()->clear();
}

TEST(Dictionary, ReplacingWithTheSameObjectKeepsItAlive) {
    auto* d = Dictionary::create();
    auto* p = new Probe();
    d->setObject(p, "p");
    // Gives up the creator's reference, so the dictionary is now the probe's only owner.
    p->release();
    // The new value must be retained before the old one is released. The other order would take
    // the count from 1 to 0 and delete the probe while it is being stored.
    d->setObject(p, "p");
    EXPECT_EQ(Probe::alive, 1);
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(String, Conversions) {
    // Number parsing skips leading spaces and stops at the first character that does not fit, and
    // an integer too large is held at the int maximum. Truth does not follow the number: "abc"
    // reads as 0 yet is true.
    struct Case {
        const char* text;
        int i;
        double d;
        bool b;
    } cases[] = {
        {"", 0, 0, false},      {"0", 0, 0, false},
        {"false", 0, 0, false}, {"42abc", 42, 42, true},
        {"  -7", -7, -7, true}, {"1.50", 1, 1.5, true},
        {"abc", 0, 0, true},    {"99999999999", 2147483647, 99999999999.0, true},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.intValue(), c.i) << c.text;
        EXPECT_DOUBLE_EQ(s.doubleValue(), c.d) << c.text;
        EXPECT_EQ(s.boolValue(), c.b) << c.text;
    }
}

TEST(Array, InsertRemoveAndBounds) {
    auto* a = Array::create();
    a->addObject(Integer::create(1));
    a->addObject(Integer::create(3));
    a->insertObject(Integer::create(2), 1);
    // The array holds three objects, so index 99 is past the end and the object is appended.
    a->insertObject(Integer::create(4), 99);
    ASSERT_EQ(a->count(), 4u);
    for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(static_cast<Integer*>(a->objectAtIndex(i))->getValue(), int(i) + 1);
    EXPECT_EQ(a->objectAtIndex(4), nullptr);
    a->removeObjectAtIndex(10);
    a->removeObjectAtIndex(0);
    EXPECT_EQ(static_cast<Integer*>(a->objectAtIndex(0))->getValue(), 2);
    AutoreleasePool::getInstance()->clear();
}

TEST(AutoreleasePool, FreesUnretainedAndKeepsRetained) {
    auto* kept = new Probe();
    kept->autorelease();
    // The pool owns the creation reference and this adds a second, so clear() takes the count from
    // 2 to 1 and the probe lives on.
    kept->retain();
    (new Probe())->autorelease();
    EXPECT_EQ(Probe::alive, 2);
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Probe::alive, 1);
    kept->release();
    EXPECT_EQ(Probe::alive, 0);
}

TEST(RefPtr, AdoptHoldsTheOneReferenceOfANewObject) {
    {
        // adopt() takes over the count of 1 that new gives, without retaining. Copying the handle
        // does retain, hence 2 below.
        RefPtr<Probe> held = adopt(new Probe());
        EXPECT_EQ(held->retainCount(), 1u);
        RefPtr<Probe> copy = held;
        EXPECT_EQ(held->retainCount(), 2u);
    }
    EXPECT_EQ(Probe::alive, 0);  // freed with the last handle, nothing left behind
    // The type is spelled out because it cannot be deduced from nullptr. The result is an empty
    // handle.
    EXPECT_FALSE(adopt<Probe>(nullptr));
}
