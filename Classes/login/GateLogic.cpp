// The gate singleton's requests, the decision on its reply, the sizing of offered packs and their unpacking.
#include "login/GateLogic.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <memory>
#include <utility>

#include "data/ConfigLogic.h"
#include "data/SaveUserInfo.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/String.h"
#include "engine/scene/Director.h"
#include "login/FileInfo.h"
#include "login/GateInfo.h"
#include "login/GateNet.h"
#include "login/GateTran.h"
#include "login/LoginNotifications.h"
#include "login/ServerInfo.h"
#include "login/TakeServersTran.h"
#include "login/ZipUtils.h"
#include "net/FileUtil.h"
#include "net/MainThreadEventPump.h"
#include "net/ReplyValues.h"
#include "net/Transaction.h"
#include "net/WorkerThread.h"
#include "platform/PlatformChannel.h"
#include "shell/hub/CommonMessage.h"
#include "shell/hub/Global.h"

namespace {

// Numbers the pack offers across instances, so a late report never matches a newer offer.
std::atomic<std::uint64_t> s_offers{0};

// The gate's decisions.
constexpr int kStop = 0;
constexpr int kResourceUpdate = 1;
constexpr int kPackageUpdate = 2;

void onMainThread(std::function<void()> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(work));
}

engine::String* text(const std::string& value) { return engine::String::create(value); }

// The OK/Cancel box without the secretary whose answers both lead back to the gate.
void showNetworkError() {
    Global::showMessageBoxNotGuider(
        CommonMessage::createWithMessage(GateLogic::kNetworkErrorText, GateLogic::kBackToGate, GateLogic::kBackToGate));
}

int clampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

std::string packUrl(const std::string& assetUrl, const std::string& pack) {
    return assetUrl + "/" + pack + "/" + pack + ".zip";
}

}  // namespace

GateLogic::GateLogic() : m_downloads(MainThreadEventPump::get_instance()) {}

// ---- the gate request ----

void GateLogic::takeGateInfo() {
    auto* params = engine::Dictionary::create();
    params->setObject(text(kChannel), "channel");
    params->setObject(text(kVersionCode), "verCode");
    params->setObject(text(SaveUserInfo::loadVerRes()), "verRes");
    params->setObject(engine::String::createWithFormat("%d", SaveUserInfo::loadServerID()), "serverID");
    Transaction::send<GateTran>(params);
}

void GateLogic::takeGateInfoOver(engine::Dictionary* reply) {
    if (!reply) return;
    int ret = ReplyValues::integer(reply, "ret");
    // The decision must be exact: "2abc" or "2e0" read by their leading digit would hand over a package.
    if (ret == 0 && ReplyValues::has(reply, "state") && !ReplyValues::exactInteger(reply, "state")) {
        engine::log(engine::LogLevel::Warn, "gate: \"state\" is no integer; reply refused");
        ret = Transaction::kProtocolErrorCode;
    }
    if (ret != 0) {
        // The player waits on the gate: the box, and its answer asks again.
        char message[64];
        std::snprintf(message, sizeof message, Transaction::kUnknownCodeFormat, ret);
        Global::showMsgBox(message, kBackToGate);
        return;
    }
    GateNet* net = GateNet::create(reply);
    // Whatever the decision, the hub takes the server the gate names.
    Global* hub = Global::instance();
    hub->gameServerUrl = net->serverUrl;
    hub->serverName = net->serverName;
    hub->serverId = net->serverID;
    hub->uploadUrl = net->uploadUrl;
    // Head pictures are fetched on every road, so every reply that names their address sets it.
    if (net->hasDownPhotoUrl) hub->photoUrl = net->downPhotoUrl;
    // A sizing still under way belongs to an older reply.
    m_sizing = false;
    m_offer = nullptr;

    switch (net->state) {
        case kStop:
            // The note is shown as the text it is.
            Global::showMessageBoxNotGuider(CommonMessage::createWithMessage(net->note, kBackToGate, ""));
            return;
        case kResourceUpdate: {
            hub->assetUrl = net->assetUrl;
            auto* packs = dynamic_cast<engine::Array*>(net->res.get());
            // Nothing to fetch is the plain way on.
            if (!packs || packs->count() == 0) return goOn();
            return offerPacks(net, packs);
        }
        case kPackageUpdate: return handOverPackage(net);
        default: return goOn();
    }
}

