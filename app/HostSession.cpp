// The desktop host: plays the phone's Java side around the library and drives the engine's frame loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "HostOptions.h"
#include "HostScript.h"
#include "HostTrace.h"
#include "engine/scene/Application.h"
#include "engine/io/FileUtils.h"
#include "shell/bridge/JavaCallbacks.h"
#include "shell/hub/Global.h"
#include "shell/hub/ShellSettings.h"
#include "shell/hub/StartUp.h"
#include "engine/io/HttpClient.h"
#include "engine/core/NotificationCenter.h"
#include "JavaSide.h"
#include "engine/io/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"

#if __has_include("GameServer.h")
#include "GameServer.h"
#define LUMIVANE_HOST_HAS_GAME_SERVER 1
#endif

namespace {

std::atomic<bool> g_interrupted{false};

void onSignal(int) { g_interrupted.store(true); }

std::string typeName(const void* object, const std::type_info& type) {
    if (!object) return "none";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f s", s);
    return buf;
}

const char* levelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return "debug";
        case engine::LogLevel::Info: return "info";
        case engine::LogLevel::Warn: return "warn";
        case engine::LogLevel::Error: return "error";
    }
    return "log";
}

// What a callback carried, for the trace; session and user ids are credentials and are never shown.
std::string describe(platform::Callback kind, const platform::CallbackArgs& a) {
    using platform::Callback;
    switch (kind) {
        case Callback::SurfaceCreated: return std::to_string(a.width) + "x" + std::to_string(a.height);
        case Callback::SystemVersion:
        case Callback::LocationServiceState: return std::to_string(a.number);
        case Callback::LocationUpdate:
        {
            char buf[64];
            std::snprintf(buf, sizeof buf, "longitude %.6g, latitude %.6g", a.longitude, a.latitude);
            return buf;
        }
        case Callback::DeviceId: return a.text;
        case Callback::ShareAuthorized: return std::string(a.flag ? "true" : "false") + ", service " + std::to_string(a.number);
        case Callback::ChannelSessionId:
        case Callback::ChannelSessionAndUserId: return "(ids not shown)";
        case Callback::MusicPlaybackFinished:
        case Callback::ChannelLogoutRequest: return "";
        default: return a.flag ? "true" : "false";
    }
}

#ifdef LUMIVANE_HOST_HAS_GAME_SERVER
// One request the bundled server saw. Bodies carry the session and passwords, so only their size is shown.
std::string describe(const RecordedRequest& r) {
    switch (r.kind) {
        case RecordedRequest::Kind::Game:
            return "game " + r.name + " (" + std::to_string(r.body.size()) + " bytes)";
        case RecordedRequest::Kind::Upload:
            return "upload " + r.path + " (" + std::to_string(r.parts.size()) + " parts)";
        case RecordedRequest::Kind::File:
        case RecordedRequest::Kind::Other: return r.method + " " + r.path;
    }
    return r.method;
}
#endif

// The Java side creates the surface: the library's entry runs the launch and the first scene.
void startGame(const HostOptions& options, const std::string& serverUrl) {
    engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    if (!serverUrl.empty()) {
        // The gate and the version file are asked of the chosen server; the rest follows its replies.
        ShellSettings::setGateUrl(serverUrl + "/gate/");
        ShellSettings::setVersionCheckUrl(serverUrl + "/check_version?server_id=1&client_code_ver=10");
    }
    JavaCallbacks::install();
    onRendererInit(options.width, options.height);
    // The launch sets the built-in channel; the host plays the one asked for.
    Global::instance()->channelId = options.channel;
}

