// The version-file update scene, told of the update threads through the pump; opened only from the config retry box.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "login/download_manager.h"
#include "login/file_info.h"
#include "login/unzip_manager.h"
#include "net/MainThreadEventPump.h"

namespace engine {
class Array;
class Dictionary;
class Scene;
}  // namespace engine

class AutoUpdateLayer;
class LoadOnLayer;

class NewCheckVersionScene : public engine::Layer, public MainThreadEventPump::Receiver {
public:
    static constexpr const char* kLoadingLayout = "jiazai.ccbi";
    static constexpr const char* kLoadingClass = "AutoCheckLayer";
    static constexpr const char* kWindowLayout = "newautoupdate.ccbi";
    static constexpr const char* kWindowClass = "NewAutoupdate";
    static constexpr const char* kVersionFile = "version.json";
    static constexpr int kCodeVersion = 10;
    // Caller ids of the jobs, as their result records carry them.
    static constexpr int kPacksJob = 1;
    static constexpr int kVersionJob = 2;
    static constexpr int kConfigJob = 3;
    // Pump events besides the download and unzip managers' own.
    static constexpr int kEventNetworkFailed = 3;
    static constexpr int kEventRetrying = 7;
    static constexpr const char* kDefaultRetryText = "连接网关服务器失败，请设置好您的网络后再登录游戏";

    NewCheckVersionScene();
    ~NewCheckVersionScene() override;
    static NewCheckVersionScene* create();

    // A new scene holding a new update scene in the mode: true checks and updates the resources,
    // false only refreshes the addresses.
    static engine::Scene* scene(bool mode);
    void set_mode(bool mode) { m_mode = mode; }
    bool getMode() const { return m_mode; }

    bool init() override;
    // Ends the program.
    void keyBackClicked() override;
    void scheduleSelectorUpdate(float) {}
    // Each event the update threads pushed, on the main thread.
    void ProcessEventObject(SimpleEventObject* event) override;
    // While on screen: its own retry boxes' answers and the update window's start; the version file is
    // asked for on the first entry.
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override {}
    // Sends "checknetwork" to the Java side.
    static void checkNetworkByAndroid();

    // Java callbacks: the update flag is only kept; a started update is told in a box.
    static void onVersionUpdateFlag(bool flag);
    static bool versionUpdateFlag();
    static void onVersionUpdateStarted(bool started);

    // Once per scene: forgets the last list and asks for the version file.
    void begin_job();
    void check_version();
    // "CHECK_VERSION_RETRY_OK": the scene starts again in its mode.
    void on_retry_confirm_ok(engine::Ref* object);
    // "CHECK_VERSION_RETRY_CANCEL": the program ends.
    void on_retry_confirm_cancel(engine::Ref* object);
    // "UPDATE_START": fetches the listed packs.
    void begin_download_res(engine::Ref* object = nullptr);
    // Reads "version.json": the addresses go to the hub, then (full mode) the versions are compared.
    void on_version_file_download_finished(bool ok = true);
    void on_config_file_download_finished(bool ok);
    // The pack job ended: unzip, or the retry box.
    void on_download_files_finished(bool ok);
    void on_start_unzip();
    void on_unzip_complete(bool ok);
    // After 1 s: on_to_login_scene.
    void update_config_file();
    void to_login_scene_delay(float dt);
    void reload_after(float dt);
    // With the update window, its end step; else the configuration, then the loading scene of the login.
    void on_to_login_scene();
    void on_reload_scene();
    void show_retry_message_box(const std::string& text);

    // The hand-over of a newer program; true when it was handed over.
    bool check_need_update_code(int fileCode);
    // Lists the packs from the installed version up to the newest of the list.
    void check_need_update_res(engine::Array* resources, const std::string& installed);
    void upload_install_info(const std::string& target);
    void open_update_layer();

    const vect_file_info& getFiles() const { return m_files; }
    const std::string& getTargetVersion() const { return m_targetVersion; }
    AutoUpdateLayer* getUpdateLayer() const { return m_window.get(); }
    LoadOnLayer* getLoadingLayer() const { return m_loading.get(); }
    download_manager& getDownloads() { return m_downloads; }
    int getSpeed() const { return m_state.speed; }

private:
    void on_start_download_new_file(const SimpleEventObject* event);
    void on_download_progress_info(const SimpleEventObject* event);
    void on_retry_text(const SimpleEventObject* event);
    void on_network_failed(int seconds);
    void stopObserving();
    void clear();
    // Adds every pack of the hub's list at that version.
    void addPacks(const std::string& version);
    void showNotes(engine::Dictionary* resource);

    download_manager m_downloads;
    unzip_manager m_unzip;
    vect_file_info m_files;
    engine::RefPtr<AutoUpdateLayer> m_window;
    struct DownloadState {
        double startMs = 0;
        double gatheredMs = 0;
        double gatheredBytes = 0;
        std::int32_t resumeOffset = 0;
        double lastMs = 0;
        std::int32_t lastDone = 0;
        std::int32_t speed = 0;  // bytes per millisecond
        char fileName[256] = {};
    } m_state;
    std::string m_targetVersion;
    int m_codeVersion = 0;
    bool m_mode = true;
    bool m_jobStarted = false;
    bool m_unzipping = false;  // the unzip job runs on the list
    std::string m_server;
    engine::RefPtr<LoadOnLayer> m_loading;
};