void GateLogic::goOn() {
    Global::toLogin(nullptr);
    downloadConfig();
}

void GateLogic::downloadConfig() {
    // The configuration lives beside the game server, as the version file has it.
    Global* hub = Global::instance();
    const std::string address = configAddressOf(hub->gameServerUrl);
    if (address.empty()) {
        engine::log(engine::LogLevel::Warn, "gate: no configuration address in the reply");
        // On the login window, which replaces the gate-connect scene with the next frame.
        onMainThread([] { ConfigLogic::create()->show_retry_message_box(ConfigLogic::kDefaultRetryText); });
        return;
    }
    hub->configUrl = address;
    ConfigLogic* config = ConfigLogic::create();
    config->downAllConfig();
    config->afterDownload([](bool ok) {
        ConfigLogic* loaded = ConfigLogic::create();
        if (ok) loaded->readAllConfig();
        else loaded->show_retry_message_box(ConfigLogic::kDefaultRetryText);
    });
}

void GateLogic::handOverPackage(const GateNet* net) {
    Global* hub = Global::instance();
    hub->updateUrl = net->updateUrl;
    sendPlatformMessage("newVersionCode", std::to_string(net->curCode));
    // The gate-connect scene stays while the Java side fetches and installs the package. Both messages go
    // at once; nothing follows, so no pause is made (one on the main thread would only freeze the scene).
    sendPlatformMessage("updateAPK", hub->updateUrl + "/" + std::to_string(hub->channelId) + "/" + kPackageFile);
}

// ---- offered packs ----

void GateLogic::offerPacks(GateNet* net, engine::Array* packs) {
    // Names become addresses and file names in the writable folder: one that could leave it refuses the
    // whole offer, before anything is kept.
    std::vector<std::string> names;
    for (engine::Ref* entry : *packs) {
        auto* name = dynamic_cast<engine::String*>(entry);
        if (!name || !FileUtil::isSafeFileName(name->getString())) {
            engine::log(engine::LogLevel::Warn, "gate: refused a reply naming an unusable resource pack");
            return showNetworkError();
        }
        names.push_back(name->getString());
    }

    engine::RefPtr<GateInfo> info(new GateInfo());
    info->release();
    info->packs = engine::Array::create();
    for (const std::string& name : names) info->packs->addObject(text(name));
    info->notes = net->note;
    info->version = net->curRes;
    m_targetVersion = net->curRes;
    m_packs = packs;
    m_files.clear();

    std::vector<std::string> urls;
    for (const std::string& name : names) urls.push_back(packUrl(net->assetUrl, name));
    const std::uint64_t offer = ++s_offers;
    m_offerId = offer;
    m_offer = info;
    m_sizing = true;
    // Each probe may take seconds: they run off the main thread, which meanwhile keeps the gate-connect
    // scene on screen.
    const bool started = WorkerThread::startDetached([offer, urls] {
        std::vector<long long> sizes;
        for (const std::string& url : urls) {
            sizes.push_back(download_manager::get_remote_file_size(url));
            if (sizes.back() < 0) break;
        }
        onMainThread([offer, sizes] {
            if (GateLogic* logic = existing()) logic->packsSized(offer, sizes);
        });
    });
    if (!started) packsSized(offer, {-1});
}

void GateLogic::packsSized(std::uint64_t offer, const std::vector<long long>& sizes) {
    if (!m_sizing || offer != m_offerId) return;
    m_sizing = false;
    engine::RefPtr<GateInfo> info = std::move(m_offer);
    m_offer = nullptr;
    if (!info) return;
    const std::string& assetUrl = Global::instance()->assetUrl;
    long long total = 0;
    for (std::size_t i = 0; i < info->packs->count(); ++i) {
        if (i >= sizes.size() || sizes[i] < 0) {
            m_files.clear();
            return showNetworkError();
        }
        total = ReplyValues::sum64(total, sizes[i]);
        const std::string name =
            static_cast<engine::String*>(info->packs->objectAtIndex(static_cast<unsigned>(i)))->getString();
        m_files.push_back({packUrl(assetUrl, name), "", true});
    }
    info->megabytes = std::max(1, clampToInt(total / kBytesPerMegabyte));
    info->minutes = clampToInt(total / kBytesPerMinute);
    Global::toLogin(info.get());
}

// ---- download and unpacking ----

