// Fetches the configuration files one after another on a worker thread into the writable folder.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// Each address is saved under its last path segment in the folder given with it. A file is
// written beside its target and renamed over it only once the whole body arrived with status 200 (as
// long as its announced length, or a chunked body with its last chunk: a body whose end the server did
// not announce cannot be told whole and is refused) and the check given for it finds nothing wrong, so a
// reader never takes a partial, failed or foreign transfer for the file, and a failed one leaves the old
// file as it was. A transfer has an overall deadline and fails when it moves less than 1 byte a second
// for the low-speed time. Results are handed to the main thread through the scheduler's main-thread queue.
class ConfigDownloader {
public:
    struct Result {
        std::string url;
        std::string fileName;  // last path segment of url
        bool ok = false;
        std::string error;  // why it failed; never the body
    };
    // Both run on the main thread: one call per address, then one when the queue ran empty.
    using ResultListener = std::function<void(const Result&)>;
    using IdleListener = std::function<void()>;
    // Why a whole body may not become the file ("" when it may); run on the worker thread.
    using Check = std::function<std::string(const std::string& fileName, std::string_view body)>;

    ConfigDownloader(ResultListener onResult, IdleListener onIdle, Check check = nullptr);
    // Cuts a running transfer short and joins the worker; results not yet delivered are dropped.
    ~ConfigDownloader();
    ConfigDownloader(const ConfigDownloader&) = delete;
    ConfigDownloader& operator=(const ConfigDownloader&) = delete;

    // Queues an address to be saved into folder (ending in "/"); the worker starts with the first one.
    void push(const std::string& url, const std::string& folder);
    // Addresses queued or in transfer (main-thread view: counts down as results are delivered).
    int pending() const;
    // The overall deadline and the low-speed time of transfers started from now on.
    void setTimeouts(long deadlineSeconds, long lowSpeedSeconds);
    static constexpr long kDefaultDeadlineSeconds = 120;
    static constexpr long kDefaultLowSpeedSeconds = 30;

    // Largest body accepted; a larger one fails the transfer.
    static constexpr std::size_t kMaxBytes = 64u << 20;
    // The name a file is saved under: the address's last path segment without query or fragment;
    // empty when that is no safe file name.
    static std::string fileNameOf(const std::string& url);

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);
    static Result fetch(Shared& shared, const std::string& folder, const std::string& url);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};
