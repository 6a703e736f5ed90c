// One run of the desktop host: the library's entry points driven frame by frame, with the trace of what it does.
#include "HostSession.h"

#include <chrono>
#include <cstdio>
#include <cxxabi.h>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <typeinfo>
#include <vector>

#include "GameServer.h"
#include "HostTrace.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "data/ConfigLogic.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "net/WorkerThread.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/hub/RootWin.h"
#include "shell/bridge/JavaCallbacks.h"
#include "shell/hub/Global.h"
#include "shell/hub/ShellSettings.h"
#include "shell/hub/StartUp.h"

namespace {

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

// A file of the bundled server's data folder, or "" when it cannot be read.
std::string dataFile(const std::string& path) {
    std::ifstream in(std::string(LUMIVANE_TOOLS_DATA) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file request shows the range it asked for: a resumed download is visible in the trace.
std::string rangeOf(const RecordedRequest& r) {
    const std::string range = r.header("Range");
    return range.empty() ? std::string() : " (" + range + ")";
}

// One request the bundled server saw. Bodies carry the session and passwords, so only their size is shown.
std::string describe(const RecordedRequest& r) {
    switch (r.kind) {
        case RecordedRequest::Kind::Game:
            return "game " + r.name + " (" + std::to_string(r.body.size()) + " bytes)";
        case RecordedRequest::Kind::Upload:
            return "upload " + r.path + " (" + std::to_string(r.parts.size()) + " parts)";
        case RecordedRequest::Kind::File:
        case RecordedRequest::Kind::Other: return r.method + " " + r.path + rangeOf(r);
    }
    return r.method;
}

}  // namespace

HostSession::HostSession(HostOptions options, std::string resourceRoot)
    : m_options(std::move(options)), m_resourceRoot(std::move(resourceRoot)) {
    if (m_options.serverUrl.empty()) m_server = std::make_unique<GameServer>();
}

HostSession::~HostSession() {
    if (m_started) {
        platform::setMessageObserver(nullptr);
        platform::setCallbackObserver(nullptr);
    }
    m_java.reset();  // the Java side's thread ends here, before the engine is torn down
    if (m_started) {
        engine::HttpClient::setDeliveryObserver(nullptr);
        engine::NotificationCenter::getInstance()->setPostObserver(nullptr);
        JavaCallbacks::uninstall();
        engine::Director::reset();
        engine::AudioEngine::end();
    }
    if (m_server) m_server->stop();
    if (m_started) engine::setLogSink(nullptr);
}

bool HostSession::start(std::string& error) {
    if (m_started) {
        error = "the session has started already";
        return false;
    }
    if (!m_options.scriptPath.empty()) {
        m_script = HostScript::load(m_options.scriptPath, m_options.channel, error);
        if (!m_script) return false;
    }
    HostTrace& trace = HostTrace::get();
    std::string serverUrl = m_options.serverUrl;
    if (m_server) {
        if (m_server->start() <= 0) {
            error = "the bundled game server did not start";
            return false;
        }
        serverUrl = m_server->baseUrl();
        // The player load answers the player asked for (players/<id>.json), so a new account loads its
        // own club and not the returning player's.
        m_server->setHandler("getPlayer", [](const RecordedRequest& request) {
            const nlohmann::json params = request.params();
            std::string id = params.is_object() && params.contains("id") && params["id"].is_string()
                                 ? params["id"].get<std::string>()
                                 : std::string();
            if (id.empty() || id.size() > 12 || id.find_first_not_of("0123456789") != std::string::npos) id.clear();
            std::string body = id.empty() ? std::string() : dataFile("players/" + id + ".json");
            return Reply::json(body.empty() ? dataFile("replies/getPlayer.json") : body);
        });
        // A new account: the first login has no character yet, so role creation comes before the player load.
        if (m_options.newAccount)
            m_server->script("login", R"({"ret":"0","t":"1700000000","p":{"s":"S10002-1b44e0","lt":"1","id":"10002",)"
                                      R"("setted":"0","ot":"1","os":"0"}})");
    }
    m_started = true;
    engine::setLogSink([&trace](engine::LogLevel level, std::string_view text) { trace.line(levelName(level), text); });
    if (m_server)
        trace.line("server", "bundled test game server at " + serverUrl + " (game endpoint " + m_server->gameUrl() + ")");
    else
        trace.line("server", "game server " + serverUrl);
    if (m_options.traceNotifications)
        engine::NotificationCenter::getInstance()->setPostObserver([&trace](const std::string& name, engine::Ref* object) {
            trace.line("notify", object ? name + " (" + typeName(object, typeid(*object)) + ")" : name);
        });
    // Replies are shown by their tag, status and size; bodies may hold session values and stay out. The
    // scene that came in with this frame and the requests the server saw come first, so the trace reads in
    // the order things happened.
    engine::HttpClient::setDeliveryObserver([this, &trace](const engine::HttpRequest* request, const engine::HttpResponse* r) {
        traceScene();
        traceRequests();
        trace.line("reply", request->getTag() + " " + (r->isSucceed() ? "ok" : "failed") + " status " +
                                std::to_string(r->getResponseCode()) + ", " + std::to_string(r->getResponseData().size()) +
                                " bytes");
    });

    m_java = std::make_unique<JavaSide>();
    platform::setMessageObserver([this, &trace](const platform::PlatformMessage& m) {
        trace.line("platform", m.hasText ? m.name + " \"" + m.text + "\"" : m.name);
        m_java->onMessage(m);
    });
    platform::setCallbackObserver([&trace](platform::Callback kind, const platform::CallbackArgs& a, bool handled) {
        std::string text = platform::callbackName(kind);
        std::string args = describe(kind, a);
        if (!args.empty()) text += " " + args;
        if (!handled) text += " (no handler)";
        trace.line("callback", text);
    });
    if (m_script) {
        m_script->setChannelPlatform(&m_java->channel());
        trace.line("host", "script " + m_options.scriptPath + ", " + std::to_string(m_script->steps().size()) +
                               " steps for channel " + std::to_string(m_options.channel));
    }
    trace.line("host", "surface " + std::to_string(m_options.width) + "x" + std::to_string(m_options.height) +
                           (m_options.fast ? ", fast" : ", real time"));

    // The Java side creates the surface: the library's entry runs the launch and the first scene.
    engine::FileUtils::getInstance()->setResourceRoot(m_resourceRoot);
    // The gate and the version file are asked of the chosen server; the rest follows its replies.
    ShellSettings::setGateUrl(serverUrl + "/gate/");
    ShellSettings::setVersionCheckUrl(serverUrl + "/check_version?server_id=1&client_code_ver=10");
    JavaCallbacks::install();
    onRendererInit(m_options.width, m_options.height);
    // The launch sets the built-in channel; the host plays the one asked for.
    Global::instance()->channelId = m_options.channel;
    return true;
}

double HostSession::frameInterval() const { return engine::Director::getInstance()->getAnimationInterval(); }

void HostSession::step(double dt) {
    HostTrace::get().setTime(m_hostTime);
    m_java->pump(m_hostTime);
    if (m_script) m_script->play(m_hostTime);
    engine::Director::getInstance()->step(static_cast<float>(dt));
    traceRequests();
    traceScene();
    traceClub();
    m_hostTime += dt;
}

bool HostSession::networkBusy() {
    if (engine::HttpClient::getInstance()->pendingCount() > 0) return true;
    if (WorkerThread::running() > 0) return true;
    return ConfigLogic::exists() && ConfigLogic::create()->pendingDownloads() > 0;
}

double HostSession::stepFast() {
    // Waiting on real transfers, never on a timer: the frames of 0 s deliver what has arrived.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kNetworkHoldSeconds);
    while (networkBusy() && std::chrono::steady_clock::now() < deadline) {
        step(0);
        if (!networkBusy()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double dt = frameInterval();
    step(dt);
    return dt;
}

void HostSession::enterBackground() {
    HostTrace::get().line("host", "application goes to the background");
    if (auto* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
}

void HostSession::enterForeground() {
    HostTrace::get().line("host", "application comes to the foreground");
    if (auto* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
}

void HostSession::traceStop(const std::string& why) {
    engine::Director* director = engine::Director::getInstance();
    HostTrace& trace = HostTrace::get();
    trace.setTime(m_hostTime);
    trace.line("host", "stopped: " + why + "; " + std::to_string(director->getTotalFrames()) + " frames, director time " +
                           seconds(director->getTotalTime()) + ", " +
                           std::to_string(platform::sentMessages().size()) + " platform messages");
}

// What the bundled server saw, printed up to now.
void HostSession::traceRequests() {
    if (!m_server || m_server->requestCount() <= m_seenRequests) return;
    std::vector<RecordedRequest> all = m_server->requests();
    for (; m_seenRequests < all.size(); ++m_seenRequests) {
        const RecordedRequest& r = all[m_seenRequests];
        HostTrace::get().line("request", describe(r));
        if (r.kind == RecordedRequest::Kind::Game && r.name == m_options.stopAfterRequest) m_sawStopRequest = true;
    }
}

// The running scene and its windows (its direct children), each new one named once; a message box with
// its text, as the player reads it.
void HostSession::traceScene() {
    HostTrace& trace = HostTrace::get();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene != m_lastScene) {
        m_lastScene = scene;
        m_shownWindows.clear();
        trace.line("scene", "entered " + typeName(scene, scene ? typeid(*scene) : typeid(void)));
    }
    if (!scene) return;
    std::set<const void*> now;
    for (engine::Node* child : scene->getChildren()) {
        now.insert(child);
        if (m_shownWindows.count(child)) continue;
        std::string text = "opened " + typeName(child, typeid(*child));
        if (auto* box = dynamic_cast<MsgBoxWin*>(child); box && box->getMessageLabel())
            text += " \"" + box->getMessageLabel()->getString() + "\"";
        trace.line("window", text);
    }
    m_shownWindows.swap(now);
    // What the shared frame shows, named again whenever it changes.
    RootWin* frame = Global::existing() ? Global::existing()->rootWin : nullptr;
    engine::Node* content = frame && frame->isRunning() ? frame->getContent() : nullptr;
    if (content && content != m_frameContent) trace.line("window", "framed " + typeName(content, typeid(*content)));
    m_frameContent = content;
}

// Once the club is laid out: its item layer's furniture and the figures on it by class, again whenever
// they change. Figures are the layer's children of game classes that are neither furniture, the crowd
// controller, nor a picture or text (pick-ups and floating numbers come and go in a second), and the
// staff figures standing on the furniture's skins.
void HostSession::traceClub() {
    if (!Global::exists()) return;
    ItemObjectLayer* layer = Global::instance()->itemObjectLayer;
    if (!layer || !layer->isRunning()) {
        m_lastItemLayer = nullptr;
        return;
    }
    std::size_t furniture = 0;
    std::map<std::string, int> figures;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* item = dynamic_cast<ItemObject*>(child)) {
            ++furniture;
            if (engine::Node* skin = item->skin())
                for (engine::Node* onSkin : skin->getChildren())
                    if (onSkin->getTag() == ItemObjectLayer::kFigureTag) ++figures[typeName(onSkin, typeid(*onSkin))];
            continue;
        }
        if (child->getTag() == ItemObjectLayer::kRoleControllTag) continue;
        // Pictures and texts (pick-ups, floating numbers) are passing effects, not figures.
        if (dynamic_cast<engine::Sprite*>(child) || dynamic_cast<engine::LabelTTF*>(child)) continue;
        std::string name = typeName(child, typeid(*child));
        // Plain engine nodes (buttons) are the map's furnishings, not figures.
        if (name.rfind("engine::", 0) == 0) continue;
        ++figures[name];
    }
    std::string text = "ItemObjectLayer: " + std::to_string(furniture) + " furniture; ";
    if (figures.empty()) text += "no figures";
    bool first = true;
    for (const auto& [name, count] : figures) {
        text += (first ? "" : ", ") + name + " " + std::to_string(count);
        first = false;
    }
    if (layer == m_lastItemLayer && text == m_lastClubLine) return;
    m_lastItemLayer = layer;
    m_lastClubLine = text;
    HostTrace::get().line("club", text);
}
