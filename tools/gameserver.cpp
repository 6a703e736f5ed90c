// The test game server as a program: gameserver [--port N] [--data DIR] [--files DIR]; prints its URL, runs until SIGINT/SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GameServer.h"

namespace {

// Takes the stream as a parameter because --help prints to stdout and exits with 0, while a bad
// command line prints the same text to stderr and exits with 2.
void usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: gameserver [--port N] [--data DIR] [--files DIR]\n"
                 "  --port N     port on 127.0.0.1 (default 0: any free port)\n"
                 "  --data DIR   data folder with replies/ and files/ (default %s)\n"
                 "  --files DIR  folder of static files (default DIR/files)\n"
                 "Prints the base URL on the first line, then serves until interrupted.\n",
                 LUMIVANE_TOOLS_DATA);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string data = LUMIVANE_TOOLS_DATA, files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last has no value, so it matches none of the value branches and ends in
        // the usage error: "--data" alone exits with 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            return 0;
        } else if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character it can't use, so "80x" leaves end on the 'x' and
            // is refused instead of being taken as 80.
            if (*end != '\0' || value < 0 || value > 65535) {
                std::fprintf(stderr, "gameserver: bad port: %s\n", argv[i]);
                return 2;
            }
            port = static_cast<int>(value);
        } else if (arg == "--data" && hasValue) {
            data = argv[++i];
        } else if (arg == "--files" && hasValue) {
            files = argv[++i];
        } else {
            usage(stderr);
            return 2;
        }
    }

    // Blocked before the server starts its threads, so only sigwait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    GameServer server(data);
    // The constructor has already set the file root to data + "/files", so an absent --files must
    // leave it alone.
    if (!files.empty()) server.setFileRoot(files);
    if (server.start(port) < 0) {
        std::fprintf(stderr, "gameserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("%s\n", server.baseUrl().c_str());
    std::printf("game endpoint %s, files from %s\n", server.gameUrl().c_str(),
                files.empty() ? (data + "/files").c_str() : files.c_str());
    // Into a pipe stdout is block-buffered; without the flush a parent process waiting for the URL
    // would get nothing while sigwait blocks.
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    return 0;
}