GateLogic::UnpackJob GateLogic::unpackJob() const {
    UnpackJob job;
    if (m_packs)
        for (engine::Ref* entry : *m_packs)
            if (auto* name = dynamic_cast<engine::String*>(entry)) job.packs.push_back(name->getString());
    job.folder = Global::instance()->writablePath;
    if (!job.folder.empty() && job.folder.back() != '/') job.folder += '/';
    job.version = m_targetVersion;
    return job;
}

void GateLogic::startDownload(engine::Array*, const std::string&, const std::string&) {
    download_job_owner owner;
    // The hooks run on the job's one worker, one after another: the last file started is the one a
    // failed job cut.
    auto started = std::make_shared<std::string>();
    owner.file_started = [started](const std::string& name, double, double) { *started = name; };
    // A failed file still goes to the unpack step: its partial pack fails there, is kept for resuming,
    // and the notice leads back to the gate, which offers the packs again.
    owner.ended = [job = unpackJob(), started](bool ok) mutable {
        if (!ok) {
            engine::log(engine::LogLevel::Warn, "gate: a resource pack did not arrive whole");
            job.cutArchive = *started;
        }
        unpack(job);
        // So that the next offer can start its download in this run.
        onMainThread([] {
            if (GateLogic* logic = existing()) logic->m_downloads.progress_over();
        });
    };
    if (!m_downloads.start_new(&m_files, 1, "", std::move(owner)))
        engine::log(engine::LogLevel::Warn, "gate: the resource pack download did not start");
}

void GateLogic::startUnzip() { unpack(unpackJob()); }

void GateLogic::unpack(const UnpackJob& job) {
    onMainThread([] {
        FileInfo* info = FileInfo::create();
        info->unzipping = true;
        engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kDownloadFileUdpate, info);
    });
    for (const std::string& pack : job.packs) {
        const std::string path = FileUtil::pathInFolder(job.folder, pack + ".zip");
        if (path.empty() || !ZipUtils::unzip(path, job.folder)) {
            engine::log(engine::LogLevel::Warn, "gate: resource pack %s did not unpack", pack.c_str());
            // A pack that arrived whole and does not unpack would be taken as fetched on every later
            // start: it goes, so the next offer downloads it again. Only a cut download stays, to resume.
            if (!path.empty() && pack + ".zip" != job.cutArchive && std::remove(path.c_str()) == 0)
                engine::log(engine::LogLevel::Warn, "gate: removed resource pack %s; it is fetched again",
                            pack.c_str());
            // The version stays, so the next gate request offers the packs again.
            onMainThread([] {
                engine::NotificationCenter::getInstance()->postNotification(kDownloadFailed);
                Global::showMsgBox(kUnzipFailedText, kBackToGate);
            });
            return;
        }
        std::remove(path.c_str());
    }
    onMainThread([version = job.version] {
        SaveUserInfo::saveVerRes(version);
        if (GateLogic* logic = existing(); logic && logic->m_targetVersion == version) logic->m_packs = nullptr;
        engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kDownloadFileOver);
    });
}

// ---- server list ----

void GateLogic::takeServers() {
    auto* params = engine::Dictionary::create();
    params->setObject(text(kChannel), "channel");
    Transaction::send<TakeServersTran>(params);
}

void GateLogic::takeServersOver(engine::Dictionary* reply) {
    if (!reply) return;
    if (const int ret = ReplyValues::integer(reply, "ret"); ret != 0) return Transaction::showUnknownCode(ret);
    engine::Array* servers = engine::Array::create();
    if (const engine::Array* entries = ReplyValues::arrayIn(reply, "p"))
        for (engine::Ref* entry : *entries)
            if (auto* dict = dynamic_cast<engine::Dictionary*>(entry)) servers->addObject(ServerInfo::create(dict));
    engine::NotificationCenter::getInstance()->postNotification(LoginNotifications::kLoginTakeServers, servers);
}

// ---- addresses ----

std::string GateLogic::configAddressOf(const std::string& serverUrl) {
    std::string url = serverUrl.substr(0, serverUrl.find_first_of("?#"));
    std::size_t host;
    if (url.starts_with("http://")) host = 7;
    else if (url.starts_with("https://")) host = 8;
    else return {};
    if (url.size() <= host) return {};
    const std::size_t slash = url.rfind('/');
    if (slash < host) return url + "/json/";
    return url.substr(0, slash + 1) + "json/";
}
