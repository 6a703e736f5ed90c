// JSON bridge: leaf texts, member order, duplicate keys, nesting, the written form, round trips and unparsable text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Array.h"
#include "engine/core/Boxed.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "net/JsonDictCodec.h"
#include "support/LogCapture.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

class JsonDictCodecTest : public testing::Test {
protected:
    void SetUp() override { engine::clearShownMessageBoxes(); }
    void TearDown() override {
        engine::clearShownMessageBoxes();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static Dictionary* read(std::string_view text) { return JsonDictCodec::deserializeAsStr(String::create(text)); }
    static Array* readArray(std::string_view text) {
        return JsonDictCodec::deserializeAsStrForArray(String::create(text));
    }
};

std::vector<std::string> keysOf(const Dictionary* d) {
    std::vector<std::string> keys;
    for (const auto& e : *d) keys.push_back(e.getStrKey());
    return keys;
}

const String* text(const Array* a, unsigned int i) { return dynamic_cast<const String*>(a->objectAtIndex(i)); }

}  // namespace

TEST_F(JsonDictCodecTest, EveryLeafIsTheTextAsWritten) {
    Dictionary* d = read(R"({"a": 1, "b": true, "c": null, "d": "x", "e": 1.50, "f": -0.5E+10, "g": false,
                            "h": 123456789012345678901234567890, "i": 0, "j": -0.0, "k": "1.50"})");
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {{"a", "1"},    {"b", "true"},     {"c", ""},      {"d", "x"},
                          {"e", "1.50"}, {"f", "-0.5E+10"}, {"g", "false"}, {"h", "123456789012345678901234567890"},
                          {"i", "0"},    {"j", "-0.0"},     {"k", "1.50"}};
    EXPECT_EQ(d->count(), std::size(cases));
    for (const Case& c : cases) {
        const auto* value = dynamic_cast<const String*>(d->objectForKey(c.key));
        ASSERT_NE(value, nullptr) << c.key;
        EXPECT_EQ(value->getString(), c.text) << c.key;
    }
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

