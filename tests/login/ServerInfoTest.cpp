// A server-list entry read from its reply element.
#include <gtest/gtest.h>

#include "login/ServerInfo.h"
#include "support/EngineTest.h"
#include "support/ReplyDict.h"

namespace {
// Reads server entries from replies: the text "3" becomes the number 3, and a missing key leaves 0
// or an empty text.
class ServerInfoTest : public EngineTest {};
}  // namespace

TEST_F(ServerInfoTest, ReadsItsKeysAndMissingOnesAsEmpty) {
    ServerInfo* s =
        ServerInfo::create(replyDict({{"id", "3"}, {"name", "测试服务器"}, {"serverHost", "10.0.0.7:8080"}}));
    EXPECT_EQ(s->id, 3);
    EXPECT_EQ(s->name, "测试服务器");
    EXPECT_EQ(s->serverHost, "10.0.0.7:8080");

    ServerInfo* bare = ServerInfo::create(replyDict({{"name", "一区"}}));
    EXPECT_EQ(bare->id, 0);
    EXPECT_EQ(bare->serverHost, "");

    ServerInfo* blank = ServerInfo::create();
    EXPECT_EQ(blank->id, 0);
    // The joined text is empty only if both parts are.
    EXPECT_EQ(blank->name + blank->serverHost, "");
}
