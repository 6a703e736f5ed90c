// The offered packs fetched and unpacked: the stored resource version only after every pack, and a way to try again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/SaveUserInfo.h"
#include "engine/core/NotificationCenter.h"
#include "login/FileInfo.h"
#include "login/GateInfo.h"
#include "support/GateTest.h"
#include "support/ZipMaker.h"

namespace fs = std::filesystem;

namespace {

// Runs a whole resource update against the test server. offered() asks the gate and returns the
// packs its reply brought, and download() hands them to GateLogic and waits for the outcome. Two
// counters fed by notifications show how far a round got: unzipping for the start of the unpack
// step, over for a finished update. A notice box in place of over means the round failed.
class GateUnpackTest : public GateTest {
protected:
    void SetUp() override {
        GateTest::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(
            &m_watcher, "download_file_udpate", [this](engine::Ref* o) {
                // The notification carries other stages as well, so only a FileInfo with its
                // unzipping flag set is counted. A null object or one of another type fails the
                // cast and counts nothing.
                if (auto* info = dynamic_cast<FileInfo*>(o); info && info->unzipping) ++unzipping;
            });
        engine::NotificationCenter::getInstance()->addObserver(&m_watcher, "download_file_over",
                                                               [this](engine::Ref*) { ++over; });
    }
    void TearDown() override {
        // The observers capture this fixture, so they go first. A notification posted during the
        // base teardown or by a later test would otherwise call into it.
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_watcher);
        GateTest::TearDown();
    }

    // The login window the gate opened with packs, after a fresh gate request.
    GateInfo* offered() {
        if (!askGate()) return nullptr;
        LoginMainWin* login = shown<LoginMainWin>();
        return login ? login->getGateInfo() : nullptr;
    }
    // The update panel's button: the download, then the unpack step on its worker.
    bool download(GateInfo* info) {
        // Taken before the start, so that a second round in the same test waits for its own unpack
        // step and is not satisfied by the first one's count.
        const int before = unzipping;
        GateLogic::create()->startDownload(info->packs.get(), Global::instance()->assetUrl, "0.0.0");
        return deliverUntil([&] {
            // The unpack step must have begun, the transfers must have ended, and an outcome must
            // be visible: the end notification or a notice box. over is not reset between calls,
            // so it only tells rounds apart while the earlier ones failed.
            return unzipping > before && !GateLogic::create()->getDownloads().is_in_progress() &&
                   (over > 0 || !runningBoxTexts().empty());
        });
    }
    bool onDisk(const std::string& name) const { return fs::exists(files.writable() + name); }
    std::string readLocal(const std::string& name) const {
        std::ifstream in(files.writable() + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A real zip of the entries, as the server serves it.
    std::string zipBytes(const std::vector<testsupport::ZipEntry>& entries) const {
        // Built one level above the writable folder and removed after reading, so the archive
        // never shows up in the onDisk() checks.
        const std::string path = files.folder().path() + "made.zip";
        EXPECT_TRUE(testsupport::makeZip(path, entries));
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        fs::remove(path);
        return bytes.str();
    }

    int unzipping = 0;
    int over = 0;

private:
    // Serves only as the key for both observers, which lets one removeAllObservers call take them
    // off together.
    struct Watcher : engine::Ref {};
    Watcher m_watcher;
};

}  // namespace

TEST_F(GateUnpackTest, AFreshInstallFetchesAndUnpacksTheBundledPacksThenGoesStraightOn) {
    GateInfo* info = offered();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->packs->count(), 2u);
    EXPECT_EQ(info->version, "1.0.1");
    EXPECT_EQ(info->megabytes, 1);
    EXPECT_EQ(info->minutes, 0);
    ASSERT_TRUE(download(info));

