// Asynchronous HTTP client: one worker carries requests in commit order; replies arrive on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class HttpResponse;

// Sets libcurl up for the process on the first call; later calls return at once. Its set-up must not
// race with a transfer, so every user of libcurl (this client, uploads, picture, configuration and
// resource-pack downloads) calls it before starting its first one. Safe from any thread.
void initCurl();

class HttpRequest : public Ref {
public:
    enum class Type { Get, Post, Head };
    static HttpRequest* create();

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    void setUrl(std::string url) { m_url = std::move(url); }
    const std::string& getUrl() const { return m_url; }
    void setRequestData(std::string body) { m_body = std::move(body); }
    const std::string& getRequestData() const { return m_body; }
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& getTag() const { return m_tag; }
    // The callback's target is retained from send until delivery.
    void setResponseCallback(Ref* target, std::function<void(HttpResponse*)> callback);
    Ref* getTarget() const { return m_target.get(); }
    const std::function<void(HttpResponse*)>& getCallback() const { return m_callback; }

private:
    Type m_type = Type::Post;
    std::string m_url, m_body, m_tag;
    std::vector<std::string> m_headers;
    RefPtr<Ref> m_target;
    std::function<void(HttpResponse*)> m_callback;
};

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request) : m_request(request) {}
    HttpRequest* getHttpRequest() const { return m_request.get(); }
    // True when the transfer completed and the status was 200.
    bool isSucceed() const { return m_succeed; }
    long getResponseCode() const { return m_code; }
    const std::string& getResponseData() const { return m_data; }
    const std::string& getErrorBuffer() const { return m_error; }
    // libcurl's result of the transfer (0 when it completed, whatever the status).
    int getTransportCode() const { return m_transportCode; }

    void setSucceed(bool v) { m_succeed = v; }
    void setResponseCode(long v) { m_code = v; }
    void setResponseData(std::string v) { m_data = std::move(v); }
    void setErrorBuffer(std::string v) { m_error = std::move(v); }
    void setTransportCode(int v) { m_transportCode = v; }

private:
    RefPtr<HttpRequest> m_request;
    bool m_succeed = false;
    long m_code = 0;
    int m_transportCode = 0;
    std::string m_data, m_error;
};

class HttpClient {
public:
    static HttpClient* getInstance();
    // Joins the worker and drops pending work without delivering it (the director's reset, via DeliveryServices).
    static void destroyInstance();
    // Called by the director's step: delivers finished responses, in commit order, on the main thread.
    // After its callback the request lets go of the target.
    static void dispatchPending();

    // Retains the request; its type, URL, body, headers and the time-outs are taken as they are now.
    void send(HttpRequest* request);
    // Told of every delivery before its callback (the host's trace); null to stop. Never logs bodies itself.
    using DeliveryObserver = std::function<void(const HttpRequest*, const HttpResponse*)>;
    static void setDeliveryObserver(DeliveryObserver observer);
    void setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }
    int getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(int seconds) { m_readTimeout = seconds; }
    int getTimeoutForRead() const { return m_readTimeout; }
    // A transfer that moves less than 1 byte a second for this long fails (a silent server cannot hold
    // the one worker for the whole read time-out); 0 turns it off.
    void setLowSpeedTimeout(int seconds) { m_lowSpeedTimeout = seconds; }
    int getLowSpeedTimeout() const { return m_lowSpeedTimeout; }
    // Requests sent and not yet delivered.
    std::size_t pendingCount() const;

private:
    static DeliveryObserver& deliveryObserver();
    HttpClient();
    bool isInFlight(const HttpRequest* request) const;
    ~HttpClient();
    struct Impl;
    Impl* m_impl;
    int m_connectTimeout = 30;
    int m_readTimeout = 60;
    int m_lowSpeedTimeout = 15;
};

}  // namespace engine
