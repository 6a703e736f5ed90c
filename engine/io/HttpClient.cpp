// HTTP client on libcurl's easy interface: one worker thread, replies handed back in commit order.
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/DeliveryServices.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setResponseCallback(Ref* target, std::function<void(HttpResponse*)> callback) {
    m_target = target;
    m_callback = std::move(callback);
}

namespace {

// Game replies are small; a runaway body must not eat the process.
constexpr std::size_t kMaxResponseBytes = 64u << 20;

// What the worker needs, copied at send time so it never touches reference-counted objects.
struct Job {
    HttpRequest::Type type;
    std::string url, body;
    std::vector<std::string> headers;
    long connectTimeout, readTimeout, lowSpeedTimeout;
};

struct Result {
    bool succeed = false;
    long code = 0;
    int transportCode = 0;
    std::string data, error;
};

HttpClient* s_instance = nullptr;

}  // namespace

struct HttpClient::Impl {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;        // waiting for the worker
    std::deque<Result> results;  // finished, waiting for the main thread
    std::atomic<bool> stopping{false};
    // Main thread only: every request sent and not yet delivered, in commit order.
    std::deque<RefPtr<HttpRequest>> inFlight;
    std::thread worker;

    void run();
    Result perform(CURL* curl, const Job& job);
};

namespace {

struct Body {
    std::string data;
    bool tooLarge = false;
};

size_t writeBody(char* ptr, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    if (body->data.size() + n > kMaxResponseBytes) {
        body->tooLarge = true;
        return 0;  // makes libcurl fail the transfer
    }
    body->data.append(ptr, n);
    return n;
}

// Lets destroyInstance() cut a transfer short instead of waiting out its time-out.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

Result HttpClient::Impl::perform(CURL* curl, const Job& job) {
    Result result;
    Body body;
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // Addresses come from server replies; never let one reach local files or other schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, job.connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.readTimeout);
    if (job.lowSpeedTimeout > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, job.lowSpeedTimeout);
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);

    curl_slist* headers = nullptr;
    for (const std::string& h : job.headers) headers = curl_slist_append(headers, h.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    switch (job.type) {
        case HttpRequest::Type::Get: curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L); break;
        case HttpRequest::Type::Head: curl_easy_setopt(curl, CURLOPT_NOBODY, 1L); break;
        case HttpRequest::Type::Post:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
            break;
    }

    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.code);
    result.transportCode = static_cast<int>(code);
    if (code != CURLE_OK) {
        if (body.tooLarge) result.error = "response body too large";
        else result.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (result.code != 200) {
        result.error = "HTTP status " + std::to_string(result.code);
    }
    result.succeed = code == CURLE_OK && result.code == 200;
    result.data = std::move(body.data);
    return result;
}

void HttpClient::Impl::run() {
    // One handle for the worker's life, so connections to the same server are reused.
    CURL* curl = curl_easy_init();
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping) break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        Result result;
        if (curl) {
            result = perform(curl, job);
        } else {
            result.transportCode = CURLE_FAILED_INIT;
            result.error = "could not create a transfer";
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) break;
        results.push_back(std::move(result));
    }
    if (curl) curl_easy_cleanup(curl);
}

void initCurl() {
    static std::once_flag done;
    std::call_once(done, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::HttpClient() : m_impl(new Impl) {
    initCurl();
    m_impl->worker = std::thread([impl = m_impl] { impl->run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    m_impl->wake.notify_all();
    if (m_impl->worker.joinable()) m_impl->worker.join();
    delete m_impl;
}

HttpClient* HttpClient::getInstance() {
    if (!s_instance) {
        s_instance = new HttpClient();
        DeliveryServices::add(&HttpClient::dispatchPending, &HttpClient::destroyInstance);
    }
    return s_instance;
}

void HttpClient::destroyInstance() {
    // Cleared first so a callback running further up the stack sees no client any more.
    HttpClient* client = std::exchange(s_instance, nullptr);
    delete client;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Job job{request->getRequestType(), request->getUrl(), request->getRequestData(), request->getHeaders(),
            m_connectTimeout,          m_readTimeout,     m_lowSpeedTimeout};
    m_impl->inFlight.emplace_back(request);
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->jobs.push_back(std::move(job));
    }
    m_impl->wake.notify_one();
}

std::size_t HttpClient::pendingCount() const { return m_impl->inFlight.size(); }

bool HttpClient::isInFlight(const HttpRequest* request) const {
    for (const RefPtr<HttpRequest>& r : m_impl->inFlight)
        if (r.get() == request) return true;
    return false;
}

HttpClient::DeliveryObserver& HttpClient::deliveryObserver() {
    static DeliveryObserver observer;
    return observer;
}

void HttpClient::setDeliveryObserver(DeliveryObserver observer) { deliveryObserver() = std::move(observer); }

void HttpClient::dispatchPending() {
    if (!s_instance) return;
    std::size_t ready;
    {
        std::lock_guard<std::mutex> lock(s_instance->m_impl->mutex);
        ready = s_instance->m_impl->results.size();
    }
    // Only what was finished on entry, so a callback that sends again cannot keep this frame busy;
    // the instance is looked up anew each time because a callback may destroy it.
    for (; ready > 0 && s_instance; --ready) {
        Impl* impl = s_instance->m_impl;
        Result result;
        {
            std::lock_guard<std::mutex> lock(impl->mutex);
            if (impl->results.empty()) break;  // a callback replaced the client with a new one
            result = std::move(impl->results.front());
            impl->results.pop_front();
        }
        // The one worker finishes jobs in the order they were sent, so results pair with inFlight.
        RefPtr<HttpRequest> request = std::move(impl->inFlight.front());
        impl->inFlight.pop_front();

        auto* response = new HttpResponse(request.get());
        response->setSucceed(result.succeed);
        response->setResponseCode(result.code);
        response->setTransportCode(result.transportCode);
        response->setResponseData(std::move(result.data));
        response->setErrorBuffer(std::move(result.error));
        // Copied out: the callback may set another callback or send the request again.
        RefPtr<Ref> target = request->getTarget();
        std::function<void(HttpResponse*)> callback = request->getCallback();
        if (deliveryObserver()) deliveryObserver()(request.get(), response);
        if (callback) callback(response);
        response->release();
        // Delivered: the request lets go of the target, unless the callback sent it again.
        if (!s_instance || !s_instance->isInFlight(request.get())) request->setResponseCallback(nullptr, nullptr);
    }
}

}  // namespace engine
