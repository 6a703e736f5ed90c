// Resource-pack and small-file downloads against the test game server: resume, restart, stalls, job ends and formatters.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "GameServer.h"
#include "engine/core/NotificationCenter.h"
#include "login/DownloadCenter.h"
#include "login/FileInfo.h"
#include "login/download_manager.h"
#include "net/SimpleAsyncEventPump.h"
#include "net/WorkerThread.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"
#include "support/Pump.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, because nothing is streamed into the
// text. A comparison with "" therefore passes for a missing file as well as an empty one; tests
// that care about the difference ask fs::exists.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening for output truncates, so old content never survives a shorter text. The temporary stream
// closes at the end of the statement, which puts the bytes in the file before a job looks at its
// length.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Bytes that differ along the whole file, so a resume at the wrong place shows.
std::string packBytes(std::size_t n, unsigned seed) {
    std::string bytes(n, '\0');
    // The i / 251 term keeps the pattern from repeating every 256 bytes. With seed 1, byte 0 is 7
    // while byte 256 is (33536 + 7 + 1) & 0xFF = 8, so a block shifted by 256 still compares
    // unequal. The seed tells one pack from another.
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7 + i / 251) & 0xFF);
    return bytes;
}

// Stands in for the game's event receiver. It keeps copies of what was delivered, so a test can
// examine events after the pump has finished with the event objects.
class RecordingPump : public SimpleAsyncEventPump {
public:
    struct Event {
        int type;
        std::string data;
        int value;
    };
    void ProcessEventObject(SimpleEventObject* event) override {
        // The length is passed explicitly because the data are binary records with zero bytes in
        // them; building the string from the pointer alone would stop at the first zero.
        got.push_back({event->get_type(),
                       std::string(reinterpret_cast<const char*>(event->get_data()), event->get_data_size()),
                       event->get_int_value()});
    }
    // Drains on the main thread until n events arrived (or the safety bound passed).
    const std::vector<Event>& waitFor(std::size_t n) {
        // n counts events since the pump was created, not new ones: after waitFor(1), a second
        // job's single event needs waitFor(2). When the time bound passes first, the result is
        // shorter than n, so callers assert the size before they index it.
        pumpUntil([&] {
            scheduleSelectorUpdate(0);
            return got.size() >= n;
        });
        return got;
    }
    std::vector<Event> got;
};

// Rebuilds the record from the raw bytes. The copy is bounded by the smaller of the two sizes, so
// a short event fails the size check and leaves the remaining fields zero instead of reading past
// the data.
ST_DOWNLOAD_RESULT_INFO resultOf(const RecordingPump::Event& event) {
    ST_DOWNLOAD_RESULT_INFO record{};
    EXPECT_EQ(event.data.size(), sizeof record);
    std::memcpy(&record, event.data.data(), std::min(event.data.size(), sizeof record));
    return record;
}

// Plain values copied out of the notification's FileInfo, so the list does not depend on how long
// that object lives.
struct Progress {
    int done, total, speed;
};

class DownloadManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The reset comes before the hub is filled in, so the writable path lands in the hub that
        // the test will use.
        Singletons::resetAll();
        Global::instance()->writablePath = files.writable();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which could do nothing
        // without a server address.
        ASSERT_GT(server.start(), 0);
        // Short limits let the stall and time-out tests end in seconds. They are set on the class,
        // not on one manager, so they must be in place before a job starts and are put back in
        // TearDown.
        download_manager::timing limits;
        limits.stall_seconds = 2;
        limits.probe_seconds = 1;
        limits.fetch_seconds = 1;
        limits.fetch_stall_seconds = 1;
        limits.single_job_delay_ms = 0;
        download_manager::set_timing(limits);
        // The assertion inside the lambda leaves just the lambda, which is enough to keep a null
        // info away from the next line. The test itself goes on and is marked as failed.
        engine::NotificationCenter::getInstance()->addObserver(nullptr, "download_file_udpate", [this](engine::Ref* o) {
            auto* info = dynamic_cast<FileInfo*>(o);
            ASSERT_NE(info, nullptr);
            progress.push_back({info->done, info->total, info->speed});
        });
    }
    void TearDown() override {
        // The time limits and the thread start gate belong to the classes and would otherwise
        // carry over into the next test, above all a gate left closed by a test that stopped half
        // way.
        download_manager::set_timing({});
        WorkerThread::setStartGateForTests(nullptr);
        server.stop();
        Singletons::resetAll();
        EngineTest::TearDown();
    }

    // This and local() join by plain concatenation: a path has to begin with a slash, and the
    // writable folder has to end with a separator.
    std::string url(const std::string& path) const { return server.baseUrl() + path; }
    std::string local(const std::string& name) const { return files.writable() + name; }
    // The owner of the test's jobs: records each end, from the worker.
    download_job_owner owner() {
        // The callback holds its own share of the record. A worker that reports late still finds a
        // live mutex and vector, even when the fixture is already gone; capturing this would not
        // give that.
        auto ends = m_ends;
        download_job_owner o;
        o.ended = [ends](bool ok) {
            std::lock_guard<std::mutex> lock(ends->mutex);
            ends->values.push_back(ok);
        };
        return o;
    }
    // Returns a copy taken under the lock, so callers can walk it while a worker adds another end.
    std::vector<bool> ends() const {
        std::lock_guard<std::mutex> lock(m_ends->mutex);
        return m_ends->values;
    }
    // Runs a pack job to its end and delivers what it queued for the main thread.
    std::vector<bool> runJob(download_manager& manager, const vect_file_info& list) {
        // One test may run several jobs, so the ends already recorded are counted first and cut
        // off the result. With {false} on record and a second job that succeeds, before is 1, the
        // record becomes {false, true} and the caller gets {true}.
        const std::size_t before = ends().size();
        EXPECT_TRUE(manager.start_new(&list, 1, "", owner()));
        // A refused start fails the check above, and this wait then runs to its bound and returns
        // an empty list. Two ends would give two values, so a comparison with a single value also
        // catches a double report.
        EXPECT_TRUE(pumpUntil([&] { return ends().size() > before; }));
        step(0);
        const std::vector<bool> all = ends();
        return std::vector<bool>(all.begin() + static_cast<long>(before), all.end());
    }
    // "METHOD range" of every request to that path, in order.
    std::vector<std::string> seen(const std::string& path) const {
        std::vector<std::string> out;
        // A request without a Range header gives the bare method, so an expected "GET" also states
        // that no resume was asked for.
        for (const RecordedRequest& r : server.requests())
            if (r.path == path) out.push_back(r.method + (r.hasHeader("Range") ? " " + r.header("Range") : ""));
        return out;
    }

    testsupport::FreshFiles files;
    GameServer server;
    // Needs no lock, unlike the ends: the notices are delivered while the main thread pumps.
    std::vector<Progress> progress;

private:
    struct Ends {
        std::mutex mutex;
        std::vector<bool> values;
    };
    std::shared_ptr<Ends> m_ends = std::make_shared<Ends>();
};

}  // namespace