TEST_F(JsonDictCodecTest, MembersKeepDocumentOrderAndAnEmptyNameHidesNothing) {
    EXPECT_EQ(keysOf(read(R"({"z": "1", "a": "2", "m": "3"})")), (std::vector<std::string>{"z", "a", "m"}));
    // A member with an empty name is kept under the empty key, and the members after it too: a server
    // cannot hide "ret" or a resource change behind one.
    Dictionary* all = read(R"({"a": 1, "": 2, "b": 3, "ret": "106"})");
    EXPECT_EQ(keysOf(all), (std::vector<std::string>{"a", "", "b", "ret"}));
    EXPECT_EQ(all->valueForKey("")->getString(), "2");
    EXPECT_EQ(all->valueForKey("ret")->getString(), "106");
    // A later member with the same name replaces the earlier one (and, as in every dictionary, moves last).
    Dictionary* twice = read(R"({"a": "1", "b": "2", "a": "3"})");
    EXPECT_EQ(keysOf(twice), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(twice->valueForKey("a")->getString(), "3");
    // What follows an empty name must be JSON like the rest.
    EXPECT_EQ(read(R"({"a": 1, "": 2, "b": [1, })")->count(), 0u);
    EXPECT_EQ(engine::shownMessageBoxes().size(), 1u);
}

TEST_F(JsonDictCodecTest, ReadsNestedArraysAndDictionaries) {
    Dictionary* d =
        read(R"({"ret": 0, "r": {"coins": "-20", "items": [{"code": "item11", "num": 2}, {"code": "item12"}]},
                           "grid": [[1, 2], [], ["x", null]], "empty": {}})");
    EXPECT_EQ(d->valueForKey("ret")->intValue(), 0);
    auto* r = dynamic_cast<Dictionary*>(d->objectForKey("r"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->valueForKey("coins")->intValue(), -20);
    auto* items = dynamic_cast<Array*>(r->objectForKey("items"));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->count(), 2u);
    auto* first = dynamic_cast<Dictionary*>(items->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->valueForKey("code")->getString(), "item11");
    EXPECT_EQ(first->valueForKey("num")->getString(), "2");
    auto* grid = dynamic_cast<Array*>(d->objectForKey("grid"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->count(), 3u);
    EXPECT_EQ(text(static_cast<Array*>(grid->objectAtIndex(0)), 1)->getString(), "2");
    EXPECT_EQ(static_cast<Array*>(grid->objectAtIndex(1))->count(), 0u);
    EXPECT_EQ(text(static_cast<Array*>(grid->objectAtIndex(2)), 1)->getString(), "");
    auto* empty = dynamic_cast<Dictionary*>(d->objectForKey("empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count(), 0u);
}

TEST_F(JsonDictCodecTest, TopLevelKindsGivenToTheOtherReader) {
    // Array elements have no names: an empty dictionary, and no box, since the text is JSON.
    EXPECT_EQ(read(R"([1, 2, {"a": 1}])")->count(), 0u);
    // The array reader given an object takes the members' values in order.
    Array* values = readArray(R"({"x": "1", "y": [2], "": "3"})");
    ASSERT_EQ(values->count(), 3u);
    EXPECT_EQ(text(values, 0)->getString(), "1");
    EXPECT_NE(dynamic_cast<Array*>(values->objectAtIndex(1)), nullptr);
    EXPECT_EQ(text(values, 2)->getString(), "3");
    Array* list = readArray(R"(["item11", "item12", 3])");
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(text(list, 2)->getString(), "3");
    // A leading byte order mark is skipped.
    EXPECT_EQ(read("\xEF\xBB\xBF{\"a\": 1}")->valueForKey("a")->getString(), "1");
    // A lone scalar is JSON with nothing to hold.
    EXPECT_EQ(read("5")->count(), 0u);
    EXPECT_EQ(readArray(" \"text\" ")->count(), 0u);
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

TEST_F(JsonDictCodecTest, UnparsableTextShowsTheBoxAndGivesAnEmptyContainer) {
    const std::string_view cases[] = {
        "",
        "   ",
        "not json",
        "{",
        R"({"ret": 1)",
        R"({"ret": 1, "name": "unterminated)",
        R"({"ret": 1} x)",
        R"({"ret": 1}})",
        R"({"ret": 1} {"ret": 2})",
        R"({"ret": 01})",
        R"({"ret": 1.})",
        R"({"ret": .5})",
        R"({"ret": 1e})",
        R"({"ret": 1x2})",
        R"({"ret": tru})",
        R"({"ret": truex})",
        R"({"ret": nul})",
        R"({"ret": "\x"})",
        R"({"ret": "\ud800"})",
        "{\"ret\": \"\xff\"}",
        R"({ret: 1})",
        R"({"ret": 1,})",
        R"({"ret": [1,]})",
        R"({"ret" 1})",
        R"("5" 6)",
        std::string_view("{\"ret\": 1}\0garbage", 18),
    };
    for (std::string_view c : cases) {
        engine::clearShownMessageBoxes();
        Dictionary* d = read(c);
        ASSERT_NE(d, nullptr) << c;
        EXPECT_EQ(d->count(), 0u) << c;
        EXPECT_EQ(d->valueForKey("ret")->intValue(), 0) << c;
        ASSERT_EQ(engine::shownMessageBoxes().size(), 1u) << c;
        const auto& box = engine::shownMessageBoxes().front();
        EXPECT_EQ(box.title, "Assert error");
        EXPECT_NE(box.text.find("JsonDictCodec.cpp function:deserializeAsStr line:"), std::string::npos) << box.text;
    }

    engine::clearShownMessageBoxes();
    EXPECT_EQ(JsonDictCodec::deserializeAsConstChar("{\"a\":")->count(), 0u);
    EXPECT_EQ(JsonDictCodec::deserializeAsConstChar(nullptr)->count(), 0u);
    EXPECT_EQ(readArray("[1, [2, 3]")->count(), 0u);
    ASSERT_EQ(engine::shownMessageBoxes().size(), 3u);
    EXPECT_NE(engine::shownMessageBoxes()[0].text.find("function:deserializeAsConstChar line:"), std::string::npos);
    EXPECT_NE(engine::shownMessageBoxes()[2].text.find("function:deserializeAsStrForArray line:"), std::string::npos);
}

TEST_F(JsonDictCodecTest, NestingDepthIsBounded) {
    auto nested = [](int depth) { return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; };
    Dictionary* ok = read(nested(200));
    EXPECT_EQ(ok->count(), 1u);
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
    testsupport::LogCapture log;
    EXPECT_EQ(read(nested(100000))->count(), 0u);
    EXPECT_EQ(engine::shownMessageBoxes().size(), 1u);
}

// A read is bounded in values as in depth: a text past either limit is refused whole, with no
// container of its first part, and a text just within them is read.
TEST_F(JsonDictCodecTest, ValueCountIsBounded) {
    const JsonDictCodec::Limits limits{8, 10};
    auto list = [](int n) {
        std::string text = R"({"p":[)";
        for (int i = 0; i < n; ++i) text += (i ? ",0" : "0");
        return text + "]}";
    };
    Dictionary* fits = JsonDictCodec::deserializeObject(list(9), limits);  // the list and its 9 values
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(static_cast<Array*>(fits->objectForKey("p"))->count(), 9u);
    testsupport::LogCapture log;
    EXPECT_EQ(JsonDictCodec::deserializeObject(list(10), limits), nullptr);
    EXPECT_TRUE(log.contains("too many values"));
    EXPECT_EQ(JsonDictCodec::deserializeObject(R"({"a":[[[[[[[[[]]]]]]]]]})", limits), nullptr) << "too deep";
    EXPECT_NE(JsonDictCodec::deserializeObject(R"({"a":[[[[[[]]]]]]})", limits), nullptr);

    // The general readers keep their own, larger bound.
    EXPECT_EQ(read(list(static_cast<int>(JsonDictCodec::kMaxValues)))->count(), 0u);
    EXPECT_EQ(engine::shownMessageBoxes().size(), 1u);
}

TEST_F(JsonDictCodecTest, WritesStringsAsJsonStringsInKeyOrderWithTheWritersLayout) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("5"), "num");
    Array* list = Array::create();
    list->addObject(String::create("x"));
    Dictionary* inner = Dictionary::create();
    inner->setObject(String::create("d"), "c");
    list->addObject(inner);
    list->addObject(engine::Integer::create(3));  // not a string, array or dictionary: left out
    d->setObject(list, "list");
    d->setObject(engine::Bool::create(true), "flag");
    d->setObject(String::create("钞票"), "a");
    EXPECT_EQ(JsonDictCodec::serializeDictionary(d),
              "{\n"
              "    \"num\": \"5\",\n"
              "    \"list\": [\n"
              "        \"x\",\n"
              "        {\n"
              "            \"c\": \"d\"\n"
              "        }\n"
              "    ],\n"
              "    \"a\": \"钞票\"\n"
              "}");
    EXPECT_EQ(JsonDictCodec::serializeDictionary(Dictionary::create()), "{}");
    EXPECT_EQ(JsonDictCodec::serializeDictionary(Array::create()), "[]");
    EXPECT_EQ(JsonDictCodec::serializeDictionary(static_cast<Dictionary*>(nullptr)), "{}");
    Array* top = Array::create();
    top->addObject(String::create("1"));
    top->addObject(Dictionary::create());
    EXPECT_EQ(JsonDictCodec::serializeDictionary(top), "[\n    \"1\",\n    {}\n]");

    Dictionary* intKeys = Dictionary::create();
    intKeys->setObject(String::create("b"), std::intptr_t{7});
    intKeys->setObject(String::create("a"), std::intptr_t{-1});
    EXPECT_EQ(JsonDictCodec::serializeDictionary(intKeys), "{\n    \"7\": \"b\",\n    \"-1\": \"a\"\n}");
}

TEST_F(JsonDictCodecTest, RoundTripsAreByteExact) {
    const std::string texts[] = {
        "推荐服务器",
        "Tamsel币 and 星光值",
        "quote \" backslash \\ slash / tab \t newline \n",
        std::string("control \x01\x1f end"),
        "emoji \xF0\x9F\x8E\x89",
        "",
        "1.50",
    };
    Dictionary* d = Dictionary::create();
    Dictionary* inner = Dictionary::create();
    Array* list = Array::create();
    int i = 0;
    for (const std::string& t : texts) {
        d->setObject(String::create(t), "k" + std::to_string(i++));
        list->addObject(String::create(t));
    }
    inner->setObject(list, "list");
    d->setObject(inner, "中文键");

    Dictionary* back = read(JsonDictCodec::serializeDictionary(d));
    ASSERT_EQ(back->count(), d->count());
    EXPECT_EQ(keysOf(back), keysOf(d));
    i = 0;
    for (const std::string& t : texts) EXPECT_EQ(back->valueForKey("k" + std::to_string(i++))->getString(), t);
    auto* backInner = dynamic_cast<Dictionary*>(back->objectForKey("中文键"));
    ASSERT_NE(backInner, nullptr);
    auto* backList = dynamic_cast<Array*>(backInner->objectForKey("list"));
    ASSERT_NE(backList, nullptr);
    ASSERT_EQ(backList->count(), std::size(texts));
    for (unsigned int j = 0; j < backList->count(); ++j) EXPECT_EQ(text(backList, j)->getString(), texts[j]);

    // Escaped input reads as the UTF-8 bytes.
    EXPECT_EQ(read(R"({"a": "\u4e2d\u6587 \ud83c\udf89"})")->valueForKey("a")->getString(), "中文 \xF0\x9F\x8E\x89");
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

TEST_F(JsonDictCodecTest, WriterSurvivesContainersHoldingThemselvesAndInvalidUtf8) {
    testsupport::LogCapture log;
    Dictionary* loop = Dictionary::create();
    loop->setObject(String::create("1"), "a");
    loop->setObject(loop, "self");
    Array* ring = Array::create();
    ring->addObject(ring);
    loop->setObject(ring, "ring");
    EXPECT_EQ(JsonDictCodec::serializeDictionary(loop), "{\n    \"a\": \"1\",\n    \"ring\": []\n}");
    EXPECT_GE(log.count(engine::LogLevel::Error), 2);
    loop->removeObjectForKey("self");  // break the cycle so the dictionary can be freed
    ring->removeAllObjects();

    Dictionary* bad = Dictionary::create();
    bad->setObject(String::create("ok\xff"), "a");
    std::string written = JsonDictCodec::serializeDictionary(bad);
    EXPECT_EQ(read(written)->valueForKey("a")->getString(), "ok\xEF\xBF\xBD");
}

// A document's equal keys end as a run of setObject calls leaves them: the later value wins and its key
// moves to the end, in a row-sized object (keys shared), in an indexed one and in a table-sized one
// (keys of its own).
TEST_F(JsonDictCodecTest, DuplicateKeysLaterWinsAndMovesToTheEnd) {
    const std::vector<int> sizes = {3, 11, 40, 100};
    for (int size : sizes) {
        SCOPED_TRACE(size);
        std::vector<std::pair<std::string, std::string>> members;
        for (int i = 0; i < size; ++i) members.emplace_back("k" + std::to_string(i), std::to_string(i));
        // The first key again in the middle and at the end, a middle key twice in a row.
        members.emplace_back("k0", "second");
        members.emplace_back("k" + std::to_string(size / 2), "mid");
        members.emplace_back("k" + std::to_string(size / 2), "mid2");
        members.emplace_back("k0", "third");
        std::string text = "{";
        Dictionary* expected = Dictionary::create();
        for (const auto& [k, v] : members) {
            text += (text.size() > 1 ? "," : "") + ("\"" + k + "\":\"" + v + "\"");
            expected->setObject(String::create(v), k);
        }
        text += "}";
        Dictionary* got = read(text);
        EXPECT_EQ(keysOf(got), keysOf(expected));
        ASSERT_EQ(got->count(), expected->count());
        for (const auto& e : *expected)
            EXPECT_EQ(got->valueForKey(e.getStrKey())->getString(), static_cast<String*>(e.getObject())->getString());
        // Rows of one list repeat the row before's keys: each row still settles its own equal keys.
        engine::Array* rows = JsonDictCodec::deserializeArray("[" + text + "," + text + "," + text + "]");
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->count(), 3u);
        for (engine::Ref* row : *rows) EXPECT_EQ(keysOf(static_cast<Dictionary*>(row)), keysOf(expected));
        // Code that stores under a key read from the document replaces it and moves it last.
        got->setObject(String::create("code"), "k1");
        EXPECT_EQ(keysOf(got).back(), "k1");
        EXPECT_EQ(got->count(), expected->count());
        got->removeObjectForKey("k0");
        EXPECT_EQ(got->objectForKey("k0"), nullptr);
    }
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

// Keys shared between documents stay good after the document that first had them is gone, and values
// kept from a freed document keep their text.
TEST_F(JsonDictCodecTest, KeysAndValuesOutliveTheirDocument) {
    const std::string longKey(100, 'x');  // too long to be shared
    const std::string text = R"({"code":"a1","name":"第一个名字很长很长的文字",")" + longKey + R"(":"long"})";
    Dictionary* first = JsonDictCodec::deserializeObject(text);
    ASSERT_NE(first, nullptr);
    engine::RefPtr<engine::Ref> keptName(first->objectForKey("name"));
    engine::AutoreleasePool::getInstance()->clear();  // the first document is freed but one value
    for (int round = 0; round < 3; ++round) {
        Dictionary* next = JsonDictCodec::deserializeObject(
            R"({"name":"n)" + std::to_string(round) + R"(","code":"c","filler":")" + std::string(3000, 'f') + R"("})");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(keysOf(next), (std::vector<std::string>{"name", "code", "filler"}));
        EXPECT_EQ(next->valueForKey("name")->getString(), "n" + std::to_string(round));
        engine::AutoreleasePool::getInstance()->clear();
    }
    EXPECT_EQ(static_cast<String*>(keptName.get())->getString(), "第一个名字很长很长的文字");
    Dictionary* again = JsonDictCodec::deserializeObject(text);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(keysOf(again), (std::vector<std::string>{"code", "name", longKey}));
    EXPECT_EQ(again->valueForKey(longKey)->getString(), "long");
    Dictionary* copy = again->clone();
    EXPECT_EQ(keysOf(copy), keysOf(again));
}

#if defined(__SANITIZE_ADDRESS__)
// Values of one document share a block; a released one must still trip the address checker.
TEST(JsonDictCodecDeathTest, AReleasedValueInALiveDocumentBlockIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Dictionary* doc = JsonDictCodec::deserializeObject(R"({"a":"first value, long enough","b":"second"})");
            engine::RefPtr<engine::Ref> keep(doc->objectForKey("b"));
            auto* gone = static_cast<String*>(doc->objectForKey("a"));
            engine::AutoreleasePool::getInstance()->clear();
            volatile std::size_t n = gone->getString().size();
            (void)n;
        },
        "use-after-poison|heap-use-after-free");
}
#endif

