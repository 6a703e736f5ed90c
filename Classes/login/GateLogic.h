// The gate singleton: the version check that says whether to log in, update resources or install a package.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "login/download_manager.h"
#include "login/file_info.h"
#include "shell/hub/BaseLogic.h"
#include "shell/hub/Singleton.h"

namespace engine {
class Dictionary;
}

class GateInfo;
class GateNet;

// Main thread, except where said. Between a reply that offers packs and the end of their unpacking the
// logic holds the pack names, their files and the version they bring; a new reply replaces them, but a
// download under way works on its own copy.
class GateLogic : public BaseLogic, public Singleton<GateLogic> {
public:
    // The gate request's constants: not the hub's channel, the program's own version code.
    static constexpr const char* kChannel = "2";
    static constexpr const char* kVersionCode = "10";
    static constexpr const char* kPackageFile = "zq.apk";
    static constexpr const char* kNetworkErrorText = "网络错误，请稍后重试";
    static constexpr const char* kUnzipFailedText = "文件解压失败";
    static constexpr const char* kBackToGate = "MsgCommand_SYSTEM_ERROR";
    // Posted on the main thread when the packs did not unpack, so that the update panel offers its way back.
    static constexpr const char* kDownloadFailed = "download_file_fail";
    static constexpr long long kBytesPerMegabyte = 1048576;
    static constexpr long long kBytesPerMinute = 24576000;

    // The one instance of the run, built on first call. Dropping it (tests) leaves probes and unpacking
    // still under way reporting to nobody.
    static GateLogic* create() { return instance(); }
    // Installs the handler of every reply of the requests this logic sends; the shell runs it once at start-up.
    static void installReplies();

    // Sends the gate request "check_version.mb" with the channel, the code version, the stored
    // resource version and the stored server id.
    void takeGateInfo();
    // The gate reply: the hub takes the addresses and the server, then by "state": 0 the server's note
    // (OK back to the gate), 1 the packs are sized and offered to the login window, 2 the package goes to
    // the Java side, any other value (and 1 with no packs) the login window and the configuration.
    void takeGateInfoOver(engine::Dictionary* reply);

    // The update panel's start: fetches the files sized for the last offer (the arguments are the
    // panel's and are not consulted), then unpacks them on the download's worker.
    void startDownload(engine::Array* packs, const std::string& assetUrl, const std::string& version);
    // The unpack step over the held pack names, on the calling thread: every pack "<name>.zip" of the
    // writable folder into the writable folder, each deleted once unpacked, and deleted too when it does
    // not unpack (unless a failed download cut it: that one stays for resuming). The stored resource version
    // becomes the offered one only when every pack unpacked; the first that does not stops the step with
    // the notice "文件解压失败", whose answer leads back to the gate. Reports reach the main thread.
    void startUnzip();

    // Fetches the configuration files from beside the game server and reads the tables once they are in;
    // the retry box when the address is unusable or a file does not arrive. The plain way on runs it, and
    // the update panel when the packs are in.
    void downloadConfig();

    // Sends the server-list request "takeServerList.mb".
    void takeServers();
    // The server list: "LOGIN_TAKE_SERVERS" with the ServerInfo of every entry of "p".
    void takeServersOver(engine::Dictionary* reply);

    // The configuration address of a game-server address: its folder followed by "json/"; "" when the
    // address is no http(s) address.
    static std::string configAddressOf(const std::string& serverUrl);

    // ---- what the logic holds (tests and the update panel) ----
    const vect_file_info& getFiles() const { return m_files; }
    engine::Array* getPacks() const { return m_packs.get(); }
    const std::string& getTargetVersion() const { return m_targetVersion; }
    // Packs of the last offer are being sized off the main thread.
    bool isSizing() const { return m_sizing; }
    download_manager& getDownloads() { return m_downloads; }

private:
    friend class Singleton<GateLogic>;
    GateLogic();
    ~GateLogic() override = default;

    // What one unpack step works on, copied so that a new reply cannot change it under the worker.
    struct UnpackJob {
        std::vector<std::string> packs;
        std::string folder;
        std::string version;
        std::string cutArchive;  // the file a failed download cut: kept for resuming when it does not unpack
    };
    static void unpack(const UnpackJob& job);
    UnpackJob unpackJob() const;

    void offerPacks(GateNet* net, engine::Array* packs);
    void packsSized(std::uint64_t offer, const std::vector<long long>& sizes);
    void goOn();
    void handOverPackage(const GateNet* net);

    download_manager m_downloads;
    vect_file_info m_files;
    engine::RefPtr<engine::Array> m_packs;
    std::string m_targetVersion = "0.0.0";
    engine::RefPtr<GateInfo> m_offer;  // the login window's information while its packs are sized
    std::uint64_t m_offerId = 0;       // the sizing whose report is still due
    bool m_sizing = false;
};
