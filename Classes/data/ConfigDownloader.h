// Fetches the configuration files one after another on a worker thread into the writable folder.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Each address is saved under its last path segment in the folder given with it. A file is
// written beside its target and renamed over it only once the whole body arrived with status 200, so a
// reader never takes a partial or failed transfer for the file, and a failed transfer leaves the old
// file as it was. Results are handed to the main thread through the scheduler's main-thread queue.
class ConfigDownloader {
public:
    struct Result {
        std::string url;
        std::string fileName;  // last path segment of url
        bool ok = false;
        std::string error;     // why it failed; never the body
    };
    // Both run on the main thread: one call per address, then one when the queue ran empty.
    using ResultListener = std::function<void(const Result&)>;
    using IdleListener = std::function<void()>;

    ConfigDownloader(ResultListener onResult, IdleListener onIdle);
    // Cuts a running transfer short and joins the worker; results not yet delivered are dropped.
    ~ConfigDownloader();
    ConfigDownloader(const ConfigDownloader&) = delete;
    ConfigDownloader& operator=(const ConfigDownloader&) = delete;

    // Queues an address to be saved into folder (ending in "/"); the worker starts with the first one.
    void push(const std::string& url, const std::string& folder);
    // Addresses queued or in transfer (main-thread view: counts down as results are delivered).
    int pending() const;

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