TEST_F(DownloadManagerTest, ThePartOnDiskDecidesBetweenResumeSkipAndRestart) {
    const std::string pack = packBytes(200000, 1);
    server.putFile("/res/BASE/BASE.zip", pack);
    // The empty local name makes the job save under the last part of the address, here BASE.zip in
    // the writable folder.
    const vect_file_info list{{url("/res/BASE/BASE.zip"), "", true}};
    struct Case {
        const char* what;
        bool onDisk;
        std::string local;
        bool ranges;
        std::vector<std::string> requests;
    };
    // The length on disk is compared with the length from HEAD. With 30000 of 200000 bytes the
    // range starts at 30000; with 200000 nothing is left to fetch; 200004 cannot be a part of the
    // pack, so a plain GET replaces it. No file or an empty one needs no comparison, hence no
    // HEAD.
    const Case cases[] = {
        {"nothing on disk", false, "", true, {"GET"}},
        {"an empty file", true, "", true, {"GET"}},
        {"a partial file resumes", true, pack.substr(0, 30000), true, {"HEAD", "GET bytes=30000-"}},
        {"a complete file is skipped", true, pack, true, {"HEAD"}},
        {"a longer file restarts", true, pack + "tail", true, {"HEAD", "GET"}},
        {"a refused range restarts", true, pack.substr(0, 30000), false, {"HEAD", "GET bytes=30000-", "GET"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the file of the previous case. Removing a missing file is no error, so the
        // first case passes here too.
        fs::remove(local("BASE.zip"));
        if (c.onDisk) writeFile(local("BASE.zip"), c.local);
        server.setRangeSupport(c.ranges);
        server.clearRequests();
        // A finished job leaves its manager busy until the owner ends it, so a manager shared by
        // the cases would refuse the second one.
        download_manager manager(nullptr);
        EXPECT_EQ(runJob(manager, list), std::vector<bool>{true});
        EXPECT_EQ(seen("/res/BASE/BASE.zip"), c.requests);
        // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both 200000-byte
        // binary strings.
        EXPECT_TRUE(readFile(local("BASE.zip")) == pack) << "the file is whole and in order";
        EXPECT_TRUE(manager.is_in_progress()) << "until its owner ends it";
    }
    EXPECT_TRUE(progress.empty()) << "a loopback transfer takes less than the 500 ms between records";
}

TEST_F(DownloadManagerTest, AStalledTransferFailsWithinTheStallLimitAndKeepsItsPart) {
    const std::string pack = packBytes(100000, 2);
    server.putFile("/res/HD/HD.zip", pack);
    writeFile(local("HD.zip"), pack.substr(0, 2000));
    // One byte: libcurl measures the speed over its last five seconds, so a burst would hide the stall.
    server.stallPath("/res/HD/HD.zip", 1, std::chrono::seconds(60));
    download_manager manager(nullptr);
    const auto started = std::chrono::steady_clock::now();
    // The server holds the connection for 60 s and the stall limit is 2 s. An end within 8 s
    // therefore comes from the limit, with room for the averaging of the speed, and not from the
    // server letting go.
    EXPECT_EQ(runJob(manager, {{url("/res/HD/HD.zip"), "", true}}), std::vector<bool>{false});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8)) << "2 s without a byte fail it";
    // 2000 bytes were on disk and one more arrived before the stall, which makes 2001. The new
    // byte has to be appended, not written over the start.
    EXPECT_EQ(readFile(local("HD.zip")), pack.substr(0, 2001)) << "the received part stays for the next resume";

    // While it stood still the panel was told of the whole file, the part on disk included.
    ASSERT_FALSE(progress.empty());
    // Progress counts from the start of the file: 2000 on disk plus 1 received, out of 100000.
    // Counting the transfer alone would give 1 of 98000.
    EXPECT_EQ(progress.front().done, 2001);
    EXPECT_EQ(progress.front().total, 100000);
    EXPECT_GE(progress.front().speed, 0);
    EXPECT_EQ(progress.back().done, 2001);
}

