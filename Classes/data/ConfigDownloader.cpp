// The configuration download worker on libcurl.
#include "data/ConfigDownloader.h"

#include <curl/curl.h>

#include <cctype>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"

// Downloads queued addresses one at a time on a worker thread and reports each outcome on the main
// thread. push adds to the queue and wakes run, which takes the front entry, lets fetch transfer,
// judge and store it, and posts the result to the scheduler. This state is held by shared_ptr from
// the downloader, the worker and each posted result, so it outlives the downloader while a result
// still waits. The mutex guards the queue and the time-outs; pending and alive belong to the main
// thread alone.
struct ConfigDownloader::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::string, std::string>> queue;  // address, folder
    // Atomic because the progress callback and the worker read it without holding the mutex.
    std::atomic<bool> stopping{false};
    // Main thread only: cleared by the destructor so results still queued for the main thread are dropped.
    bool alive = true;
    // Raised by push and lowered on delivery, so a finished file counts until the main thread has
    // handled its result.
    int pending = 0;
    ResultListener onResult;
    IdleListener onIdle;
    Check check;                                     // set before the worker starts, then only read
    long deadlineSeconds = kDefaultDeadlineSeconds;  // under the mutex
    long lowSpeedSeconds = kDefaultLowSpeedSeconds;  // under the mutex
};

namespace {

// The body is collected in memory, so nothing reaches the disk before fetch has judged the whole
// of it.
struct Body {
    std::string data;
    bool tooLarge = false;
};

// The limit is tested before appending, so a body of exactly 64 << 20 = 67,108,864 bytes still
// passes and one more byte fails. The flag lets fetch name the size as the cause instead of
// libcurl's general write error.
size_t writeBody(char* ptr, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    if (body->data.size() + n > ConfigDownloader::kMaxBytes) {
        body->tooLarge = true;
        return 0;  // fails the transfer
    }
    body->data.append(ptr, n);
    return n;
}

// Notes whether the body comes in chunks (the last chunk then tells that it is whole).
size_t readHeader(char* data, size_t size, size_t count, void* user) {
    // libcurl takes any return value other than the full byte count as a failure, so the count is
    // returned for lines of no interest too.
    const size_t n = size * count;
    std::string line(data, n);
    // Header names and the word "chunked" may come in any letter case, so the line is lowered
    // before comparing.
    for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (line.rfind("transfer-encoding:", 0) == 0 && line.find("chunked") != std::string::npos)
        *static_cast<bool*>(user) = true;
    // A new response (after a redirect) starts afresh.
    if (line.rfind("http/", 0) == 0) *static_cast<bool*>(user) = false;
    return n;
}

// Lets the destructor cut a transfer short instead of waiting out its time-out.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes libcurl abort the transfer, which then ends in fetch as a failed
    // one.
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

ConfigDownloader::ConfigDownloader(ResultListener onResult, IdleListener onIdle, Check check)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->onResult = std::move(onResult);
    m_shared->onIdle = std::move(onIdle);
    m_shared->check = std::move(check);
    // Done on the constructing thread, before any worker can exist that creates a transfer.
    engine::initCurl();
}

ConfigDownloader::~ConfigDownloader() {
    m_shared->alive = false;
    {
        // stopping is set under the mutex so that the worker cannot test its wait condition, miss
        // the change and then sleep through the notification, which would leave the join below
        // waiting forever.
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->queue.clear();
    }
    m_shared->wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

int ConfigDownloader::pending() const { return m_shared->pending; }

void ConfigDownloader::setTimeouts(long deadlineSeconds, long lowSpeedSeconds) {
    // fetch copies both values when it starts, so a transfer already running keeps the old ones.
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->deadlineSeconds = deadlineSeconds;
    m_shared->lowSpeedSeconds = lowSpeedSeconds;
}

void ConfigDownloader::push(const std::string& url, const std::string& folder) {
    // Counted before the worker can see the entry. Three pushes give 3, and the deliveries take it
    // to 2, 1 and 0.
    ++m_shared->pending;
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->queue.emplace_back(url, folder);
    // The first push starts the thread while the mutex is held; the worker waits for the lock and
    // then finds the entry in the queue. It gets its own share of the state, not a pointer to the
    // downloader.
    if (!m_worker.joinable()) m_worker = std::thread(&ConfigDownloader::run, m_shared);
    m_shared->wake.notify_all();
}

std::string ConfigDownloader::fileNameOf(const std::string& url) {
    // Query and fragment are cut first, so a slash inside them cannot be taken for a path
    // separator: "conf/all.json?from=a/b" gives "all.json". Without any slash, find_last_of
    // returns npos, npos + 1 wraps to 0 and the whole path is the name.
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.find_last_of('/') + 1);
    return engine::FileUtils::isSafeRelativeName(name) ? name : std::string();
}

