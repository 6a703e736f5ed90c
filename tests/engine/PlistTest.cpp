// Property lists into dictionaries and arrays: value mapping, key order, rejected files and file lookup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// Covers reading property lists from text and from files, as dictionaries and as arrays. Scalars
// come out as strings with their spelling kept, containers as nested dictionaries and arrays, and
// one mistake rejects the whole text. Results belong to the autorelease pool, which is shared by
// these tests, so those that get a result clear the pool at the end. The rejection test relies on
// this when it expects an empty pool. The first helper returns a marker for an entry that is not
// text, so a wrong type shows up as a failed comparison rather than a null access.
std::string textAt(const Array* a, unsigned int i) {
    auto* s = dynamic_cast<String*>(a->objectAtIndex(i));
    return s ? s->getString() : "<not text>";
}

// Collects keys in iteration order, so comparing the result checks the order as well as the set.
std::vector<std::string> keysOf(const Dictionary* d) {
    std::vector<std::string> keys;
    for (const auto& e : *d) keys.push_back(e.getStrKey());
    return keys;
}

// One entry for each value kind, with the awkward forms among them: escaped characters, a key
// outside ASCII, CDATA, an empty and a blank string, leading and trailing zeros, and empty
// containers.
const char* const kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>zeta</key><string>last &amp; &lt;first&gt;</string>
    <key>北京</key>
    <array>
        <string>东城区</string>
        <string><![CDATA[<raw>]]></string>
        <string></string>
        <string>  </string>
    </array>
    <key>count</key><integer>007</integer>
    <key>ratio</key><real>1.50</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>when</key><date>2013-05-01T10:00:00Z</date>
    <key>blob</key><data>
    AAEC
    </data>
    <key>p</key><dict><key>x</key><integer>10</integer><key>y</key><integer>-4</integer></dict>
    <key>none</key><dict/>
</dict>
</plist>
)";

}  // namespace

TEST(Plist, MapsEveryValueKindAndKeepsKeyOrder) {
    Dictionary* d = readPlistDictionaryFromText(kSample);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(keysOf(d),
              (std::vector<std::string>{"zeta", "北京", "count", "ratio", "on", "off", "when", "blob", "p", "none"}));
    EXPECT_EQ(d->valueForKey("zeta")->getString(), "last & <first>");
    auto* cities = dynamic_cast<Array*>(d->objectForKey("北京"));
    ASSERT_NE(cities, nullptr);
    ASSERT_EQ(cities->count(), 4u);
    EXPECT_EQ(textAt(cities, 0), "东城区");
    EXPECT_EQ(textAt(cities, 1), "<raw>");
    // An empty element still takes its place in the array, and the blank one after it keeps its
    // two spaces.
    EXPECT_EQ(textAt(cities, 2), "");
    EXPECT_EQ(textAt(cities, 3), "  ");
    // The text keeps its zeros, while intValue reads it as decimal 7.
    EXPECT_EQ(d->valueForKey("count")->getString(), "007");
    EXPECT_EQ(d->valueForKey("count")->intValue(), 7);
    EXPECT_EQ(d->valueForKey("ratio")->getString(), "1.50");
    // Booleans carry no text of their own; they are stored as "1" and "0" so that they read like
    // other values.
    EXPECT_EQ(d->valueForKey("on")->getString(), "1");
    EXPECT_TRUE(d->valueForKey("on")->boolValue());
    EXPECT_EQ(d->valueForKey("off")->getString(), "0");
    EXPECT_FALSE(d->valueForKey("off")->boolValue());
    EXPECT_EQ(d->valueForKey("when")->getString(), "2013-05-01T10:00:00Z");
    // Data is not decoded: the base64 text is kept with its line breaks and indentation.
    EXPECT_EQ(d->valueForKey("blob")->getString(), "\n    AAEC\n    ");
    auto* p = dynamic_cast<Dictionary*>(d->objectForKey("p"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->valueForKey("y")->intValue(), -4);
    auto* none = dynamic_cast<Dictionary*>(d->objectForKey("none"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);
    // The single reference is the pool's, so a caller who wants to keep the result must retain it.
    // After the clear below, d and everything read from it are gone.
    EXPECT_EQ(d->retainCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(d));
    AutoreleasePool::getInstance()->clear();

    Array* a = readPlistArrayFromText("<plist><array><dict><key>code</key><string>m1</string></dict></array></plist>");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count(), 1u);
    EXPECT_EQ(static_cast<Dictionary*>(a->objectAtIndex(0))->valueForKey("code")->getString(), "m1");
    AutoreleasePool::getInstance()->clear();
}

TEST(Plist, RejectsAnyMalformedFileWholeWithALoggedError) {
    // Builds correctly closed arrays nested 600 deep; the input must be turned down with one error
    // like the others, not crash the reader.
    std::string deep;
    for (int i = 0; i < 600; ++i) deep += "<array>";
    for (int i = 0; i < 600; ++i) deep += "</array>";
    const std::string cases[] = {
        "",
        "<plist><dict><key>a</key><string>x</string>",     // cut short
        "<plist><dict><key>a</key></dict></plist>",        // key without a value
        "<plist><dict><string>x</string></dict></plist>",  // value without a key
        "<plist><dict><key>a</key><string>x</string><key>b</key></dict></plist>",
        "<plist><dict><key>a</key><map/></dict></plist>",                   // unknown element
        "<plist><dict>stray<key>a</key><string>x</string></dict></plist>",  // text in a container
        "<plist><array><string>a<b/></string></array></plist>",             // element inside a scalar
        "<plist><array><true>1</true></array></plist>",
        "<plist><dict/><dict/></plist>",  // two roots
        "<plist></plist>",
        "<plist><array/></plist>",  // array where a dictionary is asked
        "<plist>" + deep + "</plist>",
    };
    for (const auto& text : cases) {
        // A new capture for each text, so the count of exactly one shows that a bad text is
        // reported once and not again at every level it passes through.
        testsupport::LogCapture logs;
        EXPECT_EQ(readPlistDictionaryFromText(text), nullptr) << text;
        EXPECT_EQ(logs.count(LogLevel::Error), 1) << text;
    }
    // The mirror of the array case above: the root must be of the kind that was asked for.
    EXPECT_EQ(readPlistArrayFromText("<plist><dict/></plist>"), nullptr);
    // The pool is not cleared in this test, so the check covers every text above, including those
    // that failed after some values had been read.
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u) << "nothing half-built is left in the pool";
}