TEST_F(DownloadManagerTest, AJobStopsAtTheFirstFailedFileReportsOnceAndResumesNextTime) {
    const std::string a = packBytes(5000, 3), b = packBytes(8000, 4), c = packBytes(3000, 5);
    server.putFile("/res/a/a.zip", a);
    server.putFile("/res/b/b.zip", b);
    server.putFile("/res/c/c.zip", c);
    // The cut must be used up by the first job, since the second run below expects the whole file
    // from the same path.
    server.cutPath("/res/b/b.zip", 10);
    const vect_file_info list{
        {url("/res/a/a.zip"), "", true}, {url("/res/b/b.zip"), "", true}, {url("/res/c/c.zip"), "", true}};
    download_manager manager(nullptr);
    EXPECT_EQ(runJob(manager, list), std::vector<bool>{false});
    // Runs the main thread a little longer, so that a second report of the same end would have
    // time to show up.
    step(0.5f, 4);
    EXPECT_EQ(ends().size(), 1u) << "the end is reported once";
    EXPECT_EQ(readFile(local("a.zip")), a);
    EXPECT_EQ(readFile(local("b.zip")), b.substr(0, 10));
    EXPECT_TRUE(seen("/res/c/c.zip").empty()) << "the third file is never fetched";

    // The manager stays busy until its owner ends the job.
    testsupport::LogCapture log;
    EXPECT_FALSE(manager.start_new(&list, 1, "", owner()));
    EXPECT_TRUE(log.contains("download_manager::start_new already in progress"));
    // Frees the manager for another job. Without this call the next start would be refused just
    // like the one above.
    manager.progress_over();
    server.clearRequests();
    // The second run goes through the same list from the top. a.zip is complete at 5000 bytes and
    // costs one HEAD, b.zip continues after its 10 bytes, and c.zip is fetched for the first time.
    EXPECT_EQ(runJob(manager, list), std::vector<bool>{true});
    EXPECT_EQ(seen("/res/a/a.zip"), std::vector<std::string>{"HEAD"});
    EXPECT_EQ(seen("/res/b/b.zip"), (std::vector<std::string>{"HEAD", "GET bytes=10-"}));
    EXPECT_EQ(readFile(local("b.zip")), b);
    EXPECT_EQ(readFile(local("c.zip")), c);

    // A pack the server does not have fails, and its error page is not taken for a part of it.
    manager.progress_over();
    EXPECT_EQ(runJob(manager, {{url("/res/d/d.zip"), "", true}}), std::vector<bool>{false});
    EXPECT_EQ(readFile(local("d.zip")), "");
    // Nor is a reply without the file.
    manager.progress_over();
    // 204 is a success status with no body, so the status alone must not count as a finished file.
    server.scriptPath("/res/e/e.zip", Reply::raw(204, ""));
    EXPECT_EQ(runJob(manager, {{url("/res/e/e.zip"), "", true}}), std::vector<bool>{false});
}

TEST_F(DownloadManagerTest, AJobThatCannotStartSaysSoAndLeavesTheManagerFree) {
    server.putFile("/p/p.zip", "pack");
    const vect_file_info list{{url("/p/p.zip"), "", true}};
    testsupport::LogCapture log;
    download_manager manager(nullptr);
    EXPECT_FALSE(manager.start_new(&list, 1, "", download_job_owner{})) << "no owner to tell the end";
    EXPECT_FALSE(manager.is_in_progress());

    // The gate makes every thread start fail, for pack jobs and single-file jobs alike, until it
    // is removed below.
    WorkerThread::setStartGateForTests([] { return false; });
    EXPECT_FALSE(manager.start_new(&list, 1, "", owner()));
    // The manager must give up its busy state when no thread runs, because no end would ever
    // arrive to make an owner call progress_over.
    EXPECT_FALSE(manager.is_in_progress());
    RecordingPump pump;
    download_manager single(&pump);
    EXPECT_FALSE(single.start_download_remote_file_asynchronous(2, url("/p/p.zip"), local("p.zip"), 5, 0));
    EXPECT_FALSE(single.is_in_progress());
    EXPECT_TRUE(log.contains("create thread error"));

    WorkerThread::setStartGateForTests(nullptr);
    // Uses the manager that was refused twice, which shows that the refusals left nothing behind
    // that blocks a real job.
    EXPECT_EQ(runJob(manager, list), std::vector<bool>{true});
    EXPECT_TRUE(ends().size() == 1u) << "the refused starts reported nothing";
    EXPECT_FALSE(
        download_manager(nullptr).start_download_remote_file_asynchronous(2, url("/p/p.zip"), local("p.zip"), 5, 0))
        << "a single-file job needs a pump to report to";
}