// The writer's text is the text nlohmann writes with the same layout, for every control character,
// quotes, multi-byte characters and broken UTF-8 (replaced the same way), and reads back.
TEST_F(JsonDictCodecTest, WriterEscapesAsTheReferenceWriterDoes) {
    std::string controls;
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    controls += "\x7f";
    const std::vector<std::string> texts = {
        controls,
        "\"quoted\" \\ back / slash",
        "中文 and emoji \xF0\x9F\x8E\x89 \xE2\x82\xAC",
        "overlong \xC0\x80 end",
        "cut \xE4\xB8",
        "surrogate \xED\xA0\x80 x",
        "too high \xF4\x90\x80\x80 y",
        "lone \x80 cont",
        "\xE4\xB8\x41 broken then ascii",
        "\xF0\x9F\x8E",
        "",
    };
    Dictionary* d = Dictionary::create();
    Array* list = Array::create();
    nlohmann::ordered_json reference = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        d->setObject(String::create(texts[i]), "k" + std::to_string(i));
        list->addObject(String::create(texts[i]));
        reference["k" + std::to_string(i)] = texts[i];
    }
    d->setObject(list, "list \"with\" quote");
    reference["list \"with\" quote"] = texts;
    d->setObject(Dictionary::create(), "empty");
    reference["empty"] = nlohmann::ordered_json::object();
    const std::string written = JsonDictCodec::serializeDictionary(d);
    EXPECT_EQ(written, reference.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    Dictionary* back = read(written);
    EXPECT_EQ(back->valueForKey("k0")->getString(), controls);
    EXPECT_EQ(back->valueForKey("k2")->getString(), texts[2]);
    EXPECT_EQ(keysOf(back), keysOf(d));
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

namespace {

// The text read member by member, as a caller that wants them all would: the written form of the
// members read, or "refused" when one does not parse, or "whole" when the text does not split.
std::string readByMembers(std::string_view text, const JsonDictCodec::Limits& limits) {
    JsonDictCodec::ObjectMembers members(text, limits);
    if (!members.split()) return "whole";
    engine::RefPtr<Dictionary> into = engine::adopt(new Dictionary());
    std::vector<std::string> names;
    if (Dictionary* whole = JsonDictCodec::deserializeObject(text, JsonDictCodec::Limits{}))
        for (const auto& e : *whole) names.push_back(e.getStrKey());
    for (const std::string& name : names)
        if (!members.readInto(name, into.get())) return "refused";
    if (!members.checkUnread()) return "refused";
    return JsonDictCodec::serializeDictionary(into.get());
}

std::string readWhole(std::string_view text, const JsonDictCodec::Limits& limits) {
    Dictionary* whole = JsonDictCodec::deserializeObject(text, limits);
    return whole ? JsonDictCodec::serializeDictionary(whole) : "refused";
}

}  // namespace

// Reading an object's members one by one gives what the whole text's read gives, refuses what it
// refuses (a fault in any member, in the separators or after the end), and leaves any text it cannot
// split cleanly to the whole read.
TEST_F(JsonDictCodecTest, MembersReadOneByOneAsTheWholeTextReadsThem) {
    const struct {
        const char* what;
        std::string text;
        const char* split;  // "same": read alike; "refused": both refuse; "whole": left to the whole read
    } cases[] = {
        {"sections of rows",
         R"({"build": [{"code": "b1", "acts": "[1]"}], "vip": [], "n": 12.50, "t": true, "z": null})", "same"},
        {"nested and spaced", "\xEF\xBB\xBF \t{\n \"a\" : { \"b\" : [ [ ], { } , \"x\\\"]\" ] } ,\"c\":\"}{\" }\r\n",
         "same"},
        {"names repeated: the later value wins", R"({"a": [1], "b": "x", "a": {"k": "2"}})", "same"},
        {"empty object", "{ }", "same"},
        {"texts ending in escaped backslashes", R"({"a": ["x\\", "]\"[", "\\\\"], "b": {"c": "}\\"}, "d": "\\"})",
         "same"},
        {"an empty name", R"({"": "e", "a": "1"})", "same"},
        {"a broken unused value", R"({"a": [1], "b": [1,]})", "refused"},
        {"a broken earlier duplicate", R"({"a": [1,], "a": [2]})", "refused"},
        {"a bad escape", R"({"a": ["\q"]})", "refused"},
        {"a control byte in a text", "{\"a\": [\"x\x01y\"]}", "refused"},
        {"broken UTF-8 in a text", "{\"a\": [\"\xC3\x28\"]}", "refused"},
        {"a bad number", R"({"a": 01})", "refused"},
        {"a bare word", R"({"a": tru})", "refused"},
        {"brackets crossed", R"({"a": [1}, "b": 2]})", "refused"},
        {"a trailing comma", R"({"a": 1,})", "refused"},
        {"no colon", R"({"a" 1})", "refused"},
        {"two values", R"({"a": 1 2})", "refused"},
        {"text after the end", R"({"a": 1} x)", "refused"},
        {"a second object", R"({"a": 1}{})", "refused"},
        {"cut short", R"({"a": [1, 2)", "refused"},
        {"an array", "[1, 2]", "refused"},
        {"a name with an escape", R"({"a\u0062": 1})", "whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const JsonDictCodec::Limits limits{};
        const std::string whole = readWhole(c.text, limits);
        const std::string members = readByMembers(c.text, limits);
        if (std::string(c.split) == "same") {
            EXPECT_NE(whole, "refused");
            EXPECT_EQ(members, whole);
        } else if (std::string(c.split) == "refused") {
            EXPECT_EQ(whole, "refused");
            EXPECT_TRUE(members == "refused" || members == "whole") << members;
        } else {
            EXPECT_EQ(members, "whole");
        }
    }

    // The limits hold over the members together, as over the whole text.
    const std::string rows = R"({"a": [1, 2, 3], "b": [4, 5, 6], "c": "7"})";
    for (std::size_t values : {8u, 9u}) {
        const JsonDictCodec::Limits limits{JsonDictCodec::kMaxDepth, values};
        EXPECT_EQ(readWhole(rows, limits) == "refused", values == 8) << values;
        JsonDictCodec::ObjectMembers members(rows, limits);
        ASSERT_TRUE(members.split());
        engine::RefPtr<Dictionary> into = engine::adopt(new Dictionary());
        const bool read =
            members.readInto("a", into.get()) && members.readInto("b", into.get()) && members.checkUnread();
        EXPECT_EQ(read, values == 9) << values;
    }
    // A long list is read in pieces: the same list, the same refusals, the same count of values.
    std::string longRows;
    for (int i = 0; i < 3000; ++i)
        longRows +=
            (i ? ", " : "") + std::string(R"({"code": "r)") + std::to_string(i) + R"x(", "list": "[{\"a\": \"]\"}]"})x";
    const std::string longText = R"({"head": 1, "rows": [)" + longRows + R"(], "tail": [ 2 ]})";
    std::string brokenRow = longText;
    brokenRow.replace(brokenRow.find(R"("r2500")"), 7, R"("r2500)");
    std::string trailingComma = longText;
    trailingComma.replace(trailingComma.find(R"(], "tail")"), 1, ",]");
    EXPECT_EQ(readByMembers(longText, JsonDictCodec::Limits{}), readWhole(longText, JsonDictCodec::Limits{}));
    EXPECT_NE(readWhole(longText, JsonDictCodec::Limits{}), "refused");
    for (const std::string& broken : {brokenRow, trailingComma}) {
        EXPECT_EQ(readWhole(broken, JsonDictCodec::Limits{}), "refused");
        const std::string members = readByMembers(broken, JsonDictCodec::Limits{});
        EXPECT_TRUE(members == "refused" || members == "whole") << members;
    }
    const std::size_t values = 1 + 1 + 3000 * 3 + 2;  // head, the list, three per row, the tail list and its 2
    for (std::size_t limit : {values - 1, values}) {
        const JsonDictCodec::Limits limits{JsonDictCodec::kMaxDepth, limit};
        EXPECT_EQ(readWhole(longText, limits) == "refused", limit < values) << limit;
        EXPECT_EQ(readByMembers(longText, limits) == "refused", limit < values) << limit;
    }

    // Sections are cut many bytes at a time: escapes, quotes and brackets read alike wherever they fall
    // against those blocks, backslash runs of every length included.
    const std::string tail(70, 'y');
    for (std::size_t pad = 0; pad < 140; ++pad) {
        SCOPED_TRACE(pad);
        const std::string tricky = R"({"a": [")" + std::string(pad, 'x') +
                                   R"(", "x\\", "]\"[", "\\\\", "\\\\\\\"}", {"b": "}\\"}, "{[\"\\", ")" + tail +
                                   R"("], "d": "\\", "e": [[]]})";
        const std::size_t backslashes = pad % 7 + pad % 7 % 2;  // an even run: the bracket after it is text
        const std::string run = R"({"a": [")" + std::string(pad, 'x') + std::string(backslashes, '\\') + R"(]", ")" +
                                tail + R"("], "b": 1})";
        for (const std::string& text : {tricky, run}) {
            ASSERT_NE(readWhole(text, JsonDictCodec::Limits{}), "refused") << text;
            EXPECT_EQ(readByMembers(text, JsonDictCodec::Limits{}), readWhole(text, JsonDictCodec::Limits{})) << text;
        }
    }

    const JsonDictCodec::Limits shallow{3, JsonDictCodec::kMaxValues};
    for (const char* text : {R"({"a": [[1]]})", R"({"a": [[[1]]]})"}) {
        JsonDictCodec::ObjectMembers members(text, shallow);
        engine::RefPtr<Dictionary> into = engine::adopt(new Dictionary());
        EXPECT_EQ(members.readInto("a", into.get()), readWhole(text, shallow) != "refused") << text;
    }
}