TEST(Plist, ReadsFilesThroughTheResourceLookup) {
    testsupport::FreshFiles fresh;
    auto* fu = FileUtils::getInstance();
    fu->setResourceRoot(fresh.folder() / "res");
    // Files in HD are to be preferred over those directly in the root. The two copies of
    // city.plist hold different keys, so the key list shows which one was read.
    fu->setSearchResolutionsOrder({"HD"});
    std::filesystem::create_directories(fresh.folder() / "res/HD");
    std::ofstream(fresh.folder() / "res/city.plist") << "<plist><dict><key>a</key><array/></dict></plist>";
    std::ofstream(fresh.folder() / "res/HD/city.plist")
        << "<plist><dict><key>hd</key><array><string>x</string></array></dict></plist>";
    std::ofstream(fresh.folder() / "res/MusicPlist.plist") << "<plist><array><string>m</string></array></plist>";

    Dictionary* city = readPlistDictionary("city.plist");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(keysOf(city), std::vector<std::string>{"hd"});
    // There is no HD copy of this one, so the lookup falls back to the root.
    Array* music = readPlistArray("MusicPlist.plist");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(textAt(music, 0), "m");
    // A full path is accepted as well and needs no lookup through the folders.
    Array* absolute = readPlistArray(fresh.folder() / "res/MusicPlist.plist");
    ASSERT_NE(absolute, nullptr);

    // Starts after the successful reads; the two errors counted are one for the missing help.plist
    // and one for the wrong root kind.
    testsupport::LogCapture logs;
    EXPECT_EQ(readPlistDictionary("help.plist"), nullptr);
    EXPECT_EQ(readPlistArray("city.plist"), nullptr) << "a dictionary is not an array";
    EXPECT_EQ(logs.count(LogLevel::Error), 2);
    EXPECT_TRUE(logs.contains("help.plist"));
    // Empties the shared pool for whichever test runs next.
    AutoreleasePool::getInstance()->clear();
}
