// One run of the desktop host: the library's entry points driven frame by frame, with the trace of what it does.
#include "HostSession.h"

#include <cxxabi.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <typeinfo>
#include <vector>

#include "GameServer.h"
#include "HostDataFolder.h"
#include "HostTrace.h"
#include "PartyServer.h"
#include "club/ItemAnimationLayer.h"
#include "club/ItemObject.h"
#include "club/ItemObjectLayer.h"
#include "club/RoleAnimations.h"
#include "data/ConfigLogic.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/RecentRecord.h"
#include "engine/io/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "net/WorkerThread.h"
#include "party/PartyItemLayer.h"
#include "party/PartyItemObject.h"
#include "party/PartyMapLayer.h"
#include "party/PartyRole.h"
#include "party/PartySceneLayer.h"
#include "party/PartyTran.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformChannel.h"
#include "shell/boxes/MsgBoxWin.h"
#include "shell/bridge/JavaCallbacks.h"
#include "shell/hub/BaseWin.h"
#include "shell/hub/Global.h"
#include "shell/hub/ShellSettings.h"
#include "shell/nav/StartUp.h"

namespace {

std::string typeName(const void* object, const std::type_info& type) {
    if (!object) return "none";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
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
        case Callback::LocationUpdate: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "longitude %.6g, latitude %.6g", a.longitude, a.latitude);
            return buf;
        }
        case Callback::DeviceId: return a.text;
        case Callback::ShareAuthorized:
            return std::string(a.flag ? "true" : "false") + ", service " + std::to_string(a.number);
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
        case RecordedRequest::Kind::Game: return "game " + r.name + " (" + std::to_string(r.body.size()) + " bytes)";
        case RecordedRequest::Kind::Upload:
            return "upload " + r.path + " (" + std::to_string(r.parts.size()) + " parts)";
        case RecordedRequest::Kind::File:
        case RecordedRequest::Kind::Other: return r.method + " " + r.path + rangeOf(r);
    }
    return r.method;
}

// Why a reply is no answer, or "" for a usable one: the connection's error, the HTTP status, or a game
// reply's body that is no JSON object. Such a body is shown shortened unless it looks like JSON: a cut
// reply may hold the session.
std::string replyFault(const engine::HttpRequest* request, const engine::HttpResponse* r) {
    if (!r->isSucceed()) {
        std::string cause = r->getErrorBuffer().empty() ? "no answer" : r->getErrorBuffer();
        if (r->getResponseCode() != 0 && cause.rfind("HTTP status", 0) != 0)
            cause += ", HTTP status " + std::to_string(r->getResponseCode());
        return cause;
    }
    if (request->getRequestData().rfind("fn=", 0) != 0) return {};
    const std::string& body = r->getResponseData();
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_object()) return {};
    const auto first = body.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && (body[first] == '{' || body[first] == '['))
        return "the body could not be read: JSON text cut short or malformed";
    return "the body could not be read as a JSON object: \"" + HostTrace::shorten(body, 40) + "\"";
}

// The layout a node was read from, when it is the root of one.
const engine::AnimationManager* layoutOf(const engine::Node* node) {
    auto* manager = dynamic_cast<const engine::AnimationManager*>(node->getUserObject());
    return manager && manager->getRootNode() == node ? manager : nullptr;
}

bool isEngineClass(const std::string& name) { return name.rfind("engine::", 0) == 0; }

// A window, for the trace: anything sitting straight in a scene, the root of a layout, a window base, a layer
// of the game's own, or a node with handlers a script can tap. On the club's floor only the last are named,
// and not the furniture, the figures and their looks (thousands of them would flood the trace): a figure's
// tip (UISecTip over the secretary) is.
bool isWindow(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    if (!parent) return false;
    const bool tappable = dynamic_cast<const engine::SelectorResolver*>(node) != nullptr;
    const bool window = tappable || dynamic_cast<const engine::Scene*>(parent) || layoutOf(node) ||
                        dynamic_cast<const BaseWin*>(node) ||
                        (dynamic_cast<const engine::Layer*>(node) && !isEngineClass(typeName(node, typeid(*node))));
    if (!window || !Global::exists()) return window;
    const engine::Node* items = Global::instance()->itemObjectLayer;
    for (const engine::Node* n = parent; items && n; n = n->getParent())
        if (n == items)
            return tappable && parent != items && node->getTag() != ItemObjectLayer::kFigureTag &&
                   !dynamic_cast<const ItemObject*>(node) && !dynamic_cast<const ItemAnimationLayer*>(node) &&
                   !dynamic_cast<const RoleAnimations*>(node);
    return true;
}

}  // namespace