    // The unpack step is announced once per round and not once per pack: two packs here, but a
    // count of 1.
    EXPECT_EQ(unzipping, 1);
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(runningBoxTexts().empty());
    EXPECT_NE(readLocal("lights/club_lights.json").find("\"light_1\""), std::string::npos);
    EXPECT_TRUE(onDisk("icons/drink_icons.json"));
    EXPECT_FALSE(onDisk("club_lights.zip")) << "an unpacked pack is deleted";
    EXPECT_FALSE(onDisk("drink_icons.zip"));
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "1.0.1");
    EXPECT_EQ(GateLogic::create()->getPacks(), nullptr) << "released once unpacked";

    // The next start is up to date.
    ASSERT_TRUE(askGate());
    LoginMainWin* login = shown<LoginMainWin>();
    ASSERT_NE(login, nullptr);
    // No gate info means the login window was opened without packs to fetch. The request behind it
    // carried the version stored a moment ago, which the next check confirms.
    EXPECT_EQ(login->getGateInfo(), nullptr);
    EXPECT_EQ(gateRequests().back().params()["verRes"], "1.0.1");
}

TEST_F(GateUnpackTest, ARefusedPackKeepsTheOldVersionAndTheLaterPack) {
    // A value other than the 0.0.0 read back in tests that store nothing, so the check after the
    // failure shows the old version kept and not reset.
    ASSERT_TRUE(SaveUserInfo::saveVerRes("1.0.0"));
    // An entry that would land outside the writable folder refuses the whole first pack.
    server.putFile("/assets/bad/bad.zip", zipBytes({{"../outside.txt", "x"}, {"inside.txt", "y"}}));
    server.putFile("/assets/good/good.zip", zipBytes({{"good.txt", "fine"}}));
    // Each name in res is fetched from assetUrl/name/name.zip, so "bad" leads to
    // /assets/bad/bad.zip. The order of the array is the order of unpacking, which is why the
    // refused pack comes first.
    server.script("check_version", R"({"ret":0,"state":1,"res":["bad","good"],"curRes":"2.0.0","assetUrl":")" +
                                       server.baseUrl() + R"(/assets","serverUrl":")" + server.gameUrl() + R"("})");
    GateInfo* info = offered();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(download(info));

    EXPECT_EQ(runningBoxTexts(), std::vector<std::string>{"文件解压失败"});
    EXPECT_EQ(over, 0) << "no end of the update";
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "1.0.0");
    // inside.txt follows the refused entry in the archive. Its absence shows that unpacking did
    // not skip the bad entry and carry on.
    EXPECT_FALSE(onDisk("inside.txt"));
    EXPECT_FALSE(fs::exists(files.folder().path() + "outside.txt"));
    EXPECT_FALSE(onDisk("bad.zip")) << "a whole pack that did not unpack is fetched again next time";
    EXPECT_TRUE(onDisk("good.zip")) << "the later pack is not touched";
    EXPECT_FALSE(onDisk("good.txt"));
    ASSERT_NE(GateLogic::create()->getPacks(), nullptr) << "still held";
}

TEST_F(GateUnpackTest, AFailedDownloadCanBeTriedAgainFromTheNotice) {
    // The second pack's transfer is cut short once; the gate is asked again from the notice and the
    // second round finishes the update.
    GateInfo* info = offered();
    ASSERT_NE(info, nullptr);
    // The cut applies to this one path, so club_lights.zip still arrives whole and the failure
    // belongs to the second pack alone.
    server.cutPath("/assets/drink_icons/drink_icons.zip", 40);
    ASSERT_TRUE(download(info));
    EXPECT_EQ(runningBoxTexts(), std::vector<std::string>{"文件解压失败"});
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "0.0.0");
    EXPECT_FALSE(GateLogic::create()->getDownloads().is_in_progress());
    EXPECT_TRUE(onDisk("drink_icons.zip")) << "the cut pack stays, to be resumed";

    // Counted before the tap, because the tap itself sends the next gate request and settleGate()
    // has to wait for exactly that one.
    const std::size_t asked = gateRequests().size();
    tapNode(runningBox());
    ASSERT_TRUE(settleGate(asked + 1));
    LoginMainWin* login = shown<LoginMainWin>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->getGateInfo(), nullptr) << "the packs are offered again";
    ASSERT_TRUE(download(login->getGateInfo()));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "1.0.1");
    EXPECT_TRUE(onDisk("icons/drink_icons.json"));
}

