// Multipart picture upload with libcurl on a detached worker; the result goes back through the main-thread queue.
#include "net/FileUpload.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "net/FileUtil.h"
#include "net/RequestBoxes.h"
#include "net/RequestSession.h"

namespace {

// Uploads one picture without blocking the caller. startUpload checks the name and address, copies
// all settings into a Job and hands it to a worker, where uploadFile runs the blocking transfer.
// Refusals, failed starts and finished transfers all end in completeLater, which queues
// onUploadFinished for the main thread. The timeouts are atomic and the observer has a mutex, as
// they are shared by all uploads.
std::atomic<long> g_connectTimeoutMs{30000};
std::atomic<long> g_totalTimeoutMs{60000};

std::mutex g_observerMutex;
FileUpload::CompletionObserver g_observer;

// The reply body is not used; it is read and dropped so the transfer can finish.
size_t discardBody(char* /*data*/, size_t size, size_t count, void* /*user*/) { return size * count; }

}  // namespace

const char* FileUpload::resultName(Result result) {
    switch (result) {
        case Result::Uploaded: return "uploaded";
        case Result::Failed: return "failed";
        case Result::FileMissing: return "file missing";
        case Result::Refused: return "refused";
    }
    // Reached only by a value outside the enumerators; with no default label, the compiler can
    // warn when a new result lacks a name.
    return "unknown";
}

// Affects uploads started afterwards; a running one keeps the values copied into its job.
void FileUpload::setTimeouts(long connectTimeoutMs, long totalTimeoutMs) {
    g_connectTimeoutMs = connectTimeoutMs;
    g_totalTimeoutMs = totalTimeoutMs;
}

void FileUpload::setCompletionObserver(CompletionObserver observer) {
    std::lock_guard<std::mutex> lock(g_observerMutex);
    g_observer = std::move(observer);
}

bool FileUpload::isWebAddress(const std::string& url) {
    const auto schemeIs = [&](std::string_view scheme) {
        if (url.size() <= scheme.size() + 3) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return url.compare(scheme.size(), 3, "://") == 0;
    };
    return schemeIs("http") || schemeIs("https");
}

void FileUpload::startUpload(const std::string& fileName, Completion done) {
    // Done before a worker exists, because libcurl's global setup is not thread-safe in every
    // build.
    engine::initCurl();

    // The session and the timeouts are read here, on the calling thread, so the worker touches
    // only its own copy.
    Job job{fileName, FileUtil::pathInFolder(RequestSession::current().writablePath, fileName),
            RequestSession::current().uploadUrl, g_connectTimeoutMs.load(), g_totalTimeoutMs.load()};
    if (job.path.empty() || !isWebAddress(job.url)) {
        if (job.path.empty()) engine::log(engine::LogLevel::Warn, "upload refused: not a plain file name");
        if (job.url.empty()) engine::log(engine::LogLevel::Warn, "upload refused: no upload address");
        else if (!isWebAddress(job.url))
            engine::log(engine::LogLevel::Warn, "upload refused: not an http or https address");
        completeLater(fileName, Result::Refused, std::move(done));
        return;
    }
    // Shared, so that a worker that cannot be started still leaves the completion to report with. It
    // is only ever called on the main thread.
    auto shared = std::make_shared<Completion>(std::move(done));
    try {
        std::thread([job = std::move(job), shared] {
            const Result result = uploadFile(job);
            completeLater(job.fileName, result, std::move(*shared));
        }).detach();
    } catch (const std::system_error&) {
        engine::log(engine::LogLevel::Error, "create thread error");
        // The job was moved into the lambda, so the name comes from the parameter. The completion
        // is still intact in shared, since the lambda never ran.
        completeLater(fileName, Result::Failed, std::move(*shared));
    }
}

FileUpload::Result FileUpload::uploadFile(const Job& job) {
    const auto data = engine::FileUtils::getInstance()->getFileData(job.path);
    // Tested before any curl object is created, so this return has nothing to free.
    if (!data) return Result::FileMissing;

    CURL* curl = curl_easy_init();
    if (!curl) return Result::Failed;
    curl_mime* form = curl_mime_init(curl);
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, "sendfile");
    curl_mime_data(part, data->data(), data->size());
    // Data given from memory has no file name; setting one makes the server see the part as a
    // file.
    curl_mime_filename(part, job.fileName.c_str());
    curl_mime_type(part, "application/octet-stream");
    part = curl_mime_addpart(form);
    curl_mime_name(part, "submit");
    curl_mime_data(part, "send", CURL_ZERO_TERMINATED);
    // An empty "Expect:" keeps the client from waiting for a continue answer before the body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // Checked before the worker started; libcurl is told too, so no redirect or other path leaves http.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Ends a stalled transfer: below 1 byte per second for kLowSpeedSeconds, even if the total
    // timeout is still far off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    // Keeps libcurl from using signals for timeouts, which would be unsafe off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.totalTimeoutMs);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Freed only after the transfer, because the handle keeps pointers to the headers and the form
    // instead of copies.
    curl_slist_free_all(headers);
    curl_mime_free(form);
    curl_easy_cleanup(curl);

    if (code != CURLE_OK) {
        engine::log(engine::LogLevel::Warn, "upload failed: %s", curl_easy_strerror(code));
        return Result::Failed;
    }
    // An HTTP error still counts as CURLE_OK, so the status is checked separately: 204 is a
    // success, 404 a failure. Redirects are not followed, so 302 fails too.
    if (status < 200 || status > 299) {
        engine::log(engine::LogLevel::Warn, "upload failed: status %ld", status);
        return Result::Failed;
    }
    return Result::Uploaded;
}

void FileUpload::completeLater(std::string fileName, Result result, Completion done) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [fileName = std::move(fileName), result, done = std::move(done)] { onUploadFinished(fileName, result, done); });
}

void FileUpload::onUploadFinished(const std::string& fileName, Result result, const Completion& done) {
    // The wait box closes first, so a completion may open a box of its own.
    RequestBoxes::get().closeWaitWin();
    if (done) done(fileName, result);
    CompletionObserver observer;
    {
        std::lock_guard<std::mutex> lock(g_observerMutex);
        // Copied under the lock but called outside it, so an observer may call
        // setCompletionObserver without a deadlock.
        observer = g_observer;
    }
    if (observer) observer(fileName, result);
}