HostSession::HostSession(HostOptions options, std::string resourceRoot)
    : m_options(std::move(options)), m_resourceRoot(std::move(resourceRoot)) {
    if (m_options.serverUrl.empty()) {
        m_server = std::make_unique<GameServer>();
        m_partyServer = std::make_unique<PartyServer>();
        // It answers the room as a party server would: the host's scripts walk into a living room.
        m_partyServer->enableRoom();
    }
}

HostSession::~HostSession() {
    if (m_started) {
        platform::setMessageObserver(nullptr);
        platform::setCallbackObserver(nullptr);
    }
    m_java.reset();  // the Java side's thread ends here, before the engine is torn down
    if (m_started) {
        engine::Node::setStageObserver(nullptr);
        engine::HttpClient::setDeliveryObserver(nullptr);
        engine::NotificationCenter::getInstance()->setPostObserver(nullptr);
        JavaCallbacks::uninstall();
        engine::Director::reset();
        engine::AudioEngine::end();
    }
    if (m_server) m_server->stop();
    if (m_partyServer) m_partyServer->stop();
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
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The default folder is the game's own (~/.lumivane); a folder given is the user's until the host made it.
    const bool defaultFolder = m_options.dataDir.empty();
    const std::string folder = defaultFolder ? files->getWritablePath() : m_options.dataDir;
    m_dataFolder = std::make_unique<HostDataFolder>();
    if (m_dataFolder->open(folder, m_options.fresh, defaultFolder, error) != HostDataFolder::Result::Ready)
        return false;
    files->setWritablePath(m_dataFolder->path());
    HostTrace& trace = HostTrace::get();
    std::string serverUrl = m_options.serverUrl;
    if (m_server) {
        if (m_server->start() <= 0) {
            error = "the bundled game server did not start";
            return false;
        }
        if (m_partyServer->start() <= 0) {
            m_server->stop();
            error = "the bundled game server did not start its party server";
            return false;
        }
        m_server->setPartyServer("127.0.0.1", m_partyServer->port());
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
        // The faults the script plays (a bad day), before the first request.
        if (m_script)
            for (const std::string& fault : m_script->faults()) {
                if (fault == "gate-refused") m_server->script("check_version", Reply::raw(503, "busy"));
                else if (fault == "pack-cut") m_server->cutPath("/assets/drink_icons/drink_icons.zip", 40);
                else if (fault == "load-refused") m_server->script("getPlayer", R"({"ret":"7"})");
            }
        // A new account: the first login has no character yet, so role creation comes before the player load.
        if (m_options.newAccount)
            m_server->script("login", R"({"ret":"0","t":"1700000000","p":{"s":"S10002-1b44e0","lt":"1","id":"10002",)"
                                      R"("setted":"0","ot":"1","os":"0"}})");
    }
    m_started = true;
    m_errorsBefore = trace.errorLines();
    engine::setLogSink([&trace](engine::LogLevel level, std::string_view text) { trace.line(levelName(level), text); });
    trace.line("host",
               "writable folder " + files->getWritablePath() + (m_options.fresh ? " (locked, emptied)" : " (locked)"));
    if (m_server)
        trace.line("server", "bundled test game server at " + serverUrl + " (game endpoint " + m_server->gameUrl() +
                                 "), party server at 127.0.0.1:" + std::to_string(m_partyServer->port()));
    else trace.line("server", "game server " + serverUrl);
    if (m_options.traceNotifications)
        engine::NotificationCenter::getInstance()->setPostObserver(
            [&trace](const std::string& name, engine::Ref* object) {
                trace.line("notify", object ? name + " (" + typeName(object, typeid(*object)) + ")" : name);
            });
    // Replies are shown by their tag, status and size, a failed one with its cause; bodies may hold session
    // values and stay out. The requests the server saw come first, so the trace reads in the order things
    // happened.
    engine::HttpClient::setDeliveryObserver(
        [this, &trace](const engine::HttpRequest* request, const engine::HttpResponse* r) {
            traceOpenedBoxes();
            traceRequests();
            const std::string fault = replyFault(request, r);
            trace.line("reply", request->getTag() + " " + (fault.empty() ? "ok" : "failed: " + fault) + "; status " +
                                    std::to_string(r->getResponseCode()) + ", " +
                                    std::to_string(r->getResponseData().size()) + " bytes");
        });
    // Windows and scenes are named as they join and leave the stage, wherever they sit.
    engine::Node::setStageObserver([this](engine::Node* node, bool entered) { onStage(node, entered); });

    m_java = std::make_unique<platform::JavaSide>(files->getWritablePath());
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
        m_script->setJavaSide(m_java.get());
        trace.line("host", "script " + m_options.scriptPath + ", " + std::to_string(m_script->steps().size()) +
                               " steps for channel " + std::to_string(m_options.channel));
    }
    trace.line("host", "surface " + std::to_string(m_options.width) + "x" + std::to_string(m_options.height) +
                           (m_options.fast ? ", fast" : ", real time"));

    // The Java side creates the surface: the library's entry runs the launch and the first scene.
    files->setResourceRoot(m_resourceRoot);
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
    traceOpenedBoxes();
    traceRequests();
    traceClub();
    traceRoom();
    m_hostTime += dt;
    if (m_script && m_script->finished() && !m_script->gaveUp()) {
        if (m_scriptEndedAt < 0) m_scriptEndedAt = m_hostTime;
        if (effectUnderWay()) m_quietSince = -1;
        else if (m_quietSince < 0) m_quietSince = m_hostTime;
    }
}

