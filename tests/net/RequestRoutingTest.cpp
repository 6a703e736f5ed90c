// A request reaches the handler its logic installed, with what the request carries; with none, the reply is dropped.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "net/Request.h"
#include "support/LogCapture.h"

namespace {

class RoutedTran : public RequestWith<RoutedTran, std::string> {
public:
    RoutedTran(engine::Dictionary* params, std::string value) : RequestWith("routed", params, std::move(value)) {}
};

class UnroutedTran : public RequestTo<UnroutedTran> {
public:
    UnroutedTran() : RequestTo("unrouted") {}
};

struct Seen {
    std::string reply;
    std::string value;
    std::string param;
    int unanswered = 0;
} seen;

// The dictionaries made here are autoreleased and no engine fixture drains the pool: each test drains it
// when it ends, after its request has gone.
struct DrainPool {
    ~DrainPool() { engine::AutoreleasePool::getInstance()->clear(); }
};

engine::Dictionary* dict(const char* key, const char* value) {
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create(value), key);
    return d;
}

}  // namespace

TEST(RequestRouting, InstalledHandlerGetsTheReplyAndTheRequest) {
    DrainPool drain;
    seen = {};
    RoutedTran::onReply([](engine::Dictionary* reply, const RoutedTran& request) {
        seen.reply = reply->valueForKey("ret")->getCString();
        seen.value = request.value();
        seen.param = request.paramDict()->valueForKey("code")->getCString();
    });
    RoutedTran::onUnanswered([](const RoutedTran&) { ++seen.unanswered; });

    engine::RefPtr<RoutedTran> tran = engine::adopt(new RoutedTran(dict("code", "item11"), "kept"));
    tran->callBack(dict("ret", "0"));
    tran->onNoAnswer();

    EXPECT_EQ(seen.reply, "0");
    EXPECT_EQ(seen.value, "kept");
    EXPECT_EQ(seen.param, "item11");
    EXPECT_EQ(seen.unanswered, 1);
    RoutedTran::onReply(nullptr);
    RoutedTran::onUnanswered(nullptr);
}

TEST(RequestRouting, ReplyWithoutAnInstalledHandlerIsLoggedAndDropped) {
    DrainPool drain;
    testsupport::LogCapture log;
    engine::RefPtr<UnroutedTran> tran = engine::adopt(new UnroutedTran());
    tran->callBack(dict("ret", "0"));
    tran->onNoAnswer();
    EXPECT_TRUE(log.contains("request \"unrouted\": no reply handler installed"));
}
