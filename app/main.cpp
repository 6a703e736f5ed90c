// The desktop host program: reads its options and runs a host session in real time or as fast as it can.
// Exit status: 0 when the run ended as asked, 1 when a script step gave up or a server did not start,
// 2 for bad options or an unreadable script.
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <cstdio>
#include <string>
#include <thread>

#include "HostOptions.h"
#include "HostSession.h"
#include "engine/scene/Director.h"

namespace {

std::atomic<bool> g_interrupted{false};

void onSignal(int) { g_interrupted.store(true); }

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f s", s);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = parseHostOptions(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "lumivane-host: %s\n%s", error.c_str(), hostUsage());
        return 2;
    }
    const HostOptions options = *parsed;
    if (options.help) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    HostSession session(options, LUMIVANE_RESOURCES);
    if (!session.start(error)) {
        std::fprintf(stderr, "lumivane-host: %s\n", error.c_str());
        return error.rfind("the bundled game server", 0) == 0 ? 1 : 2;
    }
    engine::Director* director = engine::Director::getInstance();
    const auto wallStart = std::chrono::steady_clock::now();
    bool background = false;
    std::string why = "interrupted";
    int status = 0;
    for (;;) {
        if (g_interrupted.load()) break;
        if (std::optional<int> scripted = session.scriptExitStatus(why)) {
            status = *scripted;
            break;
        }
        if (session.stopRequestSeen()) {
            why = "the server saw " + options.stopAfterRequest;
            break;
        }
        if (director->isEnded()) {
            why = "the game ended";
            break;
        }
        if (options.seconds >= 0 && director->getTotalTime() >= options.seconds - 1e-9) {
            why = "director time reached " + seconds(options.seconds);
            break;
        }
        const double now = session.hostTime();
        if (!background && options.backgroundAt >= 0 && now >= options.backgroundAt &&
            (options.foregroundAt < 0 || now < options.foregroundAt)) {
            background = true;
            session.enterBackground();
            if (options.foregroundAt < 0) {
                why = "the application stays in the background";
                break;
            }
        } else if (background && now >= options.foregroundAt) {
            background = false;
            session.enterForeground();
        }

        if (options.fast) {
            session.stepFast();
        } else {
            session.step(session.frameInterval());
            auto due = wallStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       std::chrono::duration<double>(session.hostTime()));
            std::this_thread::sleep_until(due);
        }
    }
    session.traceStop(why);
    return status;
}
