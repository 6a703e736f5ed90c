// Head-picture downloads with libcurl on a detached worker; each picture is recorded on the main thread.
#include "social/PhotoDown.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#include "data/SaveUserInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "net/FileUtil.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"

namespace {

std::mutex g_mutex;                // guards the two values below
std::vector<std::string> g_queue;  // names for the next worker
bool g_running = false;            // a worker holds a batch

std::atomic<long> g_connectTimeoutMs{5000};
std::atomic<long> g_totalTimeoutMs{60000};

// The player id text of a picture name: its second "_" piece, digits only; empty when it has none.
std::string playerIdTextOf(const std::string& name) {
    const std::size_t first = name.find('_');
    if (first == std::string::npos) return {};
    const std::size_t second = name.find('_', first + 1);
    std::string piece = name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (piece.empty() || piece.size() > 9 ||
        !std::all_of(piece.begin(), piece.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
        return {};
    return piece;
}

// The settings store belongs to the main thread.
void recordLater(int playerId, const std::string& name) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [playerId, name] { SaveUserInfo::saveHeadName(playerId, name); });
}

void applyCommonOptions(CURL* curl, const std::string& address, const PhotoDown::Job& job) {
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.totalTimeoutMs);
    // A server that goes silent fails the transfer: less than 1 byte a second for 15 s.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 15L);
}

// The waiting names belong to the game's session: a reset of its singletons forgets them too, so a new
// session (a test's) starts with none. Main thread only, as addFile is.
bool g_queueJoined = false;

void forgetQueue() {
    Singletons::left(&forgetQueue);
    g_queueJoined = false;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.clear();
}

}  // namespace

void PhotoDown::setTimeouts(long connectTimeoutMs, long totalTimeoutMs) {
    g_connectTimeoutMs = connectTimeoutMs;
    g_totalTimeoutMs = totalTimeoutMs;
}

void PhotoDown::addFile(const std::string& name) {
    if (!g_queueJoined) {
        g_queueJoined = true;
        Singletons::joined(&forgetQueue);
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    if (std::find(g_queue.begin(), g_queue.end(), name) == g_queue.end()) g_queue.push_back(name);
}

std::vector<std::string> PhotoDown::queuedNames() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue;
}

bool PhotoDown::isDownloading() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_running;
}

void PhotoDown::startDown() {
    engine::initCurl();

    Global* hub = Global::instance();
    Job job{{}, hub->writablePath, hub->photoUrl, g_connectTimeoutMs.load(), g_totalTimeoutMs.load()};
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_running || g_queue.empty()) return;
        job.names.swap(g_queue);
        g_running = true;
    }
    try {
        std::thread([job = std::move(job)] { start_thread(job); }).detach();
    } catch (const std::system_error&) {
        engine::log(engine::LogLevel::Error, "create thread error");
        // The names stay for the next start, ahead of any added meanwhile.
        std::lock_guard<std::mutex> lock(g_mutex);
        for (auto it = job.names.rbegin(); it != job.names.rend(); ++it)
            if (std::find(g_queue.begin(), g_queue.end(), *it) == g_queue.end()) g_queue.insert(g_queue.begin(), *it);
        g_running = false;
    }
}

void PhotoDown::start_thread(const Job& job) {
    for (const std::string& name : job.names) download_one_file(name, job);
    std::lock_guard<std::mutex> lock(g_mutex);
    g_running = false;
}

bool PhotoDown::check_file_existed(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::size_t PhotoDown::write_callback(void* data, std::size_t size, std::size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

double PhotoDown::get_remote_file_size(const std::string& address, const Job& job) {
    CURL* curl = curl_easy_init();
    if (!curl) return -1;
    applyCommonOptions(curl, address, job);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    double size = -1;
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            size = static_cast<double>(length);
    }
    curl_easy_cleanup(curl);
    return size;
}

bool PhotoDown::download_one_file(const std::string& name, const Job& job) {
    // Names come from server replies: only a plain file name with a player id is fetched.
    const std::string path = FileUtil::pathInFolder(job.folder, name);
    const std::string idText = playerIdTextOf(name);
    if (path.empty() || idText.empty()) {
        engine::log(engine::LogLevel::Warn, "head picture refused: not a picture name");
        return false;
    }
    engine::logText(engine::LogLevel::Info, "下载到：" + path);
    const int playerId = static_cast<int>(std::strtol(idText.c_str(), nullptr, 10));
    // The address carries the id as the name spells it.
    const std::string address = job.baseUrl + idText + "/" + name;
    if (check_file_existed(path)) {
        recordLater(playerId, name);
        return false;
    }
    if (get_remote_file_size(address, job) == -1) {
        engine::logText(engine::LogLevel::Warn, "服务器文件不存在:" + address);
        return false;
    }

    // The picture is written beside its final name and renamed once whole, so a broken transfer never
    // leaves a file that a later round would take for a complete picture.
    const std::string partial = path + ".part";
    FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) return false;
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(file);
        std::remove(partial.c_str());
        return false;
    }
    applyCommonOptions(curl, address, job);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_callback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 1L);
    curl_easy_setopt(curl, CURLOPT_AUTOREFERER, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    const bool written = std::fclose(file) == 0;
    if (code != CURLE_OK || !written || std::rename(partial.c_str(), path.c_str()) != 0) {
        if (code != CURLE_OK)
            engine::log(engine::LogLevel::Warn, "head picture download failed: %s", curl_easy_strerror(code));
        std::remove(partial.c_str());
        return false;
    }
    engine::FileUtils::getInstance()->purgeCachedEntries();
    recordLater(playerId, name);
    return true;
}