namespace {

// One section's rows as "position:name=text|name=text" lines, a container field in its written form;
// "refused" when the read fails.
std::string rowsInPlace(std::string_view text, std::string_view section, const JsonDictCodec::Limits& limits) {
    JsonDictCodec::ObjectMembers members(text, limits);
    if (!members.split()) return "whole";
    std::string shown;
    const bool read =
        members.readRows(section, [&](int position, const std::vector<JsonDictCodec::ObjectMembers::Field>& fields) {
            shown += std::to_string(position) + ":";
            for (const auto& field : fields) {
                std::string value(field.text);
                if (field.kind == JsonDictCodec::Kind::Array)
                    value = JsonDictCodec::serializeDictionary(JsonDictCodec::deserializeArray(field.text));
                else if (field.kind == JsonDictCodec::Kind::Object)
                    value = JsonDictCodec::serializeDictionary(JsonDictCodec::deserializeObject(field.text));
                shown += std::string(field.name) + "=" + value + "|";
            }
            shown += "\n";
        });
    return read && members.checkUnread() ? shown : "refused";
}

std::string rowsWhole(std::string_view text, std::string_view section, const JsonDictCodec::Limits& limits) {
    const Dictionary* whole = JsonDictCodec::deserializeObject(text, limits);
    if (!whole) return "refused";
    const auto* rows = dynamic_cast<const Array*>(whole->objectForKey(section));
    std::string shown;
    for (unsigned int position = 0; rows && position < rows->count(); ++position) {
        const auto* row = dynamic_cast<const Dictionary*>(rows->objectAtIndex(position));
        if (!row) continue;
        shown += std::to_string(position) + ":";
        for (const auto& e : *row) {
            const engine::Ref* value = e.getObject();
            std::string written;
            if (const auto* s = dynamic_cast<const String*>(value)) written = s->getString();
            else if (const auto* a = dynamic_cast<const Array*>(value)) written = JsonDictCodec::serializeDictionary(a);
            else written = JsonDictCodec::serializeDictionary(dynamic_cast<const Dictionary*>(value));
            shown += e.getStrKey() + "=" + written + "|";
        }
        shown += "\n";
    }
    return shown;
}

}  // namespace