TEST_F(DownloadManagerTest, ASingleFileJobTriesThenReportsThroughItsPump) {
    server.putFile("/version.json", R"({"res": []})");
    RecordingPump pump;
    download_manager manager(&pump);
    // The arguments after the address and the path are the number of tries and, here, 0. The
    // leading 2 comes back as the id of the result, which is how a receiver tells jobs apart.
    ASSERT_TRUE(manager.start_download_remote_file_asynchronous(2, url("/version.json"), local("version.json"), 5, 0));
    EXPECT_TRUE(manager.is_in_progress());
    testsupport::LogCapture log;
    // This refusal does not depend on how fast the worker is: even a finished job keeps the
    // manager busy until progress_over.
    EXPECT_FALSE(manager.start_download_remote_file_asynchronous(3, url("/version.json"), local("x"), 5, 0));
    EXPECT_TRUE(log.contains("download_manager::start_download_remote_file_asynchronous already in progress"));
    ASSERT_EQ(pump.waitFor(1).size(), 1u);
    EXPECT_EQ(pump.got[0].type, download_manager::kEventRemoteFileOver);
    ST_DOWNLOAD_RESULT_INFO result = resultOf(pump.got[0]);
    EXPECT_EQ(result.id, 2);
    EXPECT_EQ(result.success, 1);
    EXPECT_EQ(readFile(local("version.json")), R"({"res": []})");
    EXPECT_TRUE(manager.is_in_progress()) << "the receiver ends it";
    manager.progress_over();

    // Every try fails on a missing file; the old file is gone and no error page takes its place.
    server.clearRequests();
    // Writes to the file that the first job left, so its absence at the end proves the removal.
    // With 3 tries allowed the server sees three GETs, and the result counts three failed tries.
    ASSERT_TRUE(manager.start_download_remote_file_asynchronous(3, url("/none.txt"), local("version.json"), 3, 0));
    ASSERT_EQ(pump.waitFor(2).size(), 2u);
    result = resultOf(pump.got[1]);
    EXPECT_EQ(result.id, 3);
    EXPECT_EQ(result.success, 0);
    EXPECT_EQ(result.failed_tries, 3);
    EXPECT_EQ(seen("/none.txt"), (std::vector<std::string>{"GET", "GET", "GET"}));
    EXPECT_FALSE(fs::exists(local("version.json")));
}

TEST_F(DownloadManagerTest, ABlockingFetchKeepsNoPartOfAFailedTransfer) {
    server.putFile("/all.json", std::string(4000, 'j'));
    EXPECT_TRUE(DownloadCenter().downloadFile(url("/all.json"), local("all.json")));
    EXPECT_EQ(readFile(local("all.json")), std::string(4000, 'j'));

    const auto cases = {"cut", "stall", "error"};
    // Each name is copied into a std::string, so the comparisons below compare text and not
    // pointers.
    for (const std::string what : cases) {
        SCOPED_TRACE(what);
        // Put back in every round, because the round before ended with the file removed.
        writeFile(local("all.json"), "old");
        // Both failures come after 100 of 4000 bytes, so some data has arrived when the transfer
        // breaks. The error case has no file at all and differs by its address.
        if (what == "cut") server.cutPath("/all.json", 100);
        if (what == "stall") server.stallPath("/all.json", 100, std::chrono::seconds(60));
        const std::string address = what == "error" ? url("/missing.json") : url("/all.json");
        EXPECT_FALSE(download_manager::get_remote_file(address, local("all.json")));
        EXPECT_FALSE(fs::exists(local("all.json")));
        // The neighbouring .part name is checked as well: a broken transfer may leave data under
        // neither name.
        EXPECT_FALSE(fs::exists(local("all.json.part")));
    }
}

