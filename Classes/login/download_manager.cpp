// Resource-pack and small-file downloads with libcurl on detached worker threads.
#include "login/download_manager.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "login/FileInfo.h"
#include "login/LoginNotifications.h"
#include "net/FileUtil.h"
#include "net/SimpleAsyncEventPump.h"
#include "net/SimpleEventObject.h"
#include "net/WorkerThread.h"
#include "shell/hub/Global.h"

namespace {

// Guards g_timing, which worker threads read while another thread may be setting it. Both
// accessors copy the whole struct under the lock, so a reader gets one consistent set of limits
// and not a mix of old and new.
std::mutex g_timingMutex;
download_manager::timing g_timing;

constexpr double kProgressIntervalMs = 500;

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

// Drops the result of fclose, so it suits only the early exits. Code that must know whether the
// last buffered bytes reached the disk releases the pointer and calls fclose itself, as
// fetchSmallFile and download_one_file do.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

void applyCommonOptions(CURL* curl, const std::string& url, const download_manager::timing& limits) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Addresses come from the gate or the version file: never let one reach local files or other schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // These transfers run on worker threads, where libcurl must not use signals for its time-outs:
    // signals belong to the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
}

// Gives 0 for a missing path, for anything that is not a regular file and for an empty file alike;
// download_one_file treats all three as nothing to resume.
long long localFileLength(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    return static_cast<long long>(info.st_size);
}

// Transfer callbacks ------------------------------------------------------------------------------

std::size_t write_callback(char* data, std::size_t size, std::size_t count, void* file) {
    // A short count fails the transfer.
    return std::fwrite(data, 1, size * count, static_cast<std::FILE*>(file));
}

// Takes every header block whole and keeps nothing.
std::size_t save_hander(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// One file transfer's progress state, on the worker's stack.
struct progress_context {
    // Not owned. start_thread frees the job only after its last file, so the pointer holds for the
    // whole transfer.
    const download_manager::ST_DOWNLOAD_FILES_INFO* job = nullptr;
    double last_ms = 0;     // time of the last record (the file's start at first)
    double start_size = 0;  // the offset the transfer began at
    double old_size = 0;    // bytes received at the last record
};

// The three numbers are captured by value because the queued function may run after the worker has
// gone on to another file or freed its job.
void postFileInfo(int done, int total, int speed) {
    // FileInfo and the notification centre belong to the main thread.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([done, total, speed] {
        FileInfo* info = FileInfo::create();
        info->done = done;
        info->total = total;
        info->speed = speed;
        engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kDownloadFileUdpate, info);
    });
}

// Converting a double outside the int range is undefined, so the value is limited first:
// 3,000,000,000 becomes 2147483647. Fractions are cut toward zero.
int clampToInt(double value) { return static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0)); }

// libcurl calls this far more often than anyone needs a report, so most calls return early. The
// counts cover this transfer alone; what was on disk before it comes from the context.
int progress_callback(void* user, curl_off_t to_receive, curl_off_t received, curl_off_t, curl_off_t) {
    auto* context = static_cast<progress_context*>(user);
    // The expected size is 0 until the reply's length is known. A reply without a length therefore
    // produces no progress reports at all.
    if (to_receive <= 0) return 0;
    const double now = Global::getSystemTime();
    const double elapsed = now - context->last_ms;
    // Besides spacing the reports, this keeps the division below sound: past this point elapsed is
    // above 500, never zero or negative.
    if (elapsed <= kProgressIntervalMs) return 0;
    context->last_ms = now;
    const double got = static_cast<double>(received);
    // Bytes per millisecond since the last record: 1,024,000 new bytes in 512 ms give 2000.
    // old_size may be moved forward only after this, or the difference would be zero.
    const int speed = clampToInt(static_cast<double>(clampToInt(got - context->old_size)) / elapsed);
    context->old_size = got;
    // The main thread gets whole-file figures: a resume at 3000 bytes with 1000 of 7000 received
    // reports 4000 of 10000. The owner's hook below gets the bare 1000 and 7000.
    postFileInfo(clampToInt(context->start_size + got),
                 clampToInt(context->start_size + static_cast<double>(to_receive)), speed);
    if (context->job->owner.progress) context->job->owner.progress({now, got, static_cast<double>(to_receive)});
    return 0;  // never aborts the transfer
}

// RangeRefused is kept apart from Failed because download_one_file answers it by deleting the
// local file and starting over, while after Failed it keeps the partial file.
enum class Transfer { Whole, RangeRefused, Failed };

