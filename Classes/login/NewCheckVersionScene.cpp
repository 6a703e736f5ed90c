// The version-file update scene, told of the update threads through the main-thread pump.
#include "login/NewCheckVersionScene.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "data/ConfigLogic.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MessageBox.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "login/AutoUpdateLayer.h"
#include "login/GateLogic.h"
#include "login/LoadOnLayer.h"
#include "login/LoadingByScene.h"
#include "login/LoginNotifications.h"
#include "net/FileUtil.h"
#include "net/JsonDictCodec.h"
#include "net/LogTran.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"

namespace {

constexpr const char* kRetryOk = "CHECK_VERSION_RETRY_OK";
constexpr const char* kRetryCancel = "CHECK_VERSION_RETRY_CANCEL";
constexpr const char* kUpdateStart = LoginNotifications::kUpdateStart;
// Serves two purposes: it replaces an empty "ver_res" setting, and it is the version under which
// the packs of a first installation are fetched.
constexpr const char* kNothingInstalled = "0.0.0";
constexpr int kVersionTries = 5;
constexpr int kVersionPauseSeconds = 2;
constexpr float kToLoginDelay = 1.0f;

// Kept at file level so the flag outlives any one scene, and atomic so that it can be set and read
// on different threads.
std::atomic<bool> g_versionUpdateFlag{false};

void setText(engine::Dictionary* params, const std::string& value, const char* key) {
    params->setObject(engine::String::create(value), key);
}

// The fields every client report carries after its own.
void addDevice(engine::Dictionary* params) {
    const Global* hub = Global::instance();
    setText(params, "android", "device");
    setText(params, std::to_string(hub->systemVersion), "system");
    setText(params, std::to_string(hub->channelId), "platform");
}

// An element that is not a dictionary goes on as null. The result is a reference, so copy it if it
// must outlast the element.
const std::string& versionOf(const engine::Ref* element) {
    return ReplyValues::text(dynamic_cast<const engine::Dictionary*>(element), "version");
}

// A record of the event's data, or false when the data is too short for it.
template <class T>
bool recordOf(const SimpleEventObject* event, T& out) {
    // Copying the bytes avoids relying on the alignment of the event's buffer. T must be trivially
    // copyable; data longer than T is accepted and the rest ignored.
    if (!event || event->get_data_size() < static_cast<int>(sizeof(T))) return false;
    std::memcpy(&out, event->get_data(), sizeof(T));
    return true;
}

std::int32_t toInt32(double value) {
    if (!(value == value)) return 0;  // NaN
    if (value > 2147483647.0) return 2147483647;
    if (value < -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Both job managers post to the same pump, and registering there lets their events reach
// ProcessEventObject on this scene.
NewCheckVersionScene::NewCheckVersionScene()
    : m_downloads(MainThreadEventPump::get_instance()), m_unzip(MainThreadEventPump::get_instance()) {
    MainThreadEventPump::get_instance()->set_check_version_scene(this);
}

NewCheckVersionScene::~NewCheckVersionScene() {
    // On a reload the new scene registers before this one is destroyed, so the call names the
    // scene that is going.
    MainThreadEventPump::get_instance()->clear_current_check_version_scene(this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

NewCheckVersionScene* NewCheckVersionScene::create() { return engine::createAutoreleased<NewCheckVersionScene>(); }

engine::Scene* NewCheckVersionScene::scene(bool mode) {
    engine::Scene* scene = engine::Scene::create();
    NewCheckVersionScene* layer = NewCheckVersionScene::create();
    // The mode must be set before the scene is shown, since entering it starts the job whose
    // result depends on the mode.
    layer->set_mode(mode);
    scene->addChild(layer);
    return scene;
}

bool NewCheckVersionScene::init() {
    if (!engine::Layer::init()) return false;
    setKeypadEnabled(true);
    // The update window and its game draw from this sheet.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(AutoUpdateLayer::kSheet);
    // The cast gives null when the layout cannot be shown or has another class; later uses test
    // m_loading, so the check runs on without its text.
    m_loading =
        dynamic_cast<LoadOnLayer*>(Global::openSubUI(kLoadingLayout, kLoadingClass, LoadOnLayerLoader::loader(), this));
    if (m_loading) m_loading->setLoadText("开始连接网关服务器");
    return true;
}

void NewCheckVersionScene::keyBackClicked() { engine::Director::getInstance()->end(); }

void NewCheckVersionScene::checkNetworkByAndroid() { sendPlatformMessage("checknetwork"); }

void NewCheckVersionScene::onVersionUpdateFlag(bool flag) { g_versionUpdateFlag = flag; }

bool NewCheckVersionScene::versionUpdateFlag() { return g_versionUpdateFlag; }

void NewCheckVersionScene::onVersionUpdateStarted(bool started) {
    if (started) engine::messageBox("开始进行网络更新版本", "提示");
}

// The observers are in place before the job starts, so an answer from a retry box raised straight
// away is not missed.
void NewCheckVersionScene::onEnter() {
    engine::Layer::onEnter();
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(NewCheckVersionScene::on_retry_confirm_ok), kRetryOk, nullptr);
    center->addObserver(this, callfuncO_selector(NewCheckVersionScene::on_retry_confirm_cancel), kRetryCancel, nullptr);
    center->addObserver(this, callfuncO_selector(NewCheckVersionScene::begin_download_res), kUpdateStart, nullptr);
    // Asked for here rather than at construction, so a scene made and dropped unseen starts no job.
    begin_job();
}

// Removes just the three names added in onEnter. The retry handler calls it as well as onExit, so
// it can run twice for one scene.
void NewCheckVersionScene::stopObserving() {
    auto* center = engine::NotificationCenter::getInstance();
    center->removeObserver(this, kRetryOk);
    center->removeObserver(this, kRetryCancel);
    center->removeObserver(this, kUpdateStart);
}

void NewCheckVersionScene::onExit() {
    stopObserving();
    clear();
    engine::Layer::onExit();
}

void NewCheckVersionScene::clear() {
    // The unzip job works on its own copy of the names, so the list may go while it runs.
    m_files.clear();
    m_server.clear();
}

void NewCheckVersionScene::begin_job() {
    // A node can enter the stage more than once, but the job runs once per scene. A retry
    // therefore builds a new scene and never resets this flag.
    if (m_jobStarted) return;
    m_jobStarted = true;
    clear();
    check_version();
}

void NewCheckVersionScene::check_version() {
    const Global* hub = Global::instance();
    // When the job starts, its result comes later as kEventRemoteFileOver with kVersionJob. When
    // it does not, no result is awaited, so the retry box is shown at once.
    if (!m_downloads.start_download_remote_file_asynchronous(
            kVersionJob, hub->versionCheckUrl, hub->writablePath + kVersionFile, kVersionTries, kVersionPauseSeconds))
        show_retry_message_box("");
}

// ---- pump events ----

void NewCheckVersionScene::ProcessEventObject(SimpleEventObject* event) {
    if (!event) return;
    ST_DOWNLOAD_RESULT_INFO result{};
    switch (event->get_type()) {
        case download_manager::kEventPacksOver:
            // Progress is closed before the record is checked, so it ends even if the event's data
            // is too short to read.
            m_downloads.progress_over();
            if (!recordOf(event, result)) return;
            if (result.id == kPacksJob) on_download_files_finished(result.success != 0);
            return;
        case unzip_manager::kEventUnzipOver: on_unzip_complete(event->get_int_value() == 1); return;
        case kEventNetworkFailed: on_network_failed(event->get_int_value()); return;
        case download_manager::kEventProgress: on_download_progress_info(event); return;
        case download_manager::kEventFileStart: on_start_download_new_file(event); return;
        case download_manager::kEventRemoteFileOver:
            m_downloads.progress_over();
            if (!recordOf(event, result)) return;
            // The version file and the configuration share one event type; the id in the record
            // tells them apart, and other ids are ignored.
            if (result.id == kVersionJob) on_version_file_download_finished(result.success != 0);
            else if (result.id == kConfigJob) on_config_file_download_finished(result.success != 0);
            return;
        case kEventRetrying: on_retry_text(event); return;
        default: return;
    }
}

void NewCheckVersionScene::on_retry_text(const SimpleEventObject* event) {
    ST_DOWNLOAD_RESULT_INFO result{};
    if (!m_window || !recordOf(event, result)) return;
    const char* head = result.id == kVersionJob  ? "连接网关服务器下载更新资源信息失败,重试第"
                       : result.id == kConfigJob ? "下载资源配置失败,重试第"
                                                 : nullptr;
    // Other jobs, such as the packs, have no retry text and leave the state line as it is. For the
    // configuration job with failed_tries at 2, the line ends in "重试第2次......".
    if (!head) return;
    m_window->setDownloadState(head + std::to_string(result.failed_tries) + "次......");
}

void NewCheckVersionScene::on_network_failed(int seconds) {
    // Zero or a negative number reloads at once; any other value is the wait in seconds before
    // reload_after does the same.
    if (seconds < 1) {
        engine::messageBox("网络不稳定，请检查网络连接,将尝试重连！", "网络故障");
        on_reload_scene();
        return;
    }
    engine::messageBox("网络不稳定，请检查网络连接,5秒后会尝试重连！", "网络故障");
    scheduleOnce(schedule_selector(NewCheckVersionScene::reload_after), static_cast<float>(seconds));
}

// ---- the version file ----

void NewCheckVersionScene::on_version_file_download_finished(bool ok) {
    if (!ok) return show_retry_message_box("");
    const std::string text = ConfigLogic::create()->readFile(kVersionFile);
    // This reference keeps the parsed tree alive for the whole method; the arrays and dictionaries
    // below are borrowed from it, including the list passed to check_need_update_res.
    engine::RefPtr<engine::Dictionary> file(JsonDictCodec::deserializeObject(text));
    if (!file) return show_retry_message_box("版本文件解析失败,请检查您的网络后重新下载");

    engine::Array* resources = ReplyValues::arrayAt(file.get(), "res");
    // A missing or empty list ends the check with its own message. This holds in both modes, even
    // though the version comparison further down runs only when m_mode is set.
    if (!resources) return show_retry_message_box("版本文件中没有资源版本信息,请检查网络后重新进入游戏");
    if (resources->count() == 0) return show_retry_message_box("版本文件中资源版本信息为空,请检查网络后重新进入游戏");

    engine::Array* codes = ReplyValues::arrayAt(file.get(), "code");
    if (!codes) return show_retry_message_box("版本文件中没有程序版本资源信息,请检查网络后重新进入游戏");
    if (codes->count() == 0) return show_retry_message_box("版本文件中程序版本资源信息为空,请检查网络后重新进入游戏");
    // The last entry counts as the current program version, so the file must list versions from
    // oldest to newest.
    m_codeVersion =
        ReplyValues::integer(dynamic_cast<engine::Dictionary*>(codes->objectAtIndex(codes->count() - 1)), "version");

    engine::Array* servers = ReplyValues::arrayAt(file.get(), "server_address");
    if (!servers) return show_retry_message_box("版本文件中没有服务器地址信息,请检查网络后重新进入游戏");
    if (servers->count() == 0) return show_retry_message_box("版本文件中服务器地址信息为空,请检查网络后重新进入游戏");

    auto* first = dynamic_cast<engine::Dictionary*>(servers->objectAtIndex(0));
    Global* hub = Global::instance();
    // An absent "state" keeps the value the hub already has.
    if (ReplyValues::has(first, "state")) hub->serverState = ReplyValues::integer(first, "state");
    m_server = ReplyValues::text(first, "server");
    // The parts are joined without a separator, so "server" must end in a slash. The update and
    // asset addresses differ: a slash is added where they are used.
    hub->gameServerUrl = m_server + "zorv.mb";
    hub->configUrl = m_server + "json/";
    hub->updateUrl = ReplyValues::text(first, "server_update");
    hub->assetUrl = ReplyValues::text(first, "server_assets");

    // Without the mode, neither program nor resource versions are compared, and the scene goes
    // straight on towards login.
    if (!m_mode) return update_config_file();
    std::string installed = engine::UserDefault::getInstance()->getStringForKey("ver_res", "");
    if (installed.empty()) installed = kNothingInstalled;
    // The Java side takes over with the new package; the scene stays as it is.
    if (check_need_update_code(m_codeVersion)) return;
    check_need_update_res(resources, installed);
}

bool NewCheckVersionScene::check_need_update_code(int fileCode) {
    // An equal or newer program needs no package. With a program at 7, a file saying 7 returns
    // false and a file saying 8 asks the platform for the update.
    if (kCodeVersion >= fileCode) return false;
    const Global* hub = Global::instance();
    sendPlatformMessage("newVersionCode", std::to_string(fileCode));
    sendPlatformMessage("updateAPK",
                        hub->updateUrl + "/" + std::to_string(hub->channelId) + "/" + GateLogic::kPackageFile);
    return true;
}

void NewCheckVersionScene::check_need_update_res(engine::Array* resources, const std::string& installed) {
    const unsigned int n = resources ? resources->count() : 0;
    if (n == 0) return;
    engine::Ref* newest = resources->objectAtIndex(n - 1);
    // Remembered now but saved as "ver_res" only after unpacking succeeds, so an interrupted
    // update is found again at the next start.
    m_targetVersion = versionOf(newest);
    // Versions are compared as text for equality only; nothing here decides which of two is the
    // higher.
    if (m_targetVersion == installed) {
        if (m_loading) m_loading->setLoadText("进入游戏");
        return update_config_file();
    }
    // The window has to exist before the loop below, which writes the notes and versions into it.
    open_update_layer();
    if (installed == kNothingInstalled) {
        upload_install_info(m_targetVersion);
        Global::instance()->firstInstall = true;
        showNotes(dynamic_cast<engine::Dictionary*>(newest));
        if (m_window) m_window->setCurrVersionAndUpdateVersion(installed, m_targetVersion);
        // A first installation takes one full set under "0.0.0" and skips the single steps, yet
        // m_targetVersion is still the newest version.
        addPacks(kNothingInstalled);
    } else {
        bool after = false;
        for (unsigned int i = 0; i < n; ++i) {
            engine::Ref* element = resources->objectAtIndex(i);
            const std::string& version = versionOf(element);
            // Entries after the installed one are queued in list order. With 1.0.0, 1.0.1 and
            // 1.0.2 listed and 1.0.0 installed, the packs of 1.0.1 and 1.0.2 are added. If the
            // installed version is not listed, nothing is queued.
            if (after) {
                showNotes(dynamic_cast<engine::Dictionary*>(element));
                if (m_window) m_window->setCurrVersionAndUpdateVersion(installed, version);
                addPacks(version);
            } else if (version == installed) {
                after = true;
            }
        }
    }
    if (!m_files.empty()) {
        if (m_loading) m_loading->setVisible(false);
        return;  // the window posts "UPDATE_START"
    }
    if (m_loading) m_loading->setLoadText("进入游戏");
    update_config_file();
}

void NewCheckVersionScene::addPacks(const std::string& version) {
    const Global* hub = Global::instance();
    for (const std::string& pack : hub->resourcePacks) {
        file_info file;
        // For version 1.0.2 and a pack named "B", this asks for "/1.0.2/B1.0.2.zip" below the
        // asset address and saves it as "B1.0.2.zip".
        file.url = hub->assetUrl + "/" + version + "/" + pack + version + ".zip";
        file.local_name = pack + version + ".zip";
        file.flag = true;
        m_files.push_back(file);
    }
}

void NewCheckVersionScene::showNotes(engine::Dictionary* resource) {
    if (!m_window) return;
    engine::RefPtr<engine::Array> lines(JsonDictCodec::deserializeArray(ReplyValues::text(resource, "desc")));
    // Text that is not a JSON array becomes an empty list, so the notes of an earlier version do
    // not stay on show.
    if (!lines) lines = engine::Array::create();
    m_window->setUpdateContentList(lines.get());
}

void NewCheckVersionScene::upload_install_info(const std::string& target) { LogTran::reportInstallOnce(target); }

void NewCheckVersionScene::open_update_layer() {
    // One window serves the whole update; a second call must not stack another over it.
    if (m_window) return;
    m_window = dynamic_cast<AutoUpdateLayer*>(
        Global::openSubUI(kWindowLayout, kWindowClass, AutoUpdateLayerLoader::loader(), this));
    if (!m_window) {
        engine::log(engine::LogLevel::Error, "the update window cannot be shown");
        return;
    }
    m_window->setDownloadState("");
    m_window->setDownloadSpeed("");
    m_window->setCurrVersionAndUpdateVersion("", "");
    m_window->setResourceSize("");
    m_window->setUpdateContentList(engine::Array::create());
}

// ---- the packs ----

void NewCheckVersionScene::begin_download_res(engine::Ref*) {
    // The pack job reports its file starts, progress and end to this scene through the pump.
    if (!m_downloads.start_new(&m_files, 0, "", download_manager::pump_owner(m_downloads.get_pump(), kPacksJob)))
        engine::log(engine::LogLevel::Warn, "the pack download did not start");
}

void NewCheckVersionScene::on_start_download_new_file(const SimpleEventObject* event) {
    ST_START_DOWNLOAD_INFO record{};
    if (!ST_START_DOWNLOAD_INFO::from_event(event, record)) return;
    // Each file starts from fresh figures, so the speed and offset of the one before do not carry
    // over.
    m_state = DownloadState();
    m_state.startMs = record.start_time;
    m_state.lastMs = record.start_time;
    m_state.resumeOffset = toInt32(record.resume_offset);
    // A long name is cut to the buffer and still terminated. Its first letter picks the label
    // below, and the whole name later serves as a settings key.
    std::snprintf(m_state.fileName, sizeof m_state.fileName, "%s", record.file_name);
    if (!m_window) return;
    switch (m_state.fileName[0]) {
        case 'B': m_window->setDownloadState("基础资源 (1/2)"); break;
        case 'H': m_window->setDownloadState("高清资源 (2/2)"); break;
        case 'L': m_window->setDownloadState("低清资源 (2/2)"); break;
        default: m_window->setDownloadState(""); break;
    }
}

void NewCheckVersionScene::on_download_progress_info(const SimpleEventObject* event) {
    ST_DOWNLOAD_PROGRESS_INFO progress{};
    if (!recordOf(event, progress)) return;
    const double now = progress.now, received = progress.received, total = progress.to_receive;
    // A sample claiming more than the expected total is dropped before it can alter the sums or
    // push the bar past its end.
    if (received > total) return;
    m_state.gatheredMs += now - m_state.lastMs;
    m_state.gatheredBytes += (received + m_state.resumeOffset) - m_state.lastDone;
    if (m_state.gatheredMs > 1000) {
        // Bytes per millisecond equal thousands of bytes per second: 1500000 bytes in 1200 ms give
        // 1250, shown as "1250kb/s". The sums then restart, so the figure covers roughly the last
        // second.
        m_state.speed = toInt32(m_state.gatheredBytes / m_state.gatheredMs);
        m_state.gatheredMs = 0;
        m_state.gatheredBytes = 0;
        if (m_window) {
            std::string text = std::to_string(m_state.speed) + "kb/s";
            if (total - received > 0) {
                std::string eta = "无法预估";
                // A speed of zero keeps the "cannot estimate" text and avoids the division.
                // Otherwise 5000000 bytes left at 1250 give 4 seconds.
                if (m_state.speed != 0)
                    download_manager::auto_format_eta_string(toInt32(((total - received) / 1000) / m_state.speed), eta);
                text += "   (" + eta + ")";
            }
            m_window->setDownloadSpeed(text);
        }
    }
    if (m_window) {
        // Nothing to fetch yet (an empty file, no offset) shows as done rather than dividing by zero.
        const double whole = m_state.resumeOffset + total;
        // The offset counts in both parts, so a resumed file does not start from zero: 200 bytes
        // kept, 300 received and 600 expected give 500 of 800, shown as 62.
        m_window->setDownloadProgressTimer(
            whole > 0 ? static_cast<float>(toInt32((m_state.resumeOffset + received) * 100 / whole)) : 100.0f);
        std::string size;
        download_manager::auto_format_byte_size_string(total, size);
        m_window->setResourceSize(size);
    }
    m_state.lastDone = toInt32(m_state.resumeOffset + received);
    m_state.lastMs = now;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Stores the first total seen for this file name, with 0 meaning not yet stored. A later
    // resumed request, which expects fewer bytes, does not overwrite it.
    if (m_state.fileName[0] && settings->getIntegerForKey(m_state.fileName, 0) == 0) {
        settings->setIntegerForKey(m_state.fileName, toInt32(total));
        settings->flush();
    }
}

void NewCheckVersionScene::on_download_files_finished(bool ok) {
    if (ok) return on_start_unzip();
    show_retry_message_box("资源更新文件下载更新失败,请检查您的网络后重新登录游戏");
    engine::log(engine::LogLevel::Warn, "更新资源失败");
}

void NewCheckVersionScene::on_start_unzip() {
    if (m_files.empty()) return update_config_file();
    const Global* hub = Global::instance();
    auto* params = engine::Dictionary::create();
    setText(params, "download", "type");
    // The hub still has the old version here, since on_unzip_complete changes it later; the report
    // therefore carries both the old and the target version.
    setText(params, hub->resourceVersion, "version");
    setText(params, m_targetVersion, "lastVersion");
    addDevice(params);
    Transaction::send<LogTran>(params);
    if (m_window) {
        m_window->setDownloadState("资源解压中......请稍后");
        m_window->setDownloadSpeed("");
        m_window->setResourceSize("");
        m_window->setDownloadProgressTimer(100);
    }
    m_unzipping = m_unzip.start_new(&m_files, "");
    // If the job does not start, no end event will come, so the failure path is run directly.
    if (!m_unzipping) on_unzip_complete(false);
}

void NewCheckVersionScene::on_unzip_complete(bool ok) {
    m_unzipping = false;
    const std::string& folder = Global::instance()->writablePath;
    for (const file_info& file : m_files) {
        const std::string path = FileUtil::pathInFolder(folder, file.local_name);
        // The archives are deleted whether unpacking worked or not, so a retry has to download
        // them again. An empty path means there is nothing to delete for that entry.
        if (!path.empty()) std::remove(path.c_str());
    }
    if (!ok) return show_retry_message_box("解压文件失败,请检查网络后重新进入游戏更新");
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Reached only on success. The setting and the hub's copy change together, and the flush
    // writes the version out before the scene moves on.
    settings->setStringForKey("ver_res", m_targetVersion);
    Global::instance()->resourceVersion = m_targetVersion;
    settings->flush();
    update_config_file();
}

void NewCheckVersionScene::on_config_file_download_finished(bool ok) {
    if (!ok) return show_retry_message_box("");
    if (m_window) m_window->setDownloadState("资源配置更新完成,请点击进入游戏");
    else if (m_loading) m_loading->setLoadText("资源配置更新完成,马上进入游戏");
    update_config_file();
}

// ---- going on ----

void NewCheckVersionScene::update_config_file() {
    // Despite its name, this method downloads nothing: it schedules the step to login one second
    // later, leaving the last text on screen for a moment.
    scheduleOnce(schedule_selector(NewCheckVersionScene::to_login_scene_delay), kToLoginDelay);
}

void NewCheckVersionScene::to_login_scene_delay(float) { on_to_login_scene(); }

void NewCheckVersionScene::reload_after(float) { on_reload_scene(); }

void NewCheckVersionScene::on_to_login_scene() {
    // Once the update window is open, it decides when to go on; the scene changes by itself only
    // when no window was needed.
    if (m_window) return m_window->goUpdateEnd();
    // When the bundle cannot be read, the configuration service shows its own retry box.
    if (ConfigLogic::create()->readAllConfig())
        engine::Director::getInstance()->replaceScene(LoadingByScene::scene(LoadingByScene::kLogin));
}

void NewCheckVersionScene::show_retry_message_box(const std::string& text) {
    // Callers pass an empty string to get the default text.
    const std::string shown = text.empty() ? kDefaultRetryText : text;
    engine::log(engine::LogLevel::Warn, "NewCheckVersionScene retry box: %s", shown.c_str());
    Global::showMessageBox(CommonMessage::createWithMessage(shown, kRetryOk, kRetryCancel));
}

void NewCheckVersionScene::on_retry_confirm_ok(engine::Ref*) {
    // Observers go first, so a second answer arriving before the scene is replaced cannot start
    // another reload.
    stopObserving();
    on_reload_scene();
}

void NewCheckVersionScene::on_reload_scene() {
    // The new scene keeps the mode but has its own job flag and empty lists, so the check begins
    // again from the version file.
    engine::Director::getInstance()->replaceScene(NewCheckVersionScene::scene(m_mode));
}

void NewCheckVersionScene::on_retry_confirm_cancel(engine::Ref*) { engine::Director::getInstance()->end(); }
