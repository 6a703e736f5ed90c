// Base64 against the RFC 4648 vectors and the lenient decoder's stopping rules.
#include <gtest/gtest.h>

#include "shell/util/Base64.h"

TEST(Base64, KnownVectorsBothWays) {
    struct Case {
        std::string bytes, text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"abc", "YWJj"},
        {"ab", "YWI="},
        {std::string("\0\xff\xfe", 3), "AP/+"},
        {"\xe4\xb8\xad", "5Lit"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeBase64(c.bytes), c.text);
        EXPECT_EQ(decodeBase64(c.text), c.bytes) << c.text;
    }
    EXPECT_EQ(encodeBase64(nullptr, 5), "");
}

TEST(Base64, DecoderStopsAtPaddingOrAForeignCharacter) {
    struct Case {
        std::string_view text;
        std::string bytes;
    };
    const Case cases[] = {
        {"YWI=", "ab"},
        {"YW!j", "a"},         // stops at "!": two characters give one byte
        {"YWJ", "ab"},         // a last group of three gives two bytes
        {"Y", ""},             // a single leftover character gives nothing
        {"YWJj=YWJj", "abc"},  // nothing after the first "="
        {"YWJj YWJj", "abc"},
        {std::string_view("YWJjYWJj", 5), "abc"},  // ends with the text, terminated or not
    };
    for (const Case& c : cases) EXPECT_EQ(decodeBase64(c.text), c.bytes) << c.text;
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    for (std::size_t len : {std::size_t{254}, std::size_t{255}, std::size_t{256}})
        EXPECT_EQ(decodeBase64(encodeBase64(bytes.substr(0, len))), bytes.substr(0, len));
}
