// Picture uploads to the test game server: the form, main-thread completion, failures, time-out; file writes.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "GameServer.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "net/FileUpload.h"
#include "net/FileUtil.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"
#include "support/Pump.h"

namespace {

using Result = FileUpload::Result;

// Bytes a picture might hold, NUL and high bytes included.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(3000, '\xA7');

// Gives each test its own game server and writable folder, with the hub pointed at both. An upload
// reports back through the static observer, which appends to done; tests pump with
// waitForCompletions and then read done.
class FileUploadTest : public EngineTest {
protected:
    // The server has to be started before baseUrl is asked for. A failed ASSERT here leaves SetUp
    // early, and GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_GT(server.start(), 0);
        Global* hub = Global::instance();
        hub->writablePath = files.writable();
        hub->uploadUrl = server.baseUrl() + "/upload";
        // The lambda holds this fixture, so it must not stay registered after the test. It notes
        // the id of the thread it is called on, which the tests compare with their own.
        FileUpload::setCompletionObserver([this](const std::string& name, Result result) {
            done.push_back({name, result, std::this_thread::get_id()});
        });
    }
    // The observer goes first, so that no late completion writes into a fixture being torn down.
    // Time-outs are static and would carry over to the next test in the process, so the short ones
    // set by the time-out test are replaced here.
    void TearDown() override {
        FileUpload::setCompletionObserver(nullptr);
        FileUpload::setTimeouts(30000, 60000);
        Singletons::resetAll();
        server.stop();
        EngineTest::TearDown();
    }
    // A failed ASSERT returns from this helper only; the calling test is marked failed but carries
    // on.
    void putPicture(const std::string& name, const std::string& bytes = kPicture) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeFileAtomically(files.writable() + name, bytes));
    }
    // Counts everything in done, not just what arrives after the call: a test that has already
    // seen completions must clear done or ask for the old size plus n. Gives false when the pump
    // ends without reaching n.
    bool waitForCompletions(std::size_t n) {
        return pumpUntil([&] { return done.size() >= n; });
    }

    struct Completion {
        std::string name;
        Result result;
        std::thread::id thread;
    };
    testsupport::FreshFiles files;
    GameServer server;
    std::vector<Completion> done;
};

}  // namespace

TEST_F(FileUploadTest, SendsThePictureAndSubmitPartsAndCompletesOnTheMainThread) {
    putPicture("head_42_1000.png");
    testsupport::LogCapture log;
    FileUpload::startUpload("head_42_1000.png");
    EXPECT_TRUE(done.empty());  // never inside startUpload
    ASSERT_TRUE(waitForCompletions(1));
    EXPECT_EQ(done[0].name, "head_42_1000.png");
    EXPECT_EQ(done[0].result, Result::Uploaded);
    EXPECT_EQ(done[0].thread, std::this_thread::get_id());

    // Fatal, because the next line indexes the first request.
    ASSERT_EQ(server.requestCount(), 1u);
    const RecordedRequest request = server.requests()[0];
    EXPECT_EQ(request.kind, RecordedRequest::Kind::Upload);
    EXPECT_EQ(request.path, "/upload");
    const MultipartPart* file = request.part("sendfile");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->filename, "head_42_1000.png");
    // The picture is 16 + 3000 = 3016 bytes with its first NUL at offset 8, so code treating it as
    // a C string would send 8 bytes and fail here.
    EXPECT_EQ(file->content, kPicture);
    const MultipartPart* submit = request.part("submit");
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(submit->content, "send");
    // Without a filename the part is an ordinary form field, not a second file.
    EXPECT_TRUE(submit->filename.empty());
    // libcurl can add "Expect: 100-continue" to larger posts by itself and then hold the body back
    // for the server's answer.
    EXPECT_FALSE(request.hasHeader("Expect"));
    EXPECT_TRUE(log.lines().empty());  // nothing verbose, nothing at all when it went well
}