// Writes through a stream the caller owns and closes. The offset must equal the length of the file
// behind that stream, since the received bytes are simply appended there.
Transfer transferPack(const std::string& url, std::FILE* file, long long offset, progress_context& context) {
    CurlHandle curl(curl_easy_init());
    if (!curl) return Transfer::Failed;
    const download_manager::timing& limits = context.job->limits;
    applyCommonOptions(curl.get(), url, limits);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // One redirect is followed; a second one makes the transfer fail.
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_AUTOREFERER, 1L);
    // No overall limit for a large pack, but a stalled one fails instead of waiting for ever.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, limits.stall_seconds);
    // With 0 libcurl asks for the whole file; with 400 it asks for the bytes from position 400 on.
    curl_easy_setopt(curl.get(), CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(offset));
    // An error page is never written into the pack.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, write_callback);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file);
    // libcurl leaves progress reporting off by default, and the callback would not be called
    // without this.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, progress_callback);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &context);
    const CURLcode code = curl_easy_perform(curl.get());
    // Stays 0 when no reply came, so a failed connection is not mistaken for a 416 and is judged
    // by its curl code.
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // A server that ignores the range (libcurl's range error) or refuses it (416).
    if (code == CURLE_RANGE_ERROR || status == 416) return Transfer::RangeRefused;
    // Must stay behind the range test: a 416 is an HTTP error too, and taken here it would end the
    // file instead of restarting it.
    if (code != CURLE_OK) {
        std::printf("download file %s failed: %s\n", url.c_str(), curl_easy_strerror(code));
        return Transfer::Failed;
    }
    // Only the part that was asked for counts: a whole file for a fresh start, a range for a resume.
    if (status != (offset > 0 ? 206 : 200)) {
        // A CURLE_OK transfer can still get here, for example when a fresh start is answered with
        // 204 or 206.
        std::printf("download file %s failed: status %ld\n", url.c_str(), status);
        return Transfer::Failed;
    }
    return Transfer::Whole;
}

// Fetches into path with no progress; the old file is gone first and the new one appears only whole.
bool fetchSmallFile(const std::string& url, const std::string& path, const download_manager::timing& limits) {
    engine::initCurl();
    std::remove(path.c_str());
    std::printf("download remote file: %s\n", url.c_str());
    // Beside the target, so the final rename stays within one folder and needs no copying.
    const std::string partial = path + ".part";
    FileHandle file(std::fopen(partial.c_str(), "wb"));
    if (!file) {
        engine::log(engine::LogLevel::Warn, "download_manager::get_remote_file open file failed: %s", path.c_str());
        return false;
    }
    CurlHandle curl(curl_easy_init());
    // Stays false when no curl handle could be made; that case then goes through the same closing
    // and removal as a failed transfer.
    bool ok = false;
    if (curl) {
        applyCommonOptions(curl.get(), url, limits);
        curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, limits.fetch_stall_seconds);
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, limits.fetch_seconds);
        curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, write_callback);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
        // Redirects are not followed here, and FAILONERROR refuses only 400 and above. A 301
        // therefore passes the transfer itself and is turned down by the test for 200.
        long status = 0;
        ok = curl_easy_perform(curl.get()) == CURLE_OK &&
             curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
    }
    // fclose stands first so that it runs after a failed transfer too. It also writes out what is
    // still buffered, so a full disk can show up only here, and it has to come before the rename.
    // Releasing the handle prevents a second close.
    ok = std::fclose(file.release()) == 0 && ok;
    ok = ok && std::rename(partial.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(partial.c_str());
        std::printf("download remote file failed :%s\n", url.c_str());
    }
    // The old file went first, and the new one may have come.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    return ok;
}

// The braces zero the whole record, padding included, so the 12 bytes handed to the pump hold no
// leftover stack contents.
void pushResult(SimpleAsyncEventPump* pump, int type, int id, bool ok, int failedTries) {
    ST_DOWNLOAD_RESULT_INFO record{};
    record.id = id;
    record.success = ok ? 1 : 0;
    record.failed_tries = failedTries;
    pump->PushEvent(type, &record, sizeof record, 0, 0);
}

}  // namespace

// Event records --------------------------------------------------------------------------------------

