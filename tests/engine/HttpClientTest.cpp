// HTTP client against the test game server: commit order, main-thread delivery, failures, lifetimes, shutdown.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "engine/io/HttpClient.h"
#include "support/EngineTest.h"
#include "support/Pump.h"

using namespace engine;

namespace {

// Sends requests to a game server running inside the test and checks what comes back through the
// response callbacks. A worker carries out the transfers one after another in the background,
// while finished replies wait until the director steps a frame and are then handed over on the
// main thread. The fixture copies each reply into a list, and tests pump frames until the list is
// long enough. Lifetimes are watched by a counted object used as callback target: its count shows
// whether a request still holds it. The client must be destroyed before the server and the
// fixture, because callbacks point into the fixture.
struct Probe : Ref {
    static inline int alive = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
};

// Holds copies of everything a test looks at, so that the checks can run after the response and
// its request have been released.
struct Delivery {
    std::string tag;
    bool succeed;
    long code;
    int transport;
    std::string data, error;
    std::thread::id thread;
};

class HttpClientTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A started server gives a port number, so anything not above 0 means that it failed to
        // start.
        ASSERT_GT(server.start(), 0);
    }
    void TearDown() override {
        EngineTest::TearDown();  // destroys the client before the server goes
        server.stop();
    }

    // Builds a request that files its reply in deliveries under the given tag. The tag is for the
    // test alone; the server picks its scripted reply by the fn value in the body.
    HttpRequest* request(const std::string& tag, const std::string& url,
                         HttpRequest::Type type = HttpRequest::Type::Post, const std::string& body = "") {
        auto* r = HttpRequest::create();
        r->setRequestType(type);
        r->setUrl(url);
        r->setTag(tag);
        r->setRequestData(body);
        // There is no target to retain here. The lambda captures the fixture itself, so it must
        // not run after the fixture is gone.
        r->setResponseCallback(nullptr, [this](HttpResponse* response) {
            deliveries.push_back({response->getHttpRequest()->getTag(), response->isSucceed(),
                                  response->getResponseCode(), response->getTransportCode(),
                                  response->getResponseData(), response->getErrorBuffer(), std::this_thread::get_id()});
        });
        return r;
    }

    // Steps frames until at least n replies have been filed, and returns false if that does not
    // happen in time.
    bool deliveredAll(std::size_t n) {
        return pumpUntil([&] { return deliveries.size() >= n; });
    }

    GameServer server;
    // Filled by callbacks during a frame, so it does not change while a test merely waits for the
    // server.
    std::vector<Delivery> deliveries;
};

}  // namespace

TEST_F(HttpClientTest, DeliversInCommitOrderOnTheMainThreadOnlyWhenStepped) {
    // The first reply is held, so a client that ran requests side by side would deliver out of order.
    server.script("first", Reply::json(R"({"ret":0,"n":1})").after(std::chrono::milliseconds(150)));
    server.script("second", R"({"ret":0,"n":2})");
    server.script("third", R"({"ret":0,"n":3})");
    HttpClient* client = HttpClient::getInstance();
    for (const char* name : {"first", "second", "third"}) {
        HttpRequest* r =
            request(name, server.gameUrl(), HttpRequest::Type::Post, std::string("fn=") + name + "&s=abc&json=%7B%7D");
        r->setHeaders({"Content-Type: application/x-www-form-urlencoded", "X-Probe: 7"});
        client->send(r);
    }
    // A request counts as pending until it is delivered. No frame has run yet, so the count is 3
    // however far the worker has come.
    EXPECT_EQ(client->pendingCount(), 3u);

    // Waits without stepping frames. As requests go out one at a time, the arrival of the third
    // shows that the first two are finished and are only waiting to be delivered.
    ASSERT_TRUE(server.waitForRequests(3));
    EXPECT_TRUE(deliveries.empty());  // nothing arrives between frames

    ASSERT_TRUE(deliveredAll(3));
    EXPECT_EQ(client->pendingCount(), 0u);
    const std::vector<std::string> bodies = {R"({"ret":0,"n":1})", R"({"ret":0,"n":2})", R"({"ret":0,"n":3})"};
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(deliveries[i].tag, (std::vector<std::string>{"first", "second", "third"})[i]);
        EXPECT_TRUE(deliveries[i].succeed);
        EXPECT_EQ(deliveries[i].code, 200);
        EXPECT_EQ(deliveries[i].data, bodies[i]);
        // The callback has to run on the thread that steps the frames and not on the worker that
        // did the transfer.
        EXPECT_EQ(deliveries[i].thread, std::this_thread::get_id());
    }

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "first");
    EXPECT_EQ(seen[2].name, "third");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, "fn=second&s=abc&json=%7B%7D");  // as given, byte for byte
    EXPECT_EQ(seen[1].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[1].header("X-Probe"), "7");
    // The json field %7B%7D decodes to {}, so the server sees an empty set of parameters.
    EXPECT_EQ(seen[1].params(), nlohmann::ordered_json::object());
}

