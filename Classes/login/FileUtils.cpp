// The older download queue: queued file addresses fetched one after another into the writable folder.
#include "login/FileUtils.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/String.h"
#include "engine/io/HttpClient.h"
#include "engine/io/MessageBox.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "login/BarMsg.h"
#include "login/CheckVersionScene.h"
#include "login/LoginNotifications.h"
#include "net/WorkerThread.h"
#include "shell/hub/Global.h"

// Fetches a list of addresses on one detached worker, appends each to a local file named after it,
// and reports through the main thread. startDownThread copies the queue, downloadAll walks it with
// fetchOne, and curl calls progressCall, which lets progressStep decide whether checkScene gets a
// record. The class-wide values describe the one file in progress, so s_running admits a single
// run at a time. A size kept in the user settings under the file's name tells a finished file from
// a partial one. uploadFile is a separate path that uses none of this queue state.
engine::Array* FileUtils::downloads = new engine::Array();
engine::Array* FileUtils::speeds = new engine::Array();
std::size_t FileUtils::needDownCount = 1;
std::string FileUtils::cur_fileName;
double FileUtils::startSize = 0;
double FileUtils::totalSize = 0;
double FileUtils::perTime = 0;
double FileUtils::oldSize = 0;
int FileUtils::addTime = 0;
int FileUtils::addSize = 0;
int FileUtils::fiveCount = 0;
CheckVersionScene* FileUtils::checkScene = nullptr;
std::thread::id FileUtils::threadID;
std::atomic<bool> FileUtils::s_running{false};

namespace {

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;
// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Steady clock, so a change of the device's time cannot bend the measured intervals; only
// differences between two values mean anything.
double nowMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Gives -1 for a missing path or one that is no regular file, which keeps an existing empty file
// (0) apart from no file.
long long localLength(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

// Converting a double outside int's range is undefined in C++, so byte counts beyond 2147483647
// stop at that value.
int clampInt(double value) {
    if (value > 2147483647.0) return 2147483647;
    if (value < -2147483647.0) return -2147483647;
    return static_cast<int>(value);
}

bool webAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

void onMainThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}

// curl passes a size of 1, so the item count equals the byte count. A short write, as on a full
// disk, makes curl abort and the file ends as Failed.
size_t writeBlock(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file));
}

// Runs on the worker inside curl_easy_perform. It returns 0 on every path because another value
// would abort the transfer; the total is 0 until curl knows the length.
int progressCall(void* address, curl_off_t toReceive, curl_off_t received, curl_off_t, curl_off_t) {
    if (!address || toReceive <= 0) return 0;
    FileUtils::Progress progress;
    if (!FileUtils::progressStep(nowMs(), static_cast<double>(toReceive), static_cast<double>(received), progress))
        return 0;
    // The record is made on the main thread, where the scene reads it.
    onMainThread([progress] {
        // Tested when the work runs, not when it is queued: the scene may have gone in between.
        if (!FileUtils::checkScene) return;
        engine::RefPtr<BarMsg> record(BarMsg::create());
        record->totalSize = progress.total;
        record->doneSize = progress.done;
        record->speed = progress.speed;
        record->fileName = progress.name;
        FileUtils::checkScene->run(record.get());
    });
    return 0;
}

// curl counts received bytes from 0 for each transfer, so oldSize must return to 0 or the next
// file's first step would be negative.
void resetSpeed() {
    FileUtils::perTime = nowMs();
    FileUtils::oldSize = 0;
    FileUtils::addSize = 0;
    FileUtils::addTime = 0;
}

// Failed leads to the reconnect message and NoHandle ends the run without one, so downloadAll
// needs them apart.
enum class Fetch { Done, Failed, NoHandle };