TEST_F(DownloadManagerTest, TheSizeProbeGivesTheLengthOrMinusOne) {
    server.putFile("/p/sized.zip", std::string(12345, 's'));
    // The reply is held for 30 s against a probe limit of 1 s, so a quick -1 can come from the
    // time-out alone.
    server.scriptPath("/p/held.zip", Reply::raw(200, "late").after(std::chrono::seconds(30)));
    EXPECT_EQ(download_manager::get_remote_file_size(url("/p/sized.zip")), 12345);
    EXPECT_EQ(download_manager::get_remote_file_size(url("/p/missing.zip")), -1) << "an error page has no file size";
    EXPECT_EQ(download_manager::get_remote_file_size("file:///etc/passwd"), -1) << "only http and https";
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(download_manager::get_remote_file_size(url("/p/held.zip")), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8)) << "the probe has a time-out";
    // The address is built while the server still runs; after stop() the probe meets a closed
    // port, and that too has to give -1.
    const std::string closed = url("/p/sized.zip");
    server.stop();
    EXPECT_EQ(download_manager::get_remote_file_size(closed), -1);
}

TEST_F(DownloadManagerTest, APumpOwnerGetsFileStartsAndTheEnd) {
    server.putFile("/res/BASE/BASE1.0.2.zip", packBytes(3000, 6));
    RecordingPump pump;
    download_manager manager(&pump);
    const vect_file_info list{{url("/res/BASE/BASE1.0.2.zip"), "BASE1.0.2.zip", true}};
    // The 1 given to the pump owner returns as the id in the final result, next to the success
    // flag.
    ASSERT_TRUE(manager.start_new(&list, 1, "", download_manager::pump_owner(&pump, 1)));
    ASSERT_EQ(pump.waitFor(2).size(), 2u);
    EXPECT_EQ(pump.got[0].type, download_manager::kEventFileStart);
    // Wraps the recorded bytes in a new event, because from_event reads an event and not a string.
    // This takes the record through the same reading path a receiver would use.
    SimpleEventObject start(pump.got[0].type, pump.got[0].data.data(), static_cast<int>(pump.got[0].data.size()), 0, 0);
    ST_START_DOWNLOAD_INFO info{};
    ASSERT_TRUE(ST_START_DOWNLOAD_INFO::from_event(&start, info));
    EXPECT_STREQ(info.file_name, "BASE1.0.2.zip");
    EXPECT_EQ(info.resume_offset, 0);
    EXPECT_GT(info.start_time, 0);
    EXPECT_EQ(pump.got[1].type, download_manager::kEventPacksOver);
    const ST_DOWNLOAD_RESULT_INFO end = resultOf(pump.got[1]);
    EXPECT_EQ(end.id, 1);
    EXPECT_EQ(end.success, 1);
}

