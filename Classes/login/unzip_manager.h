// Unpacks a list of downloaded packs on a detached thread and reports the result through an event pump.
#pragma once

#include <string>

#include "login/file_info.h"

class SimpleAsyncEventPump;

class unzip_manager {
public:
    // Event type of the result: no data, integer value 1 for success and 0 for failure.
    static constexpr int kEventUnzipOver = 2;

    // The pump is the owner's: results go there and nowhere else. Not owned.
    explicit unzip_manager(SimpleAsyncEventPump* pump) : m_pump(pump) {}
    ~unzip_manager() = default;

    SimpleAsyncEventPump* get_pump() const { return m_pump; }
    // The list of the last job, as the caller gave it.
    const vect_file_info* get_files() const { return m_files; }

    // Main thread: unpacks every listed pack (writable folder + local name) into the writable folder, in
    // order, stopping at the first that fails, then pushes the result once. The job works on its own copy
    // of the names and the folder, so the caller may change or drop its list meanwhile. False, with
    // nothing pushed, when there is no list or no pump, or when no thread could be started.
    bool start_new(const vect_file_info* files, const char* name);

    // What the thread works on.
    struct job {
        SimpleAsyncEventPump* pump = nullptr;
        std::string folder;  // the writable folder, ending in "/"
        std::vector<std::string> local_names;
    };
    // The thread's body (callable directly): unpacks and pushes the one result.
    static void unzip_thread(const job& work);

private:
    SimpleAsyncEventPump* m_pump;
    const vect_file_info* m_files = nullptr;
};