// One file: skipped when its local length is the size stored for it, else fetched from that length.
Fetch fetchOne(const std::string& address, const std::string& folder) {
    resetSpeed();
    FileUtils::startSize = 0;
    FileUtils::totalSize = 0;
    // "packs/a.zip" gives "a.zip"; an address without a slash is used whole.
    const std::size_t slash = address.rfind('/');
    FileUtils::cur_fileName = slash == std::string::npos ? address : address.substr(slash + 1);
    // The name becomes a path and a settings key: nothing that leaves the folder.
    if (FileUtils::cur_fileName.empty() || FileUtils::cur_fileName == "." || FileUtils::cur_fileName == "..") {
        std::printf("download file %s: no file name\n", address.c_str());
        return Fetch::Failed;
    }
    const std::string path = folder + FileUtils::cur_fileName;
    const long long length = localLength(path);
    const long long local = length < 0 ? 0 : length;
    FileUtils::startSize = static_cast<double>(local);
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey(FileUtils::cur_fileName, 0);
    // With 5000 stored, a local length of 5000 is finished and 3000 goes on from there. A stored 0
    // means the size was never learned, so the file is fetched.
    if (stored > 0 && stored == local) return Fetch::Done;

    engine::initCurl();
    CurlHandle curl(curl_easy_init());
    if (!curl) return Fetch::NoHandle;
    // Append mode creates a missing file and keeps the bytes a resumed one already has; "wb" would
    // empty it.
    FileHandle file(std::fopen(path.c_str(), "ab"));
    if (!file) {
        std::printf("download file %s: cannot open %s\n", address.c_str(), path.c_str());
        return Fetch::Failed;
    }
    // An open-ended range: 3000 local bytes give "3000-", and a new file asks for "0-", the whole
    // of it.
    const std::string range = std::to_string(local) + "-";
    // The address is the data of the progress calls, as the queue keeps it.
    std::string addressCopy = address;
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which are unsuited to a process with several
    // threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_AUTOREFERER, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 5L);
    // A server that stops sending fails the file instead of holding the queue for ever.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit above: under 1 byte a second for 20 seconds ends the transfer.
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, 20L);
    curl_easy_setopt(curl.get(), CURLOPT_RANGE, range.c_str());
    // An error page is never appended to the file.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, writeBlock);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
    // curl leaves the progress function uncalled unless this is 0.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, progressCall);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &addressCopy);
    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Buffered bytes may fail to reach the disk only here, so the result counts towards success.
    const bool flushed = std::fflush(file.get()) == 0;
    file.reset();
    // A resumed file takes only the part it asked for: a server that ignores the range would append the
    // whole file to the part already there.
    if (code != CURLE_OK || !flushed || (local > 0 && status != 206)) {
        std::printf("download file %s failed: %s, status %ld\n", address.c_str(), curl_easy_strerror(code), status);
        return Fetch::Failed;
    }
    return Fetch::Done;
}

}  // namespace

void FileUtils::pushDownloads(const std::string& address) { downloads->addObject(engine::String::create(address)); }

bool FileUtils::startDownThread() {
    bool idle = false;
    // Test and set in one step, so two callers cannot both start a run.
    if (!s_running.compare_exchange_strong(idle, true)) return false;
    // The worker works on its own copy, so appending meanwhile cannot move the array under it.
    std::vector<std::string> queue = queuedAddresses();
    std::string folder = Global::instance()->writablePath;
    if (!WorkerThread::startDetached([queue, folder] { downloadAll(queue, folder); })) {
        // No worker exists to clear the flag, and leaving it set would refuse every later start.
        s_running = false;
        return false;
    }
    return true;
}

// Works through the whole queue on the calling thread and returns when the run has ended. The null
// result says nothing about success.
void* FileUtils::start_thread(void*) {
    bool idle = false;
    if (!s_running.compare_exchange_strong(idle, true)) return nullptr;
    downloadAll(queuedAddresses(), Global::instance()->writablePath);
    return nullptr;
}

// Entries that are not engine strings are left out.
std::vector<std::string> FileUtils::queuedAddresses() {
    std::vector<std::string> addresses;
    for (engine::Ref* object : *downloads)
        if (auto* text = dynamic_cast<engine::String*>(object)) addresses.push_back(text->getCString());
    return addresses;
}