bool ST_START_DOWNLOAD_INFO::from_event(const SimpleEventObject* event, ST_START_DOWNLOAD_INFO& out) {
    // The size of the part before the name: two doubles, 16 bytes.
    constexpr std::size_t numbers = offsetof(ST_START_DOWNLOAD_INFO, file_name);
    // Cleared before any check, so a false return leaves an empty record and not the values of an
    // earlier event.
    out = ST_START_DOWNLOAD_INFO{};
    // Compared as int: a negative size is refused here, whereas as size_t it would pass for a huge
    // one.
    if (!event || event->get_data_size() < static_cast<int>(numbers)) return false;
    const unsigned char* data = event->get_data();
    // Copied byte by byte because the event's data is a plain byte buffer that need not be aligned
    // for a double.
    std::memcpy(&out.resume_offset, data + offsetof(ST_START_DOWNLOAD_INFO, resume_offset), sizeof out.resume_offset);
    std::memcpy(&out.start_time, data + offsetof(ST_START_DOWNLOAD_INFO, start_time), sizeof out.start_time);
    // Data of 22 bytes leaves 6 for the name; data of 300 bytes would leave 284, which is cut to
    // 255.
    const std::size_t available = std::min(static_cast<std::size_t>(event->get_data_size()) - numbers, kNameBytes);
    const auto* name = reinterpret_cast<const char*>(data + numbers);
    const std::size_t length = strnlen(name, available);
    std::memcpy(out.file_name, name, length);
    // length is at most 255, so the terminator always fits in the 256-byte array.
    out.file_name[length] = '\0';
    return true;
}

// Timing ---------------------------------------------------------------------------------------------

void download_manager::set_timing(const timing& limits) {
    std::lock_guard<std::mutex> lock(g_timingMutex);
    g_timing = limits;
}

download_manager::timing download_manager::get_timing() {
    std::lock_guard<std::mutex> lock(g_timingMutex);
    return g_timing;
}

// The manager ----------------------------------------------------------------------------------------

download_manager::download_manager(SimpleAsyncEventPump* pump) : m_pump(pump) {}

download_manager::~download_manager() = default;

bool download_manager::start_new(const vect_file_info* files, int mode, const char*, download_job_owner owner) {
    // The worker does not clear this flag when it ends. It stays set until progress_over is
    // called, so a finished job still blocks a new one until its end has been taken.
    if (m_in_progress) {
        engine::log(engine::LogLevel::Warn, "download_manager::start_new already in progress");
        return false;
    }
    // start_thread calls this hook without testing it, and an empty std::function would throw on
    // the worker thread. The other two hooks are tested and may be empty.
    if (!owner.ended) {
        engine::log(engine::LogLevel::Error, "download_manager::start_new without an owner to tell its end");
        return false;
    }
    engine::initCurl();
    m_files = files;
    auto job = std::make_unique<ST_DOWNLOAD_FILES_INFO>();
    job->pump = m_pump;
    // A null list leaves the job without files; it then still runs and reports success.
    assign_files_vector(files, &job->files);
    job->mode = mode;
    job->folder = Global::instance()->writablePath;
    if (!job->folder.empty() && job->folder.back() != '/') job->folder += '/';
    job->owner = std::move(owner);
    // Taken once, so every pack transfer of this job uses the same limits even if set_timing is
    // called meanwhile. The size probe reads the current ones itself.
    job->limits = get_timing();
    // Set before the thread starts: a short job could end at once, and setting the flag afterwards
    // would undo the owner's progress_over.
    m_in_progress = true;
    // From here the raw pointer has one owner: start_thread frees it at its end, or the branch
    // below does when no thread started.
    ST_DOWNLOAD_FILES_INFO* work = job.release();
    if (!WorkerThread::startDetached([work] { start_thread(work); })) {
        safe_delete_download_files_info(work);
        m_in_progress = false;
        return false;
    }
    return true;
}

// The hooks hold the pump's bare pointer, so the pump must outlive the job. The id is kept here
// because the job itself passes only its success.
download_job_owner download_manager::pump_owner(SimpleAsyncEventPump* pump, int id) {
    download_job_owner owner;
    owner.file_started = [pump](const std::string& name, double offset, double start) {
        ST_START_DOWNLOAD_INFO record{};
        record.resume_offset = offset;
        record.start_time = start;
        // The record holds 255 bytes of the name at most.
        const std::size_t length = std::min(name.size(), ST_START_DOWNLOAD_INFO::kNameBytes);
        std::memcpy(record.file_name, name.data(), length);
        record.file_name[length] = '\0';
        // Sends only the used part of the record: for "a.zip" that is 16 + 5 + 1 = 22 bytes, which
        // from_event reads back by the same offsets.
        pump->PushEvent(kEventFileStart, &record,
                        static_cast<int>(offsetof(ST_START_DOWNLOAD_INFO, file_name) + length + 1), 0, 0);
    };
    owner.progress = [pump](const ST_DOWNLOAD_PROGRESS_INFO& progress) {
        pump->PushEvent(kEventProgress, &progress, sizeof progress, 0, 0);
    };
    owner.ended = [pump, id](bool ok) { pushResult(pump, kEventPacksOver, id, ok, 0); };
    return owner;
}