// Rows read in place hand out what the whole text's read holds, in its order and places, and refuse
// what it refuses.
TEST_F(JsonDictCodecTest, RowsReadInPlaceAsTheWholeTextReadsThem) {
    const struct {
        const char* what;
        std::string text;
        const char* expected;  // the rows of "s", or "refused"
    } cases[] = {
        {"texts, numbers as written, true, false and null",
         R"({"s": [{"a": "x", "n": 12.50, "t": true, "f": false, "z": null}]})", "0:a=x|n=12.50|t=true|f=false|z=|\n"},
        {"elements that are no rows count in the place", R"({"s": ["x", {"a": "1"}, 3, [1], null, {}]})",
         "1:a=1|\n5:\n"},
        {"a name given twice: its later value in the later place", R"({"s": [{"a": "1", "b": "2", "a": "3"}]})",
         "0:b=2|a=3|\n"},
        {"escapes in names and texts", R"({"s": [{"a\u0062": "q\"\\\u00e9"}]})", "0:ab=q\"\\\xC3\xA9|\n"},
        {"containers in fields", R"({"s": [{"l": [ "1" , {"x": "2"} ], "m": {"k": []}, "e": "after"}]})",
         "0:l=[\n    \"1\",\n    {\n        \"x\": \"2\"\n    }\n]|m={\n    \"k\": []\n}|e=after|\n"},
        {"a section that is no list visits nothing", R"({"s": {"a": "1"}})", ""},
        {"a missing section visits nothing", R"({"t": [{"a": "1"}]})", ""},
        {"a broken row", R"({"s": [{"a": "1"}, {"a": "\q"}]})", "refused"},
        {"a broken field container", R"({"s": [{"a": [1,]}]})", "refused"},
        {"a trailing comma in a row", R"({"s": [{"a": "1",}]})", "refused"},
        {"a bad number", R"({"s": [{"a": 01}]})", "refused"},
        {"a control byte in a text", "{\"s\": [{\"a\": \"x\x01y\"}]}", "refused"},
        {"a control byte in a name", "{\"s\": [{\"a\x01\": \"1\"}]}", "refused"},
        {"broken UTF-8 in a text", "{\"s\": [{\"a\": \"\xC3\x28\"}]}", "refused"},
        {"a section that is no list, broken", R"({"s": {"a": }})", "refused"},
        {"another member broken", R"({"s": [{"a": "1"}], "t": [1,]})", "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rowsInPlace(c.text, "s", JsonDictCodec::Limits{}), c.expected);
        EXPECT_EQ(rowsWhole(c.text, "s", JsonDictCodec::Limits{}), c.expected);
    }

    // A long section is read in pieces: the same rows in the same places, a broken row in a later piece
    // refused, the values counted as in the whole text.
    std::string rows;
    for (int i = 0; i < 3000; ++i)
        rows += (i ? ", " : "") + std::string(R"({"code": "r)") + std::to_string(i) + R"x(", "list": [{"a": "]"}]})x" +
                (i % 1000 == 7 ? ", 5" : "");
    const std::string longText = R"({"head": 1, "s": [)" + rows + R"(], "tail": [ 2 ]})";
    const std::string whole = rowsWhole(longText, "s", JsonDictCodec::Limits{});
    ASSERT_NE(whole, "refused");
    EXPECT_NE(whole.find("3002:code=r2999|"), std::string::npos);
    EXPECT_EQ(rowsInPlace(longText, "s", JsonDictCodec::Limits{}), whole);
    std::string brokenRow = longText;
    brokenRow.replace(brokenRow.find(R"("r2500")"), 7, R"("r2\q0")");
    EXPECT_EQ(rowsWhole(brokenRow, "s", JsonDictCodec::Limits{}), "refused");
    EXPECT_EQ(rowsInPlace(brokenRow, "s", JsonDictCodec::Limits{}), "refused");
    const std::size_t values = 1 + 1 + 3000 * 5 + 3 + 2;  // head, the list, five per row, three 5s, the tail
    for (std::size_t limit : {values - 1, values}) {
        const JsonDictCodec::Limits limits{JsonDictCodec::kMaxDepth, limit};
        EXPECT_EQ(rowsWhole(longText, "s", limits) == "refused", limit < values) << limit;
        EXPECT_EQ(rowsInPlace(longText, "s", limits) == "refused", limit < values) << limit;
    }
    // Nesting: a field's container at the depth limit and one past it.
    const JsonDictCodec::Limits shallow{4, JsonDictCodec::kMaxValues};
    for (const auto& [text, refused] :
         {std::pair{R"({"s": [{"a": []}]})", false}, std::pair{R"({"s": [{"a": [[]]}]})", true}}) {
        EXPECT_EQ(rowsWhole(text, "s", shallow) == "refused", refused) << text;
        EXPECT_EQ(rowsInPlace(text, "s", shallow) == "refused", refused) << text;
    }
}
