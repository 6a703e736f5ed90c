// The older download queue: the addresses of the files to fetch into the writable folder, in order.
#pragma once

#include <string>

#include "engine/Array.h"

// Class-wide: every operation works on the one queue of the process (main thread only).
class FileUtils {
public:
    FileUtils() = delete;

    // Appends the address, as a string object, to the queue.
    static void pushDownloads(const std::string& address);
    // The queue of addresses, oldest first; created empty on first use.
    static engine::Array* downloads();
};
