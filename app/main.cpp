// The desktop host program: reads its options and runs a host session in real time or as fast as it can.
// Exit status: 0 when the run ended as asked; 1 when it failed (a script step gave up, the time ran out
// before the script's end, the trace had a line of kind "error", a server did not start); 2 when it could
// not start (bad options, an unreadable script, a writable folder refused or in use by another host);
// 128 + the signal for Ctrl-C (130) or SIGTERM (143).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "HostOptions.h"
#include "HostSession.h"
#include "engine/scene/Director.h"

namespace {

std::atomic<int> g_signal{0};

void onSignal(int signal) { g_signal.store(signal); }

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
    std::string why;
    int status = 0;
    bool cutShort = false;
    for (;;) {
        if (const int signal = g_signal.load()) {
            why = signal == SIGINT ? "interrupted (Ctrl-C)" : "terminated (SIGTERM)";
            status = 128 + signal;
            cutShort = true;
            break;
        }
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
            cutShort = true;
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
    return session.stop(why, status, cutShort);
}