TEST(DownloadEventRecords, AFileNameIsCutTo255BytesBothWays) {
    RecordingPump pump;
    // Calls the owner's callback directly, without a job or a server. The offset 5 and the time 6
    // differ, so exchanging the two fields would show at the end of the test.
    download_manager::pump_owner(&pump, 1).file_started(std::string(300, 'n'), 5, 6);
    pump.scheduleSelectorUpdate(0);
    ASSERT_EQ(pump.got.size(), 1u);
    // A record that a producer got wrong: the name runs to the end of the data without a terminator.
    std::string forged(16, '\0');
    forged += std::string(400, 'f');
    const std::string tooShort(8, '\0');
    struct Case {
        std::string data;
        bool ok;
        std::string name;
    };
    // The name starts after 16 bytes of fixed fields. Cutting the forged record to 20 bytes leaves
    // a name of 4, "ffff"; 8 bytes do not even hold the fixed fields and are refused. The 400-byte
    // name is cut to 255, which leaves room for the terminator that the record lacks.
    const Case cases[] = {{pump.got[0].data, true, std::string(255, 'n')},
                          {forged, true, std::string(255, 'f')},
                          {forged.substr(0, 20), true, "ffff"},
                          {tooShort, false, ""}};
    for (const Case& c : cases) {
        SimpleEventObject event(5, c.data.data(), static_cast<int>(c.data.size()), 0, 0);
        ST_START_DOWNLOAD_INFO info{};
        EXPECT_EQ(ST_START_DOWNLOAD_INFO::from_event(&event, info), c.ok);
        // For the refused record this compares with "", so a failed read has to leave the zeroed
        // name as it was.
        EXPECT_EQ(std::string(info.file_name), c.name);
    }
    ST_START_DOWNLOAD_INFO info{};
    SimpleEventObject event(5, pump.got[0].data.data(), static_cast<int>(pump.got[0].data.size()), 0, 0);
    ASSERT_TRUE(ST_START_DOWNLOAD_INFO::from_event(&event, info));
    EXPECT_EQ(info.resume_offset, 5);
    EXPECT_EQ(info.start_time, 6);
}

TEST(DownloadFormatters, SizesAndRemainingTimes) {
    // A larger unit starts above 1024, not at it: 1024 stays "1024b" and 1025 becomes "1kb".
    // Fractions are dropped, so 1536.9 / 1024 = 1.5 gives "1kb". A negative size is never divided
    // and keeps the byte unit.
    const std::pair<double, const char*> sizes[] = {
        {0, "0b"},           {1024, "1024b"},
        {1025, "1kb"},       {1048576, "1024kb"},
        {1048577, "1mb"},    {1073741824, "1024mb"},
        {1073741825, "1gb"}, {5.0 * 1073741824 + 7, "5gb"},
        {1536.9, "1kb"},     {-3, "-3b"},
    };
    for (const auto& [bytes, text] : sizes) {
        // The old text shows that the result replaces the string and is not appended to it.
        std::string out = "old";
        download_manager::auto_format_byte_size_string(bytes, out);
        EXPECT_EQ(out, text) << bytes;
    }
    // Once a unit appears, every smaller one follows, even at zero: 3600 gives 1 hour, 0 minutes,
    // 0 seconds. 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    const std::pair<int, const char*> times[] = {
        {0, "剩余 0 秒"},
        {59, "剩余 59 秒"},
        {60, "剩余 1 分 0 秒"},
        {75, "剩余 1 分 15 秒"},
        {3599, "剩余 59 分 59 秒"},
        {3600, "剩余 1 小时 0 分 0 秒"},
        {3725, "剩余 1 小时 2 分 5 秒"},
        {86400, "剩余 1 天 0 小时 0 分 0 秒"},
        {90061, "剩余 1 天 1 小时 1 分 1 秒"},
    };
    for (const auto& [seconds, text] : times) {
        std::string out;
        download_manager::auto_format_eta_string(seconds, out);
        EXPECT_EQ(out, text) << seconds;
    }
}

TEST(DownloadFileLists, AssignAppendsCopies) {
    const vect_file_info source{{"u1", "a", true}, {"u2", "", false}};
    vect_file_info target{{"u0", "z", true}};
    // The target keeps its own entry at index 0, and the source entries follow in their order at 1
    // and 2.
    download_manager::assign_files_vector(&source, &target);
    ASSERT_EQ(target.size(), 3u);
    EXPECT_EQ(target[1].url, "u1");
    EXPECT_EQ(target[1].local_name, "a");
    EXPECT_FALSE(target[2].flag);
    // A null list on either side changes nothing, so the size stays at 3.
    download_manager::assign_files_vector(nullptr, &target);
    download_manager::assign_files_vector(&source, nullptr);
    EXPECT_EQ(target.size(), 3u);
    download_manager::safe_delete_download_files_info(nullptr);
}