TEST_F(FileUploadTest, UploadsRunAtOnceWithWhatWasGivenAtTheirStart) {
    putPicture("head_42_1.png", "first");
    putPicture("photo2.png", "second");
    // The first is held by the server; the second, started later, finishes first.
    server.scriptPath("/slow", Reply::json("{\"ret\":0}").after(std::chrono::milliseconds(600)));
    Global* hub = Global::instance();
    hub->uploadUrl = server.baseUrl() + "/slow";
    std::string name = "head_42_1.png";
    FileUpload::startUpload(name);
    // Changed at once after the start: the running upload has its own copies.
    name = "gone.png";
    // Either of these values would make the first upload fail if it read the hub again after
    // startUpload returned.
    hub->uploadUrl = "http://127.0.0.1:1/nowhere";
    hub->writablePath = "/nonexistent/";

    hub->uploadUrl = server.baseUrl() + "/fast";
    hub->writablePath = files.writable();
    FileUpload::startUpload("photo2.png");
    ASSERT_TRUE(waitForCompletions(2));
    // The reverse of the starting order: uploads that queued behind one another would finish with
    // head_42_1.png first.
    EXPECT_EQ(done[0].name, "photo2.png");
    EXPECT_EQ(done[1].name, "head_42_1.png");
    for (const auto& c : done) EXPECT_EQ(c.result, Result::Uploaded) << c.name;
    std::map<std::string, RecordedRequest> byPath;
    for (const auto& r : server.requests()) byPath[r.path] = r;
    // Checked before the lookups below, since operator[] would quietly add an empty request for a
    // path that never arrived.
    ASSERT_EQ(byPath.size(), 2u);
    EXPECT_EQ(byPath["/slow"].part("sendfile")->filename, "head_42_1.png");
    EXPECT_EQ(byPath["/slow"].part("sendfile")->content, "first");
    EXPECT_EQ(byPath["/fast"].part("sendfile")->content, "second");
}

TEST_F(FileUploadTest, FailuresAreReportedAsFailuresAndStillComplete) {
    putPicture("head.png");
    struct Case {
        const char* what;
        std::string name;
        // Runs after the loop has set the normal upload address, so a case changes only what it
        // needs.
        std::function<void()> arrange;
        Result expected;
        // Kept apart from the result: a 500 reply is Failed although the request arrived, while a
        // refused address or name must send nothing.
        bool reachesServer;
    };
    // The first case scripts a 500 for /upload and the last expects Uploaded on the same path, so
    // the order and the lifetime of a scripted reply matter when adding cases.
    const std::vector<Case> cases = {
        {"server error", "head.png",
         [&] { server.scriptPath("/upload", Reply::raw(500, "<html>oops</html>", "text/html")); }, Result::Failed,
         true},
        {"file missing", "gone.png", [] {}, Result::FileMissing, false},
        {"no server listening", "head.png",
         [&] {
             // Starting and stopping a second server yields a port that was free a moment ago and
             // now has no listener.
             GameServer closed;
             const int port = closed.start();
             closed.stop();
             Global::instance()->uploadUrl = "http://127.0.0.1:" + std::to_string(port) + "/upload";
         },
         Result::Failed, false},
        {"no upload address", "head.png", [] { Global::instance()->uploadUrl.clear(); }, Result::Refused, false},
        {"empty name", "", [] {}, Result::Refused, false},
        {"name with a slash", "sub/head.png", [] {}, Result::Refused, false},
        {"name climbing out", "../head.png", [] {}, Result::Refused, false},
        {"name holding two dots", "head..png", [] {}, Result::Refused, false},
        // A gate reply names the address: only http and https are spoken, whatever else libcurl knows.
        {"gopher address", "head.png",
         [&] { Global::instance()->uploadUrl = "gopher://127.0.0.1:" + std::to_string(server.port()) + "/upload"; },
         Result::Refused, false},
        {"file address", "head.png", [&] { Global::instance()->uploadUrl = "file://" + files.writable() + "out.png"; },
         Result::Refused, false},
        {"ftp address", "head.png",
         [&] { Global::instance()->uploadUrl = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/"; },
         Result::Refused, false},
        {"no scheme", "head.png", [&] { Global::instance()->uploadUrl = "127.0.0.1/upload"; }, Result::Refused, false},
        {"scheme in capitals", "head.png",
         [&] { Global::instance()->uploadUrl = "HTTP://127.0.0.1:" + std::to_string(server.port()) + "/upload"; },
         Result::Uploaded, true},
    };
    // One capture spans all the cases, so the checks after the loop cover every failure's log
    // output.
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With done emptied, waiting for one completion means this case's own, and the request
        // count below starts from zero.
        done.clear();
        server.clearRequests();
        Global::instance()->uploadUrl = server.baseUrl() + "/upload";
        c.arrange();
        FileUpload::startUpload(c.name);
        // Holds for refused names and addresses too: they complete later through the pump, like a
        // real transfer.
        EXPECT_TRUE(done.empty());
        ASSERT_TRUE(waitForCompletions(1));
        EXPECT_EQ(done[0].result, c.expected);
        EXPECT_EQ(done[0].name, c.name);
        EXPECT_EQ(done[0].thread, std::this_thread::get_id());
        EXPECT_EQ(server.requestCount(), c.reachesServer ? 1u : 0u);
    }
    EXPECT_FALSE(log.contains("oops"));  // the reply body is never logged
    EXPECT_FALSE(log.contains(server.baseUrl()));
}

