// Commits 1,000 requests through the request layer to the test game server, beside bare libcurl POSTs of the same body in the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <string>
#include <thread>

#include "GameServer.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "net/JsonDictCodec.h"
#include "net/Request.h"
#include "net/Transaction.h"
#include "shell/hub/Global.h"
#include "shell/nav/ShellNavigator.h"

namespace {

// Measures what the request layer adds to a POST. Both benchmarks share one local server that
// gives the same small JSON answer to each request. The first queues a whole batch and steps the
// director until the handlers have counted it, while the second sends its POSTs one after another
// on a single curl handle. Both report through the same per-request counter, so the two figures
// can be set side by side.
constexpr int kRequests = 1000;

// A request of the common shape whose handler only counts.
class CountedTran : public Request {
public:
    CountedTran(engine::Dictionary* params, int* handled) : Request("buyItem", params), m_handled(handled) {}
    void handle(engine::Dictionary* /*reply*/) override { ++*m_handled; }

private:
    // Points at a local of the benchmark loop, so that loop must not end an iteration while a
    // request is still waiting for its handler.
    int* m_handled;
};

engine::Dictionary* params() {
    auto* d = engine::Dictionary::create();
    d->setObject(engine::String::create("item11"), "code");
    d->setObject(engine::String::create("1"), "num");
    d->setObject(engine::String::create("1"), "buyType");
    return d;
}

// The server answers every request from memory, so both sides measure the client.
struct Fixture {
    GameServer server;
    Fixture() {
        server.setHandler("*", [](const RecordedRequest&) { return Reply::json(R"({"ret":0,"t":"1700000000"})"); });
        server.start();
        ShellNavigator::install();
        Global* hub = Global::instance();
        hub->gameServerUrl = server.gameUrl();
        hub->sessionText = "0123456789abcdef0123456789abcdef";
        hub->loginValue = 7;
    }
};

// Built on the first call and kept until exit, so the server starts before the timed loop and
// serves both benchmarks.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// An inverted rate gives seconds per request: 3 iterations make 3,000 requests, so 1.5 s in all
// reads as 0.0005 s.
void perRequest(benchmark::State& state) {
    state.counters["per_request"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRequests,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RequestLayer(benchmark::State& state) {
    Fixture& f = fixture();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        int handled = 0;
        for (int i = 0; i < kRequests; ++i) Transaction::send<CountedTran>(params(), &handled);
        // The count is the only way out, so every request has to reach its handler. It is a plain
        // int, which requires the handlers to run on this thread.
        while (handled < kRequests) {
            director->step(0);
            std::this_thread::yield();
        }
        state.PauseTiming();
        f.server.clearRequests();
        state.ResumeTiming();
    }
    perRequest(state);
}

// Claiming the full size tells libcurl the data was taken; a smaller number would abort the
// transfer.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

void BM_BareLibcurlPost(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string body = Transaction::formBody("buyItem", JsonDictCodec::serializeDictionary(params()));
    const std::string url = f.server.gameUrl();
    engine::initCurl();
    CURL* curl = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, Transaction::kContentType);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            // Reset drops the options but keeps open connections, hence the full setup on each
            // pass.
            curl_easy_reset(curl);
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            // libcurl keeps only the pointer, so the body must outlive the transfer.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
            if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("a bare POST failed");
        }
        state.PauseTiming();
        f.server.clearRequests();
        state.ResumeTiming();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    perRequest(state);
    state.counters["body_bytes"] = static_cast<double>(body.size());
}

}  // namespace

// Wall time is used because waiting for the server costs this thread little processor time.
BENCHMARK(BM_RequestLayer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BareLibcurlPost)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
