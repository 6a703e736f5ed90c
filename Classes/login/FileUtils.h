// The older download queue: queued file addresses fetched one after another into the writable folder.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"

class CheckVersionScene;

// Not the engine's file utilities (engine::FileUtils): every operation here is class-wide. The queue is
// filled on the main thread; one detached worker fetches it, resuming each file by byte range, and
// hands its progress, failures and end to the registered version-check scene on the main thread.
class FileUtils : public engine::Ref {
public:
    FileUtils() = default;

    // The queue of file addresses (engine strings) and an unused list, both made at start-up.
    static engine::Array* downloads;
    static engine::Array* speeds;
    // One more than the queue index of the file in progress.
    static std::size_t needDownCount;
    static std::string cur_fileName;
    static double startSize;  // length of the local file when its transfer began
    static double totalSize;
    static double perTime;  // milliseconds of the previous progress call
    static double oldSize;  // received bytes at the previous progress call
    static int addTime;     // milliseconds gathered since the last speed value
    static int addSize;     // bytes gathered since the last speed value
    static int fiveCount;
    // The scene that hears progress and the end; main thread only. The scene clears it when it goes.
    static CheckVersionScene* checkScene;
    static std::thread::id threadID;

    // Main thread, before the worker starts.
    static void pushDownloads(const std::string& address);
    // Starts the worker on a copy of the queue. False when it could not be started or one is running.
    static bool startDownThread();
    static bool isRunning() { return s_running.load(); }
    // The worker's body: the first queued file, or "tologin" on the main thread when the queue is empty.
    static void* start_thread(void* argument);

    // What a progress call makes of the stored size S under the file's name, the received count and the
    // total to receive: false when no record is made (and then, when S was 0, the file's whole size, the
    // local length plus the total to receive, is stored).
    // Otherwise the record's fields. Uses and updates the speed values.
    struct Progress {
        double total = 0;
        double done = 0;
        int speed = 0;
        std::string name;
    };
    static bool progressStep(double nowMs, double toReceive, double received, Progress& out);

    // The debug upload of "build.json" in the writable folder, by PUT to the address of the setting
    // "debugUploadUrl". Without an address (or with one that is not http or https) nothing is sent.
    static bool startUploadThread();
    static bool uploadFile();
    static constexpr const char* kUploadSetting = "debugUploadUrl";

    static std::string getFileLength(const std::string& text) { return text; }
    // Tests: the queue and every class-wide value back to start-up.
    static void resetForTests();

private:
    static std::vector<std::string> queuedAddresses();
    static void downloadAll(const std::vector<std::string>& addresses, const std::string& folder);
    static std::atomic<bool> s_running;
};

// A record of the same generation that nothing creates.
class GameFile : public engine::Ref {
public:
    int first = 0;
    std::string text;
    int second = 0;
};