TEST_F(FileUploadTest, AServerThatNeverAnswersTimesOut) {
    putPicture("head.png");
    server.scriptPath("/upload", Reply::json("{\"ret\":0}").after(std::chrono::seconds(20)));
    FileUpload::setTimeouts(2000, 300);
    testsupport::LogCapture log;
    const auto began = std::chrono::steady_clock::now();
    FileUpload::startUpload("head.png");
    ASSERT_TRUE(waitForCompletions(1));
    // The reply is held for 20 seconds, so finishing within 5 shows the upload gave up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
    EXPECT_EQ(done[0].result, Result::Failed);
    // One short line, without the address or the picture.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(log.contains(server.baseUrl()));
    EXPECT_FALSE(log.contains("PNG"));
}

TEST(FileUtilTest, WritesWholeFilesAndChecksNames) {
    testsupport::FreshFiles files;
    const std::string path = files.writable() + "speech.amr";
    auto* fs = engine::FileUtils::getInstance();

    // The length is passed explicitly: the text is 6 bytes up to its NUL and 8 in all.
    ASSERT_TRUE(FileUtil::createFile(path, "#!AMR\n\0\x01", 8));
    EXPECT_EQ(fs->getFileData(path), std::string("#!AMR\n\0\x01", 8));
    ASSERT_TRUE(FileUtil::createFile(path, "ab", 2));  // truncated, not overwritten in place
    EXPECT_EQ(fs->getFileData(path), "ab");
    // Null data is accepted with length 0 and empties the file; with length 3, below, it is
    // refused.
    ASSERT_TRUE(FileUtil::createFile(path, nullptr, 0));
    EXPECT_EQ(fs->getFileData(path), "");
    // Missing parent folders are not created.
    EXPECT_FALSE(FileUtil::createFile(files.writable() + "missing/dir/x.amr", "ab", 2));
    EXPECT_FALSE(FileUtil::createFile(path, nullptr, 3));

    struct Name {
        const char* name;
        bool safe;
    };
    // Two dots in a row are refused anywhere, even in "x..png", which climbs nowhere; a single
    // leading dot is fine.
    for (const Name& n : std::vector<Name>{{"head_42_1000.png", true},
                                           {"photo3.png", true},
                                           {"speech.amr", true},
                                           {".hidden", true},
                                           {"", false},
                                           {"/etc/passwd", false},
                                           {"a/b.png", false},
                                           {"..", false},
                                           {"../x", false},
                                           {"x..png", false},
                                           {"a\\b", false}}) {
        EXPECT_EQ(FileUtil::isSafeFileName(n.name), n.safe) << n.name;
        // An unsafe name gives an empty path, so callers can test the result instead of checking
        // the name first.
        EXPECT_EQ(FileUtil::pathInFolder("/w/", n.name), n.safe ? "/w/" + std::string(n.name) : "") << n.name;
    }
    // The explicit length keeps the NUL inside the view; built from the bare literal it would be
    // just "a", with nothing to refuse.
    EXPECT_FALSE(FileUtil::isSafeFileName(std::string_view("a\0b", 3)));
}

TEST_F(FileUploadTest, CompletionClosesTheWaitWindowWhetherOrNotTheUploadWorked) {
    engine::FileUtils::getInstance()->setResourceRoot(LUMIVANE_RESOURCES);
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    director()->runWithScene(engine::Scene::create());
    step(0);
    putPicture("head.png");
    // One upload that succeeds and one whose file does not exist, which ends without a transfer.
    for (const char* name : {"head.png", "missing.png"}) {
        Global::openWaitWin(nullptr);
        // Proves a window is open, so the null check after the upload cannot pass by default.
        ASSERT_NE(Global::instance()->waitWindow.get(), nullptr) << name;
        // done is not cleared between rounds, so the second round waits for a total of 2.
        const std::size_t before = done.size();
        FileUpload::startUpload(name);
        ASSERT_TRUE(waitForCompletions(before + 1)) << name;
        EXPECT_EQ(Global::instance()->waitWindow.get(), nullptr) << name;
    }
}
