// Where the hub's drawing helpers ask for a head picture they lack; the friends feature's downloader takes the
// requests once the shell's navigation wires it at start-up.
#pragma once

#include <string>

class HeadPictures {
public:
    using Queue = void (*)(const std::string& fileName);
    static void install(Queue queue);
    // Queues the picture for download; dropped with a log line while nothing is installed.
    static void request(const std::string& fileName);
};