TEST_F(GateUnpackTest, TheUnpackStepOnItsOwnStopsAtAMissingPack) {
    // A reply with packs, none of which arrive: unpacking stops at the first missing file.
    server.script("check_version", R"({"ret":0,"state":1,"res":["club_lights"],"curRes":"3.0.0","assetUrl":")" +
                                       server.baseUrl() + R"(/assets"})");
    // startUnzip() takes no pack list and works from what the gate reply left in GateLogic, so
    // offered() is called for that effect too. download() is left out, hence no zip is on disk.
    ASSERT_NE(offered(), nullptr);
    GateLogic::create()->startUnzip();
    ASSERT_TRUE(deliverUntil([&] { return !runningBoxTexts().empty(); }));
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "0.0.0");
    EXPECT_EQ(over, 0);
}

TEST_F(GateUnpackTest, AWholePackThatDoesNotUnpackIsFetchedAgainOnTheNextStart) {
    // The pack comes with its full length but a damaged byte (its CRC fails): kept, it would pass for
    // fetched on every later start and never unpack.
    const std::string good = zipBytes({{"fixed.txt", "the whole pack", false}, {"other.txt", "more"}});
    std::string damaged = good;
    // Flips one bit of the first letter, turning 't' (0x74) into 'T' (0x54). The length stays the
    // same, so only the checksum can give the damage away.
    damaged[damaged.find("the whole pack")] ^= 0x20;
    server.putFile("/assets/p/p.zip", damaged);
    server.script("check_version", R"({"ret":0,"state":1,"res":["p"],"curRes":"2.0.0","assetUrl":")" +
                                       server.baseUrl() + R"(/assets","serverUrl":")" + server.gameUrl() + R"("})");
    // The same reply a second time, one for each of the two gate requests in this test.
    server.script("check_version", R"({"ret":0,"state":1,"res":["p"],"curRes":"2.0.0","assetUrl":")" +
                                       server.baseUrl() + R"(/assets","serverUrl":")" + server.gameUrl() + R"("})");
    // Counts only GET requests for the pack's own path, so other requests to the server do not
    // disturb the expected 1 and then 2.
    auto fetches = [&] {
        int n = 0;
        for (const RecordedRequest& r : server.requests())
            n += r.kind == RecordedRequest::Kind::File && r.method == "GET" && r.path == "/assets/p/p.zip";
        return n;
    };
    GateInfo* info = offered();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(download(info));
    EXPECT_EQ(runningBoxTexts(), std::vector<std::string>{"文件解压失败"});
    EXPECT_FALSE(onDisk("fixed.txt"));
    // Deleted, unlike a pack cut short: this one already has its full length, so resuming it would
    // fetch nothing new.
    EXPECT_FALSE(onDisk("p.zip"));
    EXPECT_EQ(fetches(), 1);

    // The second start: the same offer, the pack as it should be.
    server.putFile("/assets/p/p.zip", good);
    const std::size_t asked = gateRequests().size();
    tapNode(runningBox());
    ASSERT_TRUE(settleGate(asked + 1));
    LoginMainWin* login = shown<LoginMainWin>();
    ASSERT_NE(login, nullptr);
    ASSERT_NE(login->getGateInfo(), nullptr);
    ASSERT_TRUE(download(login->getGateInfo()));
    EXPECT_EQ(fetches(), 2) << "downloaded again";
    EXPECT_EQ(over, 1);
    EXPECT_EQ(readLocal("fixed.txt"), "the whole pack");
    EXPECT_EQ(SaveUserInfo::loadVerRes(), "2.0.0");
}
