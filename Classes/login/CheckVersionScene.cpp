// The older version-check scene: reads the version file, hands on a new package or queues the newer packs.
#include "login/CheckVersionScene.h"

#include <cstdio>
#include <vector>

#include "data/ConfigLogic.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/String.h"
#include "engine/io/MessageBox.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/BarMsg.h"
#include "login/FileUtils.h"
#include "login/LoadingByScene.h"
#include "login/LoginNotifications.h"
#include "login/UIVersionUpdate.h"
#include "login/ZipUtils.h"
#include "login/download_manager.h"
#include "net/FileUtil.h"
#include "net/JsonDictCodec.h"
#include "net/LogTran.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/Global.h"

// Takes the player from the version file to the login loading scene. Init downloads the file and
// check picks one outcome: hand a new package to the platform, go straight on when the packs are
// current, or queue the missing packs. From then on the download queue drives the scene through
// notifications: run shows progress, and tologin unpacks the archives that check listed, saves the
// new version and moves on. Download and check failures meet in a box and a fresh copy of this
// scene five seconds later. The flag here is static, so it outlives one scene and init has to
// reset it.
bool CheckVersionScene::over = false;

namespace {

constexpr const char* kNetworkText = "网络不稳定，请检查网络连接,5秒后会尝试重连！";
constexpr const char* kNetworkTitle = "网络故障";

// Gives null for a missing list, an empty one, or a last entry that is not a dictionary, so check
// needs one test per list. Both lists are read with the newest entry last.
engine::Dictionary* lastOf(engine::Array* list) {
    return list && list->count() ? dynamic_cast<engine::Dictionary*>(list->lastObject()) : nullptr;
}

}  // namespace

CheckVersionScene::CheckVersionScene() : m_archives(engine::Array::create()) {
    schedule(schedule_selector(CheckVersionScene::update), 1.0f);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(CheckVersionScene::run), LoginNotifications::kTesttest, nullptr);
    center->addObserver(this, callfuncO_selector(CheckVersionScene::tologin), LoginNotifications::kTologin, nullptr);
}

CheckVersionScene::~CheckVersionScene() {
    // Undoes the constructor's two addObserver calls, so that neither notification reaches a
    // destroyed scene.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The queue's worker may still report: it finds no scene rather than a dead one.
    if (FileUtils::checkScene == this) FileUtils::checkScene = nullptr;
}

engine::Scene* CheckVersionScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (CheckVersionScene* layer = create()) scene->addChild(layer);
    return scene;
}

CheckVersionScene* CheckVersionScene::create() { return engine::createAutoreleased<CheckVersionScene>(); }

// Returns true even when the download or the check fails: the retry is an action on this layer, so
// the layer must survive to run it.
bool CheckVersionScene::init() {
    if (!engine::Layer::init()) return false;
    // On a reload this runs while the previous scene still exists. The new scene takes the slot
    // here, and the comparison in the destructor keeps the old one from clearing it afterwards.
    FileUtils::checkScene = this;
    over = false;
    setKeypadEnabled(true);
    Global* hub = Global::instance();
    std::string installed = engine::UserDefault::getInstance()->getStringForKey("ver_res", "");
    // The hub gets the stored text as it is, possibly empty. The "0.0.0" below is put only in the
    // local copy, where check uses it as the mark of a first install.
    hub->resourceVersion = installed;
    if (installed.empty()) installed = "0.0.0";
    m_file = downloadVersion();
    // A null file means downloadVersion has already shown the box and scheduled the reload;
    // calling retryLater here would do both twice.
    if (!m_file) return true;
    if (!check(m_file.get(), installed)) retryLater();
    return true;
}