TEST_F(HttpClientTest, GetAndHeadCarryTheirMethod) {
    // The length 3 + 1 + 3 = 7 is passed because the content has a zero byte in the middle. The
    // reply must carry the bytes after it too.
    server.putFile("/files/a.bin", std::string("abc\0def", 7));
    HttpClient* client = HttpClient::getInstance();
    client->send(request("get", server.baseUrl() + "/files/a.bin", HttpRequest::Type::Get));
    client->send(request("head", server.baseUrl() + "/files/a.bin", HttpRequest::Type::Head));
    ASSERT_TRUE(deliveredAll(2));
    EXPECT_TRUE(deliveries[0].succeed);
    EXPECT_EQ(deliveries[0].data, std::string("abc\0def", 7));
    EXPECT_TRUE(deliveries[1].succeed);
    // A reply to HEAD has headers but no body, and this still counts as a success.
    EXPECT_EQ(deliveries[1].data, "");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[1].method, "HEAD");
}

TEST_F(HttpClientTest, ReportsFailuresWithTheirCodes) {
    // A port nobody listens on: a server that started there has stopped.
    GameServer closed;
    ASSERT_GT(closed.start(), 0);
    // The address is read while the server runs, since the port is chosen at its start.
    const std::string refusedUrl = closed.gameUrl();
    closed.stop();

    server.script("boom", Reply::raw(500, "<html>internal error</html>", "text/html"));
    server.script("missing", Reply::raw(404, "gone"));
    server.script("fine", "not json at all");  // the client does not judge the body
    HttpClient* client = HttpClient::getInstance();
    // All five go into one queue, so the test also shows that a failed transfer neither holds up
    // nor reorders those behind it.
    client->send(request("refused", refusedUrl, HttpRequest::Type::Post, "fn=x"));
    client->send(request("boom", server.gameUrl(), HttpRequest::Type::Post, "fn=boom"));
    client->send(request("missing", server.gameUrl(), HttpRequest::Type::Post, "fn=missing"));
    client->send(request("fine", server.gameUrl(), HttpRequest::Type::Post, "fn=fine"));
    // Addresses come from server replies: only HTTP(S) may be fetched.
    client->send(request("local", "file:///etc/hostname", HttpRequest::Type::Get));
    ASSERT_TRUE(deliveredAll(5));

    struct Expected {
        const char* tag;
        bool succeed;
        long code;
        int transport;
        const char* data;
    };
    // There are two kinds of failure. When the transfer itself fails, the transport code tells why
    // and the HTTP code stays 0. When the server answers with an error status, the transport is
    // CURLE_OK and the status and body are kept, but the request still does not count as a
    // success.
    const Expected expected[] = {
        {"refused", false, 0, CURLE_COULDNT_CONNECT, ""},
        {"boom", false, 500, CURLE_OK, "<html>internal error</html>"},
        {"missing", false, 404, CURLE_OK, "gone"},
        {"fine", true, 200, CURLE_OK, "not json at all"},
        {"local", false, 0, CURLE_UNSUPPORTED_PROTOCOL, ""},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].tag);
        EXPECT_EQ(deliveries[i].tag, expected[i].tag);
        EXPECT_EQ(deliveries[i].succeed, expected[i].succeed);
        EXPECT_EQ(deliveries[i].code, expected[i].code);
        EXPECT_EQ(deliveries[i].transport, expected[i].transport);
        EXPECT_EQ(deliveries[i].data, expected[i].data);
        // An error text is present exactly when the request failed.
        EXPECT_EQ(deliveries[i].error.empty(), expected[i].succeed);
    }
    // For libcurl this transfer went well and left no message, so the text is made from the
    // status.
    EXPECT_EQ(deliveries[1].error, "HTTP status 500");
}

TEST_F(HttpClientTest, TransferTimeOutIsApplied) {
    server.script("slow", Reply::json("{}").after(std::chrono::seconds(5)));
    HttpClient* client = HttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), 30);
    EXPECT_EQ(client->getTimeoutForRead(), 60);
    // Set before sending, and well below both the 5 s the reply takes and the default low-speed
    // time of 15 s, so it is the read limit that ends this transfer.
    client->setTimeoutForRead(1);
    client->send(request("slow", server.gameUrl(), HttpRequest::Type::Post, "fn=slow"));
    ASSERT_TRUE(deliveredAll(1));
    EXPECT_FALSE(deliveries[0].succeed);
    EXPECT_EQ(deliveries[0].transport, CURLE_OPERATION_TIMEDOUT);
}