void FileUtils::downloadAll(const std::vector<std::string>& addresses, const std::string& folder) {
    threadID = std::this_thread::get_id();
    needDownCount = 1;
    if (addresses.empty()) {
        // Cleared before the notice is queued, so a listener that starts the queue again is not
        // refused.
        s_running = false;
        onMainThread([] { engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kTologin); });
        return;
    }
    std::size_t index = 0;
    for (;;) {
        const Fetch result = fetchOne(addresses[index], folder);
        if (result == Fetch::NoHandle) {
            s_running = false;
            return;
        }
        // One failure ends the run and the remaining addresses are not tried. A new run begins at
        // index 0 again, where the stored sizes let finished files pass quickly.
        if (result == Fetch::Failed) {
            s_running = false;
            onMainThread([] {
                if (!checkScene) return;
                engine::messageBox("网络不稳定，请检查网络连接,5秒后会尝试重连！", "网络故障");
                checkScene->toDownLoadSceneOverFive();
            });
            return;
        }
        resetSpeed();
        if (needDownCount < addresses.size()) {
            // With three addresses the count goes 1, 2, 3 and the index 0, 1, 2; then 3 < 3 fails
            // and the run ends.
            index = needDownCount++;
            continue;
        }
        s_running = false;
        onMainThread([] {
            if (checkScene) checkScene->tologin(nullptr);
        });
        return;
    }
}

// Example: startSize 3000 and toReceive 2000 store 5000 on the first call, which makes no record.
// A later call with 500 received reports 3500 of 5000.
bool FileUtils::progressStep(double now, double toReceive, double received, Progress& out) {
    if (toReceive <= 0) return false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int stored = store->getIntegerForKey(cur_fileName, 0);
    if (stored == 0) {
        // The whole file's size: a resumed transfer receives only the rest, and that alone would never
        // match the finished file's length.
        store->setIntegerForKey(cur_fileName, clampInt(startSize + toReceive));
        // Written out at once, so the size survives if the app is killed during the transfer.
        store->flush();
        return false;
    }
    // Reaching the full size makes no record; the scene learns of the end through tologin.
    if (startSize + received >= stored) return false;
    addTime += clampInt(now - perTime);
    perTime = now;
    addSize += clampInt(received - oldSize);
    oldSize = received;
    out.total = stored;
    out.done = startSize + received;
    out.name = cur_fileName;
    out.speed = 0;
    if (addTime > 999) {
        // Bytes per millisecond in whole numbers: 250000 bytes over 1000 ms give 250. The test
        // above also keeps the divisor from being 0; until it passes, records carry speed 0.
        out.speed = addSize / addTime;
        addSize = 0;
        addTime = 0;
    }
    return true;
}

bool FileUtils::startUploadThread() {
    // The result tells only whether the worker started; what uploadFile returns is dropped.
    return WorkerThread::startDetached([] { uploadFile(); });
}

bool FileUtils::uploadFile() {
    const std::string url = engine::UserDefault::getInstance()->getStringForKey(kUploadSetting);
    if (url.empty() || !webAddress(url)) {
        engine::log(engine::LogLevel::Info, "debug upload: no upload address set, nothing sent");
        return false;
    }
    const std::string path = Global::instance()->writablePath + "build.json";
    const long long length = localLength(path);
    // A missing file ends here, while an empty one has length 0 and is still sent.
    if (length < 0) return false;
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    engine::initCurl();
    CurlHandle curl(curl_easy_init());
    if (!curl) return false;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, 15L);
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    // curl_easy_setopt is variadic and converts nothing, so the plus sign turns the lambda into
    // the plain function pointer curl expects.
    curl_easy_setopt(
        curl.get(), CURLOPT_READFUNCTION, +[](char* data, size_t size, size_t count, void* source) {
            return std::fread(data, size, count, static_cast<std::FILE*>(source));
        });
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, file.get());
    // Announces the body's length in advance, so the file must not change between localLength and
    // the end of the transfer.
    curl_easy_setopt(curl.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(length));
    return curl_easy_perform(curl.get()) == CURLE_OK;
}

// Call it with no worker running: s_running is left as it is, and a worker writes to these same
// values.
void FileUtils::resetForTests() {
    downloads->removeAllObjects();
    speeds->removeAllObjects();
    needDownCount = 1;
    cur_fileName.clear();
    startSize = totalSize = perTime = oldSize = 0;
    addTime = addSize = fiveCount = 0;
    checkScene = nullptr;
}