// Returns true once an outcome is under way and false when the file is unusable. Every false
// return comes before the first download is queued, so a retry never starts on top of a
// half-filled queue.
bool CheckVersionScene::check(engine::Dictionary* file, const std::string& installed) {
    Global* hub = Global::instance();
    engine::Array* codes = ReplyValues::arrayAt(file, "code");
    engine::Array* res = ReplyValues::arrayAt(file, "res");
    engine::Dictionary* lastCode = lastOf(codes);
    engine::Dictionary* lastRes = lastOf(res);
    if (!lastCode || !lastRes) {
        engine::log(engine::LogLevel::Warn, "version.json: no \"code\" or \"res\" list");
        return false;
    }
    // Only the last "code" entry counts. With kProgramVersion at 10, an entry of 11 asks for a new
    // package while 10 falls through to the packs. The package path ends here: no pack is queued
    // and no scene change is scheduled.
    if (ReplyValues::integer(lastCode, "version") > kProgramVersion) {
        sendPlatformMessage("newVersionCode", ReplyValues::text(lastCode, "version"));
        const char* package = hub->highDefinition ? "zq-HD.apk" : "zq.apk";
        sendPlatformMessage("updateAPK", hub->updateUrl + "/" + std::to_string(hub->channelId) + "/" + package);
        return true;
    }
    const std::string target = ReplyValues::text(lastRes, "version");
    if (target == installed) {
        // Check runs inside init, before this layer is on a running scene, so the switch is left
        // to an action instead of being made at once.
        runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(1.0f),
                                                         engine::CallFunc::create([this] { toScene(); })));
        return true;
    }
    // Versions and pack names become addresses and file names in the writable folder.
    std::vector<std::string> versions;
    // A first install asks only for the packs named with 0.0.0, whatever the list holds, and the
    // version saved afterwards is still the target.
    if (installed == "0.0.0") {
        versions.push_back(installed);
    } else {
        // The flag is tested before it is updated, which leaves out the installed version itself.
        // With 1.0, 1.1 and 1.2 listed and 1.0 installed, the result is 1.1 and 1.2.
        bool after = false;
        for (engine::Ref* object : *res) {
            const std::string& version = ReplyValues::text(dynamic_cast<engine::Dictionary*>(object), "version");
            if (after) versions.push_back(version);
            after = after || version == installed;
        }
    }
    // All names are tested before any is used, so one bad version rejects the whole file.
    for (const std::string& version : versions)
        if (!FileUtil::isSafeFileName(version)) {
            engine::log(engine::LogLevel::Warn, "version.json: a version that cannot name a file");
            return false;
        }
    for (const std::string& pack : hub->resourcePacks)
        if (!FileUtil::isSafeFileName(pack)) return false;
    if (installed == "0.0.0") {
        LogTran::reportInstallOnce(target);
        hub->firstInstall = true;
    }
    // Versions form the outer loop, so older packs come first. Versions 1.1 and 1.2 with packs B
    // and L give B1.1.zip, L1.1.zip, B1.2.zip, L1.2.zip, and tologin unpacks in that same order,
    // newer after older.
    for (const std::string& version : versions)
        for (const std::string& pack : hub->resourcePacks) {
            FileUtils::pushDownloads(hub->configUrl + version + "/" + pack + version + ".zip");
            m_archives->addObject(engine::String::create(pack + version + ".zip"));
        }
    m_window = dynamic_cast<UIVersionUpdate*>(Global::openSubUI(
        UIVersionUpdate::kLayoutFile, UIVersionUpdate::kClassName, UIVersionUpdateLoader::loader(), this));
    if (m_window) {
        m_window->setNotes(ReplyValues::arrayAt(lastRes, "desc"));
        m_window->setVersions(installed, target);
    }
    // Kept only in memory for now; tologin writes it to "ver_res" after unpacking, so an
    // interrupted download leaves the old version on record.
    m_targetVersion = target;
    return true;
}

engine::Dictionary* CheckVersionScene::downloadVersion() {
    const Global* hub = Global::instance();
    const std::string path = hub->writablePath + "version.json";
    // Removes the copy from an earlier run, so that a failed transfer cannot leave an old file to
    // be read as the current one.
    std::remove(path.c_str());
    if (!download_manager::get_remote_file(hub->versionCheckUrl, path)) {
        engine::messageBox(kNetworkText, kNetworkTitle);
        toDownLoadSceneOverFive();
        return nullptr;
    }
    const std::string text = ConfigLogic::create()->readFile("version.json");
    engine::log(engine::LogLevel::Info, "str=====%s", text.c_str());
    engine::Dictionary* file = JsonDictCodec::deserializeAsConstChar(text.c_str());
    if (!file) retryLater();
    return file;
}