void download_manager::start_thread(ST_DOWNLOAD_FILES_INFO* job) {
    bool ok = true;
    for (const file_info& file : job->files) {
        if (!download_one_file(file, *job)) {
            ok = false;
            // Files fetched before the failure stay on disk; a later job finds their size equal to
            // the server's and skips them.
            break;
        }
    }
    // The hook lives inside the job, so it must be called before the job is freed.
    job->owner.ended(ok);
    safe_delete_download_files_info(job);
}

// Chooses between skipping, resuming and starting afresh by comparing the local length with the
// server's, then lets transferPack fetch the rest. Runs on the worker thread, since both the probe
// and the transfer block.
bool download_manager::download_one_file(const file_info& file, const ST_DOWNLOAD_FILES_INFO& job) {
    // The address names the file; a last part that is no plain file name is refused.
    const std::string name = file.url.substr(file.url.find_last_of('/') + 1);
    // An address without "/" is taken whole as the name, because npos + 1 wraps to 0; one that
    // ends in "/" gives an empty name.
    const std::string path = FileUtil::pathInFolder(job.folder, name);
    if (path.empty()) {
        engine::log(engine::LogLevel::Warn, "download_manager: refused a pack address without a plain file name");
        return false;
    }
    // A refused range restarts the file once from zero.
    for (int attempt = 0; attempt < 2; ++attempt) {
        long long offset = 0;
        const long long local = localFileLength(path);
        if (local > 0) {
            // Asked only when there is something on disk, so a fresh download costs no extra
            // request.
            const long long remote = get_remote_file_size(file.url);
            if (remote == local) return true;  // already fetched
            // With 400 bytes here and 1000 on the server the transfer starts at 400. With 1200
            // here, or a failed probe (-1), the file is deleted and the offset stays 0.
            if (local < remote) offset = local;
            else std::remove(path.c_str());  // longer than the server's, or unknown: start again
        }
        // "ab" keeps the bytes already there and adds after them; "wb" would empty the file and
        // make the range land at the wrong place.
        FileHandle out(std::fopen(path.c_str(), offset > 0 ? "ab" : "wb"));
        if (!out) {
            engine::log(engine::LogLevel::Warn, "download_manager: cannot open %s for writing", path.c_str());
            return false;
        }
        progress_context context;
        context.job = &job;
        context.start_size = static_cast<double>(offset);
        context.last_ms = Global::getSystemTime();
        // On a restart this hook is called again for the same file, now with offset 0.
        if (job.owner.file_started) job.owner.file_started(name, context.start_size, context.last_ms);
        const Transfer result = transferPack(file.url, out.get(), offset, context);
        // Closing writes out the buffered rest, so a transfer counts as whole only if this
        // succeeds. It also comes before the length is read for the log.
        const bool closed = std::fclose(out.release()) == 0;
        if (result == Transfer::Whole && closed) {
            engine::log(engine::LogLevel::Info, "download file %s, local_file_length %lld", file.url.c_str(),
                        localFileLength(path));
            return true;
        }
        if (result != Transfer::RangeRefused) return false;  // the partial file stays for resuming
        // With the file gone, the second attempt finds length 0, skips the probe and asks for the
        // whole file.
        std::remove(path.c_str());
        // No range was asked for, so a second attempt would only repeat the same request.
        if (offset == 0) return false;
    }
    return false;
}

bool download_manager::start_download_remote_file_asynchronous(int id, const std::string& url,
                                                               const std::string& local_path, int tries,
                                                               int pause_seconds) {
    if (m_in_progress) {
        engine::log(engine::LogLevel::Warn,
                    "download_manager::start_download_remote_file_asynchronous already in progress");
        return false;
    }
    if (!m_pump) {
        engine::log(engine::LogLevel::Error,
                    "download_manager::start_download_remote_file_asynchronous without a pump");
        return false;
    }
    engine::initCurl();
    m_in_progress = true;
    // A local copy, so that the lambda captures the pump and not this: the worker never touches
    // the manager. The pump must still be there when the result is pushed.
    SimpleAsyncEventPump* pump = m_pump;
    const timing limits = get_timing();
    // Capturing by value copies the strings behind the url and local_path references, which the
    // caller may drop as soon as this returns.
    if (!WorkerThread::startDetached([=] {
            std::this_thread::sleep_for(std::chrono::milliseconds(limits.single_job_delay_ms));
            bool ok = false;
            int failed = 0;
            // With 3 tries, two failures and then a success push ok with 2 failed tries; three
            // failures push 3, after two pauses. With tries at 0 or below nothing is fetched, and
            // the result is a failure with 0 failed tries.
            for (int attempt = 0; attempt < tries && !ok; ++attempt) {
                ok = fetchSmallFile(url, local_path, limits);
                if (ok) break;
                failed = attempt + 1;
                if (attempt + 1 < tries) std::this_thread::sleep_for(std::chrono::seconds(pause_seconds));
            }
            pushResult(pump, kEventRemoteFileOver, id, ok, failed);
        })) {
        m_in_progress = false;
        return false;
    }
    return true;
}