ConfigDownloader::Result ConfigDownloader::fetch(Shared& shared, const std::string& folder, const std::string& url) {
    Result result;
    result.url = url;
    result.fileName = fileNameOf(url);
    if (result.fileName.empty()) {
        result.error = "no file name in the address";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "could not create a transfer";
        return result;
    }
    Body body;
    bool chunked = false;
    long deadline, lowSpeed;
    {
        // Held only for the copy, so push and setTimeouts never wait for a transfer.
        std::lock_guard<std::mutex> lock(shared.mutex);
        deadline = shared.deadlineSeconds;
        lowSpeed = shared.lowSpeedSeconds;
    }
    // libcurl writes its detailed message here during the transfer, so the buffer has to live
    // until the result is made; it stays empty when there is no detail.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The address comes from the version file; never let it reach local files or other schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // One redirect is followed; a second one fails the transfer.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 1L);
    curl_easy_setopt(curl, CURLOPT_AUTOREFERER, 1L);
    // Keeps libcurl from using signals for its time-outs, which does not work reliably outside the
    // main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled transfer fails instead of hanging (less than 1 byte/s for the low-speed time), and one
    // that drips faster than that still ends at the deadline.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, lowSpeed);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, deadline);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &chunked);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // libcurl leaves the progress callback uncalled unless this is switched off, and the
    // destructor's early stop depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &shared.stopping);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t announced = -1;
    // Stays at -1 when the server announced no length. Both queries need the handle, so they come
    // before the cleanup.
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    curl_easy_cleanup(curl);

    std::string problem;
    // The tests run from the transport inward: transfer, status, completeness, content, storage.
    // The check therefore sees only whole bodies with status 200, and the target file is touched
    // only after all the others have passed.
    if (code != CURLE_OK) {
        result.error =
            body.tooLarge ? std::string("file too large") : (errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
    } else if (status != 200) {
        result.error = "HTTP status " + std::to_string(status);
    } else if (announced >= 0 && static_cast<curl_off_t>(body.data.size()) != announced) {
        result.error = "the body is not as long as announced";
    } else if (announced < 0 && !chunked) {
        result.error = "the server did not say where the body ends";
    } else if (shared.check && !(problem = shared.check(result.fileName, body.data)).empty()) {
        result.error = "not taken: " + problem;
    } else if (!engine::FileUtils::getInstance()->writeFileAtomically(folder + result.fileName, body.data)) {
        result.error = "could not write the file";
    } else {
        result.ok = true;
    }
    return result;
}

void ConfigDownloader::run(std::shared_ptr<Shared> shared) {
    for (;;) {
        std::string url, folder;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            // The condition is tested before sleeping, so an entry pushed while the worker was
            // busy is picked up without a further wake-up.
            shared->wake.wait(lock, [&] { return shared->stopping || !shared->queue.empty(); });
            if (shared->stopping) return;
            // Both strings are moved out before pop_front destroys the entry.
            std::tie(url, folder) = std::move(shared->queue.front());
            shared->queue.pop_front();
        }
        // Runs without the lock, so the main thread can keep queueing meanwhile.
        Result result = fetch(*shared, folder, url);
        if (shared->stopping) return;
        // The closure's share of the state keeps the listener being called alive even if that
        // listener destroys the downloader.
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([shared, result] {
            if (!shared->alive) return;
            // Lowered before the listener runs. An address pushed from inside the listener makes
            // it non-zero again, and the idle call then waits for that one too.
            --shared->pending;
            if (shared->onResult) shared->onResult(result);
            // The listener may have dropped the downloader.
            if (shared->alive && shared->pending == 0 && shared->onIdle) shared->onIdle();
        });
    }
}