// A server that says nothing fails the transfer after the low-speed time, long before the read
// time-out: the one worker is not held for a minute. The reply would come after 5 s and succeed.
TEST_F(HttpClientTest, SilentServerFailsAtTheLowSpeedLimit) {
    // Nothing is sent either (libcurl averages the speed over the last seconds, both ways).
    server.scriptPath("/silent", Reply::json("{}").after(std::chrono::seconds(5)));
    HttpClient* client = HttpClient::getInstance();
    EXPECT_EQ(client->getLowSpeedTimeout(), 15);
    // The read time-out stays at its default of 60 s. Both limits end with the same transport
    // code, so what tells them apart is that the failure comes so early.
    client->setLowSpeedTimeout(1);
    client->send(request("silent", server.baseUrl() + "/silent", HttpRequest::Type::Get));
    ASSERT_TRUE(deliveredAll(1));
    EXPECT_FALSE(deliveries[0].succeed);
    EXPECT_EQ(deliveries[0].transport, CURLE_OPERATION_TIMEDOUT);
}

TEST_F(HttpClientTest, RequestKeepsItsTargetUntilDeliveryThenLetsGo) {
    // The counter is static and shared by the tests, so each test that uses it starts it at zero.
    Probe::alive = 0;
    // A new object starts with one reference, which belongs to the test until it is released
    // below.
    auto* target = new Probe();
    int calls = 0;
    int aliveInCallback = -1;
    std::string tagInCallback;
    auto* r = HttpRequest::create();
    r->setUrl(server.gameUrl());
    r->setRequestData("fn=ping");
    r->setTag("ping");
    r->setResponseCallback(target, [&](HttpResponse* response) {
        ++calls;
        // Read inside the callback, because the target has to be alive at that moment and may be
        // gone right after it.
        aliveInCallback = Probe::alive;
        tagInCallback = response->getHttpRequest()->getTag();
    });
    HttpClient::getInstance()->send(r);
    target->release();  // the caller lets go at once; the request holds the only reference
    EXPECT_EQ(Probe::alive, 1);

    // Frames drain the autorelease pool; the client's own reference keeps the request alive.
    ASSERT_TRUE(pumpUntil([&] { return calls > 0; }));
    EXPECT_EQ(aliveInCallback, 1);
    EXPECT_EQ(tagInCallback, "ping");
    // After delivery the client gives up the request, and the last reference to the request takes
    // the target with it.
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(HttpClientTest, DestroyInstanceDropsUndeliveredWork) {
    Probe::alive = 0;
    // Much longer than the test should take, so waiting for this reply during shutdown would show
    // at once.
    server.script("held", Reply::json("{}").after(std::chrono::seconds(30)));
    server.script("done", "{}");
    auto* target = new Probe();
    int calls = 0;
    HttpClient* client = HttpClient::getInstance();
    for (const char* name : {"done", "held", "queued"}) {
        auto* r = HttpRequest::create();
        r->setUrl(server.gameUrl());
        r->setRequestData(std::string("fn=") + name);
        // Each of the three requests keeps its own reference to the one target, so the count can
        // reach 0 only when all three are gone.
        r->setResponseCallback(target, [&](HttpResponse*) { ++calls; });
        client->send(r);
    }
    target->release();
    // "done" is finished and waiting for a frame, "held" is on the wire, "queued" never left.
    ASSERT_TRUE(server.waitForRequests(2));

    HttpClient::destroyInstance();  // must not wait out the held reply
    director()->step(1 / 60.f);     // drains the autoreleased requests
    // Even the reply that had already arrived is dropped, because no frame was run to deliver it
    // before the client was destroyed.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Probe::alive, 0);

    // A new client works as before.
    HttpClient::getInstance()->send(request("after", server.gameUrl(), HttpRequest::Type::Post, "fn=after"));
    ASSERT_TRUE(deliveredAll(1));
    EXPECT_TRUE(deliveries[0].succeed);
    // The new client does not take over the old queue. By the time its own request is answered,
    // "queued" would have shown up at the server.
    EXPECT_EQ(server.requestsNamed("queued").size(), 0u);
}

TEST_F(HttpClientTest, CallbackMaySendAgainAndReachesTheNextFrame) {
    HttpClient* client = HttpClient::getInstance();
    int chained = 0;
    auto* first = HttpRequest::create();
    first->setUrl(server.gameUrl());
    first->setRequestData("fn=one");
    // This callback does not file a delivery. The first entry in the list can therefore come only
    // from the request that it sends.
    first->setResponseCallback(nullptr, [&](HttpResponse*) {
        client->send(request("two", server.gameUrl(), HttpRequest::Type::Post, "fn=two"));
        ++chained;
    });
    client->send(first);
    // Sending from inside a delivery must neither block nor lose the new request, which is picked
    // up in a later frame.
    ASSERT_TRUE(deliveredAll(1));
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(deliveries[0].tag, "two");
    EXPECT_EQ(server.requests().size(), 2u);
}