void CheckVersionScene::retryLater() {
    engine::messageBox(kNetworkText, kNetworkTitle);
    toDownLoadSceneOverFive();
}

void CheckVersionScene::toDownLoadSceneOverFive() {
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(5.0f),
                                                     engine::CallFunc::create([this] { toDownLoadScene(); })));
}

void CheckVersionScene::toDownLoadScene() { engine::Director::getInstance()->replaceScene(CheckVersionScene::scene()); }

void CheckVersionScene::toScene() {
    // The configuration is read again before the switch, because the packs may just have replaced
    // files.
    ConfigLogic::create()->readAllConfig();
    engine::Director::getInstance()->replaceScene(LoadingByScene::scene(LoadingByScene::kLogin));
}

void CheckVersionScene::keyBackClicked() { engine::Director::getInstance()->end(); }

void CheckVersionScene::checkNetworkByAndroid() { sendPlatformMessage("checknetwork"); }

void CheckVersionScene::update(float) {
    if (m_window) m_window->countDown();
}

void CheckVersionScene::run(engine::Ref* object) {
    auto* record = dynamic_cast<BarMsg*>(object);
    // A total of zero or less is dropped here, which also protects the division below.
    if (over || !m_window || !record || record->totalSize <= 0) return;
    // Multiplying first matters if the sizes are integers: 512 of 2048 gives 25, where dividing
    // first would give 0.
    const double percentage = record->doneSize * 100 / record->totalSize;
    std::string state;
    // An empty name becomes '\0' and takes the default branch, so the text then shows the
    // percentage without a kind of pack.
    switch (record->fileName.empty() ? '\0' : record->fileName[0]) {
        case 'B': state = "基础资源"; break;
        case 'H': state = "高清资源"; break;
        case 'L': state = "低清资源"; break;
        default: break;
    }
    if (record->speed > 0) m_window->setSpeed(record->speed);
    m_window->setStateText(state + " 已下载 " + std::to_string(static_cast<int>(percentage)) + "%");
    m_window->setDownloadProgressTimer(static_cast<float>(percentage));
}

void CheckVersionScene::tologin(engine::Ref*) {
    // The list is set to null at the end of this method, so a second end notification does
    // nothing.
    if (!m_archives) return;
    Global* hub = Global::instance();
    if (hub->firstInstall) Transaction::send<LogTran>(LogTran::versionReport("download", hub->resourceVersion));
    if (m_window) m_window->setStateText("资源解压中......请稍后");
    // Set before the unpacking, so that a late progress record cannot overwrite the text just
    // shown.
    over = true;
    bool unpacked = false;
    // The unzip call stands left of the ||, so each archive is tried even after an earlier
    // success; the other way round, the first success would skip the rest.
    for (engine::Ref* object : *m_archives)
        if (auto* name = dynamic_cast<engine::String*>(object))
            unpacked = ZipUtils::unzip(hub->writablePath + name->getString(), hub->writablePath) || unpacked;
    // If nothing unpacked, "ver_res" keeps its old value and the next start compares against that
    // again.
    if (unpacked) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setStringForKey("ver_res", m_targetVersion);
        hub->resourceVersion = m_targetVersion;
        store->flush();
        engine::log(engine::LogLevel::Info, "版本保存完成================================");
    }
    // Archives are deleted whether or not they unpacked, so a later attempt has to download them
    // again.
    for (engine::Ref* object : *m_archives)
        if (auto* name = dynamic_cast<engine::String*>(object))
            std::remove((hub->writablePath + name->getString()).c_str());
    engine::log(engine::LogLevel::Info, "删除压缩文件完成================================");
    m_archives = nullptr;
    runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(5.0f),
                                                     engine::CallFunc::create([this] { toScene(); })));
}