// Going to the background and coming back are the application delegate's.
void enterBackground() {
    if (auto* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
}

void enterForeground() {
    if (auto* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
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

    std::optional<HostScript> script;
    if (!options.scriptPath.empty()) {
        script = HostScript::load(options.scriptPath, options.channel, error);
        if (!script) {
            std::fprintf(stderr, "lumivane-host: %s\n", error.c_str());
            return 2;
        }
    }

    HostTrace& trace = HostTrace::get();
    engine::setLogSink([&trace](engine::LogLevel level, std::string_view text) { trace.line(levelName(level), text); });

    std::string serverUrl = options.serverUrl;
#ifdef LUMIVANE_HOST_HAS_GAME_SERVER
    std::unique_ptr<GameServer> bundled;
    if (serverUrl.empty()) {
        bundled = std::make_unique<GameServer>();
        int port = bundled->start();
        if (port <= 0) {
            std::fprintf(stderr, "lumivane-host: the bundled game server did not start\n");
            return 1;
        }
        serverUrl = bundled->baseUrl();
        // A new account: the first login has no character yet, so role creation comes before the player load.
        if (options.newAccount)
            bundled->script("login", R"({"ret":"0","t":"1700000000","p":{"s":"S10002-1b44e0","lt":"1","id":"10002",)"
                                     R"("setted":"0","ot":"1","os":"0"}})");
        trace.line("server", "bundled test game server at " + serverUrl + " (game endpoint " + bundled->gameUrl() + ")");
    }
#else
    if (serverUrl.empty()) trace.line("server", "no bundled test game server in this build; pass --server URL");
#endif
    if (!options.serverUrl.empty()) trace.line("server", "game server " + serverUrl);
    if (options.traceNotifications)
        engine::NotificationCenter::getInstance()->setPostObserver([&trace](const std::string& name, engine::Ref* object) {
            trace.line("notify", object ? name + " (" + typeName(object, typeid(*object)) + ")" : name);
        });
    // The running scene and its windows (its direct children), each new one named once (main thread only).
    const void* lastScene = nullptr;
    std::set<const void*> shownWindows;
    auto traceScene = [&] {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene != lastScene) {
            lastScene = scene;
            shownWindows.clear();
            trace.line("scene", "entered " + typeName(scene, scene ? typeid(*scene) : typeid(void)));
        }
        if (!scene) return;
        std::set<const void*> now;
        for (engine::Node* child : scene->getChildren()) {
            now.insert(child);
            if (!shownWindows.count(child)) trace.line("window", "opened " + typeName(child, typeid(*child)));
        }
        shownWindows.swap(now);
    };
    // What the bundled server saw, printed up to now (main thread only).
#ifdef LUMIVANE_HOST_HAS_GAME_SERVER
    std::size_t seenRequests = 0;
    bool sawStopRequest = false;
    auto traceRequests = [&] {
        if (!bundled || bundled->requestCount() <= seenRequests) return;
        std::vector<RecordedRequest> all = bundled->requests();
        for (; seenRequests < all.size(); ++seenRequests) {
            const RecordedRequest& r = all[seenRequests];
            trace.line("request", describe(r));
            if (r.kind == RecordedRequest::Kind::Game && r.name == options.stopAfterRequest) sawStopRequest = true;
        }
    };
    auto stopRequestSeen = [&] { return sawStopRequest; };
#else
    auto traceRequests = [] {};
    auto stopRequestSeen = [] { return false; };
#endif
    // Replies are shown by their tag, status and size; bodies may hold session values and stay out. The
    // scene that came in with this frame and the requests the server saw come first, so the trace reads in
    // the order things happened.
    engine::HttpClient::setDeliveryObserver([&](const engine::HttpRequest* request, const engine::HttpResponse* r) {
        traceScene();
        traceRequests();
        trace.line("reply", request->getTag() + " " + (r->isSucceed() ? "ok" : "failed") + " status " +
                                std::to_string(r->getResponseCode()) + ", " + std::to_string(r->getResponseData().size()) +
                                " bytes");
    });

    {
        JavaSide java;
        platform::setMessageObserver([&](const platform::PlatformMessage& m) {
            trace.line("platform", m.hasText ? m.name + " \"" + m.text + "\"" : m.name);
            java.onMessage(m);
        });
        platform::setCallbackObserver([&](platform::Callback kind, const platform::CallbackArgs& a, bool handled) {
            std::string text = platform::callbackName(kind);
            std::string args = describe(kind, a);
            if (!args.empty()) text += " " + args;
            if (!handled) text += " (no handler)";
            trace.line("callback", text);
        });

        engine::Director* director = engine::Director::getInstance();
        if (script) script->setChannelPlatform(&java.channel());
        if (script)
            trace.line("host", "script " + options.scriptPath + ", " + std::to_string(script->steps().size()) +
                                   " steps for channel " + std::to_string(options.channel));
        trace.line("host", "surface " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                               (options.fast ? ", fast" : ", real time"));
        startGame(options, serverUrl);

        const double interval = director->getAnimationInterval();
        const auto wallStart = std::chrono::steady_clock::now();
        bool background = false;
        double hostTime = 0;
        unsigned long hostFrames = 0;
        std::string why = "interrupted";
        for (;;) {
            if (g_interrupted.load()) break;
            if (stopRequestSeen()) {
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
            trace.setTime(hostTime);
            if (!background && options.backgroundAt >= 0 && hostTime >= options.backgroundAt &&
                (options.foregroundAt < 0 || hostTime < options.foregroundAt)) {
                trace.line("host", "application goes to the background");
                background = true;
                enterBackground();
                if (options.foregroundAt < 0) {
                    why = "the application stays in the background";
                    break;
                }
            } else if (background && hostTime >= options.foregroundAt) {
                trace.line("host", "application comes to the foreground");
                background = false;
                enterForeground();
            }

            java.pump(hostTime);
            if (script) script->play(hostTime);
            director->step(static_cast<float>(interval));

            traceRequests();
            traceScene();

            ++hostFrames;
            hostTime = static_cast<double>(hostFrames) * interval;
            if (!options.fast) {
                auto due = wallStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(hostTime));
                std::this_thread::sleep_until(due);
            }
        }
        trace.setTime(hostTime);
        trace.line("host", "stopped: " + why + "; " + std::to_string(director->getTotalFrames()) + " frames, director time " +
                               seconds(director->getTotalTime()) + ", " +
                               std::to_string(platform::sentMessages().size()) + " platform messages");
        platform::setMessageObserver(nullptr);
        platform::setCallbackObserver(nullptr);
    }  // the Java side's thread ends here, before the engine is torn down

    engine::HttpClient::setDeliveryObserver(nullptr);
    engine::NotificationCenter::getInstance()->setPostObserver(nullptr);
    JavaCallbacks::uninstall();
    engine::Director::reset();
    engine::AudioEngine::end();
#ifdef LUMIVANE_HOST_HAS_GAME_SERVER
    if (bundled) bundled->stop();
#endif
    engine::setLogSink(nullptr);
    return 0;
}