bool download_manager::get_remote_file(const std::string& url, const std::string& local_path) {
    return fetchSmallFile(url, local_path, get_timing());
}

bool download_manager::get_remote_file(const std::string& url, const std::string& local_path, int tries,
                                       int pause_seconds) {
    // With tries at 0 or below the result is false and the old file is left alone.
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (get_remote_file(url, local_path)) return true;
        engine::log(engine::LogLevel::Warn, "download_manager::get_remote_file download file %s, failed", url.c_str());
        std::this_thread::sleep_for(std::chrono::seconds(pause_seconds));
    }
    return false;
}

long long download_manager::get_remote_file_size(const std::string& url) {
    engine::initCurl();
    CurlHandle curl(curl_easy_init());
    if (!curl) return -1;
    const timing limits = get_timing();
    applyCommonOptions(curl.get(), url, limits);
    // Sends a HEAD request, so the length arrives without the file's content.
    curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
    // The callback must return the full size of each block; any other count would make libcurl
    // fail the request.
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, save_hander);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 1L);
    // The length of an error page is no file size.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, limits.probe_seconds);
    if (curl_easy_perform(curl.get()) != CURLE_OK) return -1;
    // libcurl also reports -1 when the reply has no length, so both cases leave by the same value.
    // After a redirect the length is that of the final reply.
    curl_off_t length = -1;
    if (curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) return -1;
    return length < 0 ? -1 : static_cast<long long>(length);
}

// Formatters -----------------------------------------------------------------------------------------

void download_manager::auto_format_eta_string(int seconds, std::string& out) {
    // For 90061 seconds this gives 1 day, 1 hour, 1 minute and 1 second.
    const int d = seconds / 86400, h = (seconds % 86400) / 3600, m = (seconds % 3600) / 60, r = seconds % 60;
    out = "剩余 ";
    // The thresholds look at the total and not at each part, so zero parts below the largest unit
    // are still written: 86400 gives 1 day, 0 hours, 0 minutes and 0 seconds.
    if (seconds >= 86400) out += std::to_string(d) + " 天 ";
    if (seconds >= 3600) out += std::to_string(h) + " 小时 ";
    if (seconds >= 60) out += std::to_string(m) + " 分 ";
    // For 0 to 59 both choices are equal; the difference is for negative input, where -75 is shown
    // as -75 and not as the remainder -15.
    out += std::to_string(seconds < 60 ? seconds : r) + " 秒";
}

void download_manager::auto_format_byte_size_string(double bytes, std::string& out) {
    // Limited to just inside the range of long long, as converting a larger double would be
    // undefined.
    const long long n = static_cast<long long>(std::clamp(bytes, -9.0e18, 9.0e18));
    constexpr long long kb = 1024, mb = kb * 1024, gb = mb * 1024;
    // The comparisons are strict and the division cuts: 1024 gives "1024b", 1025 gives "1kb" and
    // 1,572,864 gives "1mb". Negative counts fall through to "b".
    if (n > gb) out = std::to_string(n / gb) + "gb";
    else if (n > mb) out = std::to_string(n / mb) + "mb";
    else if (n > kb) out = std::to_string(n / kb) + "kb";
    else out = std::to_string(n) + "b";
}

// Job records ----------------------------------------------------------------------------------------

void download_manager::assign_files_vector(const vect_file_info* source, vect_file_info* target) {
    // The two must be different vectors: insert may not take its range from the vector it is
    // growing.
    if (!source || !target) return;
    target->insert(target->end(), source->begin(), source->end());
}

// Also destroys the owner's hooks, so none of them may be called afterwards. Deleting null does
// nothing.
void download_manager::safe_delete_download_files_info(ST_DOWNLOAD_FILES_INFO* job) { delete job; }