bool HostSession::networkBusy() const {
    if (engine::HttpClient::getInstance()->pendingCount() > 0) return true;
    if (WorkerThread::running() > 0) return true;
    // The party connection: a connect under way, or, while connected, bytes either side has written and
    // the other not yet read.
    if (PartyTran::connecting() > 0) return true;
    if (m_partyServer && PartyTran::openConnections() > 0 &&
        (m_partyServer->bytesReceivedInAll() < PartyTran::bytesWritten() ||
         PartyTran::bytesRead() < m_partyServer->bytesSentInAll()))
        return true;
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

int HostSession::stop(const std::string& why, int status, bool cutShort) {
    std::vector<std::string> failed;
    if (cutShort && m_script && !m_script->finished())
        failed.push_back("the script did not finish: it was at " + m_script->position());
    if (const std::size_t errors = HostTrace::get().errorLines() - m_errorsBefore)
        failed.push_back(std::to_string(errors) + (errors == 1 ? " trace line" : " trace lines") + " of kind error");
    if (!failed.empty() && status == 0) status = 1;
    engine::Director* director = engine::Director::getInstance();
    HostTrace& trace = HostTrace::get();
    trace.setTime(m_hostTime);
    std::string text = "stopped: " + why + "; " + std::to_string(director->getTotalFrames()) +
                       " frames, director time " + seconds(director->getTotalTime()) + ", " +
                       std::to_string(platform::sentMessages().size()) + " platform messages; status " +
                       std::to_string(status);
    for (std::size_t i = 0; i < failed.size(); ++i) text += (i ? "; " : ", the run failed: ") + failed[i];
    // The last line is read whole: it is not cut as other lines are.
    trace.line("host", text, 1024);
    return status;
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

std::optional<int> HostSession::scriptExitStatus(std::string& why) const {
    if (!m_script) return std::nullopt;
    if (m_script->gaveUp()) {
        why = "a script step gave up";
        return 1;
    }
    if (!m_options.exitAfterScript || m_scriptEndedAt < 0) return std::nullopt;
    if (m_quietSince >= 0 && m_hostTime - m_quietSince >= kSettleSeconds) {
        why = "the script has finished";
        return 0;
    }
    if (m_hostTime - m_scriptEndedAt >= kSettleLimit) {
        why = "the script has finished (its last step's effect still under way after " + seconds(kSettleLimit) + ")";
        return 0;
    }
    return std::nullopt;
}

bool HostSession::effectUnderWay() const {
    return networkBusy() || m_java->channel().pending() > 0 || engine::Director::getInstance()->getNextScene();
}

std::string HostSession::sceneName(const engine::Node* scene) {
    if (!scene) return "none";
    if (typeid(*scene) == typeid(engine::Scene))
        for (const engine::Node* child : scene->getChildren())
            if (std::string name = typeName(child, typeid(*child)); !isEngineClass(name)) return name;
    return typeName(scene, typeid(*scene));
}

// A scene, or a window (with its layout, the window or scene it sits in, and a box's text), joining or
// leaving the stage.
void HostSession::onStage(engine::Node* node, bool entered) {
    HostTrace& trace = HostTrace::get();
    if (!node->getParent()) {
        if (!dynamic_cast<engine::Scene*>(node)) return;
        std::string name = sceneName(node);
        if (entered) {
            m_sceneNames[node] = name;
        } else if (auto it = m_sceneNames.find(node); it != m_sceneNames.end()) {
            name = it->second;
            m_sceneNames.erase(it);
        }
        trace.line("scene", (entered ? "entered " : "left ") + name);
        return;
    }
    if (!isWindow(node)) return;
    HostWindowEvent event;
    event.opened = entered;
    event.name = typeName(node, typeid(*node));
    if (const engine::AnimationManager* layout = layoutOf(node)) event.layout = layout->getLayoutFile();
    for (const engine::Node* p = node->getParent(); p; p = p->getParent()) {
        if (!p->getParent()) {
            const auto known = m_sceneNames.find(p);
            event.container = known != m_sceneNames.end() ? known->second : sceneName(p);
            break;
        }
        if (isWindow(p)) {
            event.container = typeName(p, typeid(*p));
            break;
        }
    }
    if (auto* box = dynamic_cast<MsgBoxWin*>(node); box && box->getMessageLabel()) {
        event.text = box->getMessageLabel()->getString();
        // A box is often given its text after it is shown: its line waits for the text.
        if (entered && event.text.empty()) {
            m_openingBoxes.emplace_back(node, std::move(event));
            return;
        }
    }
    if (!entered) traceOpenedBoxes(node);
    traceWindow(std::move(event));
}

void HostSession::traceOpenedBoxes(const engine::Node* only) {
    for (auto it = m_openingBoxes.begin(); it != m_openingBoxes.end();) {
        if (only && it->first != only) {
            ++it;
            continue;
        }
        HostWindowEvent event = std::move(it->second);
        // Still on stage: a closing box is traced before it leaves.
        if (auto* box = dynamic_cast<const MsgBoxWin*>(it->first); box && box->getMessageLabel())
            event.text = box->getMessageLabel()->getString();
        it = m_openingBoxes.erase(it);
        traceWindow(std::move(event));
    }
}

void HostSession::traceWindow(HostWindowEvent event) {
    std::string text = (event.opened ? "opened " : "closed ") + event.name;
    if (!event.layout.empty()) text += " (" + event.layout + ")";
    text += " in " + event.container;
    if (!event.text.empty()) text += " \"" + event.text + "\"";
    HostTrace::get().line("window", text);
    engine::appendRecent(m_windows, std::move(event));
}

// Once the club is laid out: its item layer's furniture and the figures on it by class, again whenever
// they change. Figures are the layer's children of game classes that are neither furniture, the crowd
// controller, nor a picture or text (pick-ups and floating numbers come and go in a second), and the
// staff figures standing on the furniture's skins.
// Once a party room is laid out: its furniture and its avatars by player id, again whenever they change.
// Seated avatars stand on their furniture, so they are counted through the map's avatar table.
void HostSession::traceRoom() {
    PartySceneLayer* room = PartySceneLayer::getLayer();
    PartyMapLayer* map = room ? room->getMapLayer() : nullptr;
    PartyItemLayer* layer = map ? map->getPartyItemLayer() : nullptr;
    if (!layer || !layer->isRunning()) {
        m_lastRoomLayer = nullptr;
        return;
    }
    std::size_t furniture = 0;
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<PartyItemObject*>(child)) ++furniture;
    std::vector<long long> ids;
    for (const auto& entry : *map->getRoles())
        if (auto* role = dynamic_cast<PartyRole*>(entry.object); role && !role->isLeaving())
            ids.push_back(entry.getIntKey());
    std::sort(ids.begin(), ids.end());
    std::string text = "PartyItemLayer: " + std::to_string(furniture) + " furniture; avatars";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? ", " : " ") + std::to_string(ids[i]);
    if (ids.empty()) text += " none";
    if (layer == m_lastRoomLayer && text == m_lastRoomLine) return;
    m_lastRoomLayer = layer;
    m_lastRoomLine = text;
    HostTrace::get().line("room", text);
}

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
