// The head-picture downloader: a queue of wanted picture names and one worker that fetches them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

// Used only through its static functions. The queue is filled on the main thread; one detached worker
// at a time downloads its names into the writable folder, and each downloaded picture's name is
// recorded under its player on the main thread.
class PhotoDown : public engine::Ref {
public:
    PhotoDown() = delete;

    // What the worker needs, copied on the main thread when it starts.
    struct Job {
        std::vector<std::string> names;
        std::string folder;   // the writable folder, ending in "/"
        std::string baseUrl;  // the head-picture address; the player id and the name follow it
        long connectTimeoutMs;
        long totalTimeoutMs;
    };

    // Queues a picture name ("head_<player>_<n>.png") unless the same name already waits.
    static void addFile(const std::string& name);
    // Starts one detached worker over the queue when the queue is not empty and no worker runs.
    static void startDown();

    // Worker steps. download_one_file fetches one picture unless its file is already there; true when
    // a file was downloaded. The file appears under its name only once it arrived whole.
    static void start_thread(const Job& job);
    static bool download_one_file(const std::string& name, const Job& job);
    static bool check_file_existed(const std::string& path);
    // The size the server announces for the address; -1 when the probe fails.
    static double get_remote_file_size(const std::string& address, const Job& job);
    static std::size_t write_callback(void* data, std::size_t size, std::size_t count, void* file);

    // The names waiting for the next worker, oldest first; whether a worker runs (tests).
    static std::vector<std::string> queuedNames();
    static bool isDownloading();
    // Time-outs of later workers (defaults 5 s to connect, 60 s per picture).
    static void setTimeouts(long connectTimeoutMs, long totalTimeoutMs);
};
