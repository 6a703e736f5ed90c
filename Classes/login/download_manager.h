// Resource-pack and small-file downloads with libcurl on detached worker threads, the size probe and two text formatters.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "login/file_info.h"

class SimpleAsyncEventPump;
class SimpleEventObject;

// Result of a job as a pump event carries it: the single-file job's type 6, a pack job's type 1.
struct ST_DOWNLOAD_RESULT_INFO {
    std::int32_t id;       // the caller's id
    std::uint8_t success;  // 1 or 0
    std::uint8_t padding[3];
    std::int32_t failed_tries;  // meaningful when success is 0
};
static_assert(sizeof(ST_DOWNLOAD_RESULT_INFO) == 12, "the result record is 12 bytes");

// Progress of the current pack file (pump event type 4), in this transfer's own counts.
struct ST_DOWNLOAD_PROGRESS_INFO {
    double now;         // milliseconds
    double received;    // bytes received in this transfer
    double to_receive;  // bytes this transfer will receive
};

// A pack file starts (pump event type 5).
struct ST_START_DOWNLOAD_INFO {
    static constexpr std::size_t kNameBytes = 255;
    double resume_offset;            // bytes already on disk
    double start_time;               // milliseconds
    char file_name[kNameBytes + 1];  // zero-terminated, cut to 255 bytes

    // Reads an event's data: a name longer than 255 bytes, or one the data does not terminate, is cut
    // to what fits. False when the data is too short to hold the two numbers.
    static bool from_event(const SimpleEventObject* event, ST_START_DOWNLOAD_INFO& out);
};

// What a pack job tells the one who started it. Every hook runs on the job's worker thread: it may push
// to a pump or queue work for the main thread, and touches nothing else of the game.
struct download_job_owner {
    // A file starts: its local name, the bytes already on disk and the start time in milliseconds.
    std::function<void(const std::string& file_name, double resume_offset, double start_ms)> file_started;
    // Progress of the current file, at most every 500 ms.
    std::function<void(const ST_DOWNLOAD_PROGRESS_INFO& progress)> progress;
    // The job ended, once: ok when every file was fetched. Required.
    std::function<void(bool ok)> ended;
};

class download_manager {
public:
    // Pump event types.
    static constexpr int kEventPacksOver = 1;
    static constexpr int kEventProgress = 4;
    static constexpr int kEventFileStart = 5;
    static constexpr int kEventRemoteFileOver = 6;

    // Limits of the transfers; set_timing applies to jobs and fetches started afterwards.
    struct timing {
        long connect_seconds = 5;         // every transfer
        long stall_seconds = 20;          // a pack transfer below 1 byte/s for this long fails
        long probe_seconds = 10;          // the whole size probe
        long fetch_seconds = 5;           // the whole blocking fetch of a small file
        long fetch_stall_seconds = 3;     // the blocking fetch below 1 byte/s for this long fails
        long single_job_delay_ms = 1000;  // before a single-file job's first try
    };
    static void set_timing(const timing& limits);
    static timing get_timing();

    explicit download_manager(SimpleAsyncEventPump* pump);
    virtual ~download_manager();
    download_manager(const download_manager&) = delete;
    download_manager& operator=(const download_manager&) = delete;

    SimpleAsyncEventPump* get_pump() const { return m_pump; }
    bool is_in_progress() const { return m_in_progress; }
    // Ends the in-progress state; the owner calls it when it has the job's end.
    void progress_over() { m_in_progress = false; }

    // Main thread: fetches the files one after another into the writable folder, each under the last part
    // of its address, resuming a partial file by byte range; stops at the first that fails and then tells
    // the owner. Posts "download_file_udpate" with a FileInfo on the main thread at most every 500 ms per
    // file. The job copies the list, the folder and the owner. False, changing nothing, when a job is in
    // progress or the owner has no end hook; false, with the in-progress state cleared, when no thread
    // could be started.
    bool start_new(const vect_file_info* files, int mode, const char* name, download_job_owner owner);

    // An owner that pushes every report to the pump: file starts (type 5), progress (type 4) and the end
    // (type 1, with the id, the success flag and no failed tries).
    static download_job_owner pump_owner(SimpleAsyncEventPump* pump, int id);

    // Main thread: fetches one small file with up to `tries` blocking fetches, `pause_seconds` apart, and
    // pushes the result to the pump once (type 6, ST_DOWNLOAD_RESULT_INFO). False, changing nothing, when a
    // job is in progress or there is no pump; false, with the in-progress state cleared, when no thread
    // could be started.
    bool start_download_remote_file_asynchronous(int id, const std::string& url, const std::string& local_path,
                                                 int tries, int pause_seconds);

    // Blocking fetches of a small file: the old file is deleted first, and the new one appears only whole
    // after a 200 reply.
    static bool get_remote_file(const std::string& url, const std::string& local_path);
    static bool get_remote_file(const std::string& url, const std::string& local_path, int tries, int pause_seconds);

    // The size the server gives for the address in a header-only request: -1 on failure, on an error
    // status or without a length. Blocks for up to the probe time-out: never call it on the main thread.
    static long long get_remote_file_size(const std::string& url);

    // "剩余 " and the remaining time in days, hours, minutes and seconds, as far as needed.
    static void auto_format_eta_string(int seconds, std::string& out);
    // The byte count in "gb", "mb", "kb" or "b", whole units.
    static void auto_format_byte_size_string(double bytes, std::string& out);

    // Appends a copy of every record of source to target; nothing when either is missing.
    static void assign_files_vector(const vect_file_info* source, vect_file_info* target);

    // What a pack job's thread works on.
    struct ST_DOWNLOAD_FILES_INFO {
        SimpleAsyncEventPump* pump = nullptr;
        vect_file_info files;  // the job's own copies
        int mode = 0;          // as given to start_new; not read
        std::string folder;    // the writable folder, ending in "/"
        download_job_owner owner;
        timing limits;
    };
    // Frees a job; accepts none.
    static void safe_delete_download_files_info(ST_DOWNLOAD_FILES_INFO* job);

    // The pack job's body: every file in order, then the owner's end once. Frees the job.
    static void start_thread(ST_DOWNLOAD_FILES_INFO* job);
    // One pack file of a job; true when it is whole on disk.
    static bool download_one_file(const file_info& file, const ST_DOWNLOAD_FILES_INFO& job);

private:
    SimpleAsyncEventPump* m_pump;  // not owned
    std::atomic<bool> m_in_progress{false};
    const vect_file_info* m_files = nullptr;  // the caller's list of the last pack job; not read
};
