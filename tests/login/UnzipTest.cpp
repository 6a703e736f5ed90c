// Unpacking resource packs: names checked before anything is written, whole entries only, folders, and the unzip job.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "login/ZipUtils.h"
#include "login/file_info.h"
#include "login/unzip_manager.h"
#include "net/SimpleAsyncEventPump.h"
#include "net/WorkerThread.h"
#include "shell/hub/Global.h"
#include "shell/hub/Singleton.h"
#include "support/EngineTest.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"
#include "support/Pump.h"
#include "support/ZipMaker.h"

namespace fs = std::filesystem;
using testsupport::ZipEntry;

namespace {

// A file that cannot be opened reads as an empty string, the same as an empty file. A check
// against non-empty text still fails for a missing file, but emptiness has to be checked another
// way, as zero.bin is through its size.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parent folders are made first because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read or unpacked
// over at once.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file and folder under root, as paths relative to it.
std::vector<std::string> tree(const fs::path& root) {
    std::vector<std::string> found;
    std::error_code ec;
    // With the error code, a root that does not exist gives the end iterator and an empty list
    // instead of an exception. Folders get a trailing "/" so that a folder and a file of one name
    // stay distinguishable in comparisons.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        found.push_back(fs::relative(it->path(), root).string() + (it->is_directory() ? "/" : ""));
    // Directory iteration has no defined order; sorting lets callers compare against a fixed list
    // written in byte order.
    std::sort(found.begin(), found.end());
    return found;
}

// Archives go into the test folder beside the destination "out/", so anything leaving "out/" shows.
class UnzipTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(out()); }
    std::string zip(const std::string& name) const { return files.folder() / name; }
    // The trailing slash matters: tests build file paths by appending names straight to this
    // string.
    std::string out() const { return files.folder() / "out/"; }
    // Lists what lies in the test folder beside the expected things: the destination and its
    // contents, the archives and the empty writable folder. The rfind at position 0 is a prefix
    // test. An entry that climbs out of "out/" by one level therefore appears here.
    std::vector<std::string> outside() const {
        std::vector<std::string> all = tree(files.folder().path()), rest;
        for (const std::string& p : all)
            if (p.rfind("out/", 0) != 0 && p.find(".zip") == std::string::npos && p != "writable/") rest.push_back(p);
        return rest;
    }
    testsupport::FreshFiles files;
    testsupport::LogCapture log;
};

}  // namespace

// A pack unpacked into the writable path shadows the shipped pictures at once, also a name looked up in vain before.
TEST_F(UnzipTest, APictureUnpackedAfterAMissIsFoundByName) {
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    // The lookup before unpacking is part of the test. It has to miss first, so that a remembered
    // miss would make the same lookup below fail after the file has arrived.
    EXPECT_EQ(fu->fullPathForFilename("packed.png"), "");
    ASSERT_TRUE(testsupport::makeZip(zip("pack.zip"), {{"packed.png", "picture"}, {"deep/inner.png", "inner"}}));
    // Unpacking goes to the writable folder, which the file lookup searches, and not to the
    // fixture's "out/".
    ASSERT_TRUE(ZipUtils::unzip(zip("pack.zip"), files.writable()));
    EXPECT_EQ(fu->fullPathForFilename("packed.png"), files.writable() + "packed.png");
    EXPECT_EQ(fu->getFileData("deep/inner.png").value_or(""), "inner");
}

TEST_F(UnzipTest, UnpacksFilesAndFoldersUnderTheirFullNames) {
    const std::string longName = std::string(116, 'n') + ".png";  // 120 bytes
    ASSERT_EQ(longName.size(), 120u);
    // This file exists before the archive is unpacked, so the "old.txt" entry has something to
    // replace.
    writeFile(out() + "old.txt", "old content");
    ASSERT_TRUE(testsupport::makeZip(zip("pack.zip"), {
                                                          {"empty/", ""},
                                                          {"old.txt", "new content"},
                                                          {"deep/er/file.txt", "in folders no entry names", false},
                                                          {longName, std::string(20000, 'x')},
                                                          {"zero.bin", ""},
                                                      }));
    ASSERT_TRUE(ZipUtils::unzip(zip("pack.zip"), files.folder() / "out"));  // the "/" is added
    // The comparison is exact in both directions: it shows that "deep/" and "deep/er/" were made
    // without entries of their own, and that nothing beyond the entries was left in the
    // destination.
    EXPECT_EQ(tree(out()), (std::vector<std::string>{"deep/", "deep/er/", "deep/er/file.txt", "empty/", longName,
                                                     "old.txt", "zero.bin"}))
        << "no staging folder is left behind";
    EXPECT_EQ(readFile(out() + "old.txt"), "new content") << "an existing file is overwritten";
    EXPECT_EQ(readFile(out() + "deep/er/file.txt"), "in folders no entry names");
    EXPECT_EQ(readFile(out() + longName), std::string(20000, 'x'));
    EXPECT_EQ(fs::file_size(out() + "zero.bin"), 0u);
}

TEST_F(UnzipTest, AnEntryNameOutsideTheFolderFailsTheArchiveBeforeAnythingIsWritten) {
    // The names cover parent steps at the start, middle and end, absolute paths, backslashes,
    // drive prefixes, and empty or "." parts. The same list is used twice: through whole archives,
    // then directly against isSafeEntryName.
    const char* refused[] = {"../x", "a/../../x", "/abs/x", "a\\b.txt", "..\\x", "C:x",  "c:/x",
                             "./a",  "a//b",      "a/./b",  "..",       "../",   "x/../"};
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        // The good entry comes first: nothing of the archive may land.
        ASSERT_TRUE(testsupport::makeZip(zip("bad.zip"), {{"good.txt", "fine"}, {name, "escaped"}, {"z.txt", "z"}}));
        EXPECT_FALSE(ZipUtils::unzip(zip("bad.zip"), out()));
        // The message calls front() on a list that should be empty. That is sound because gtest
        // evaluates the streamed part only when the check fails, and then the list has an element.
        EXPECT_TRUE(tree(out()).empty()) << tree(out()).front();
        EXPECT_TRUE(outside().empty()) << outside().front();
        // An absolute name would land outside the test folder, where outside() does not look, so
        // it is checked by itself.
        EXPECT_FALSE(fs::exists("/abs/x"));
    }
    EXPECT_TRUE(log.contains("refused an entry name"));

    // Near misses that must stay allowed: "C" has no colon, "ab:c" has its colon past the second
    // place, and "..a" and "a.." merely contain dots without being a ".." part.
    for (const char* name : {"a.txt", "a/b/c.png", "dir/", "C", "ab:c", "..a", "a..", ".hidden"}) {
        EXPECT_TRUE(ZipUtils::isSafeEntryName(name)) << name;
    }
    for (const char* name : refused) EXPECT_FALSE(ZipUtils::isSafeEntryName(name)) << name;
    // The explicit length 3 keeps the zero byte inside the string. Built from the bare literal,
    // the string would end at that byte and be "a", which is an acceptable name.
    EXPECT_FALSE(ZipUtils::isSafeEntryName(std::string("a\0b", 3)));
    EXPECT_FALSE(ZipUtils::isSafeEntryName(""));
    EXPECT_FALSE(ZipUtils::isSafeEntryName("/"));
}

TEST_F(UnzipTest, AFailedEntryLeavesTheFolderAsItWas) {
    writeFile(out() + "a.txt", "old a");
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
    };
    // In both cases "a.txt" comes before the entry that fails, so unpacking straight into the
    // folder would already have replaced "old a". In the second case "f" arrives as a file, and
    // "f/inside.txt" then needs a folder of that name.
    const Case cases[] = {
        {"a CRC that does not match", {{"a.txt", "new a"}, {"b.txt", "corrupted", false, true}, {"c.txt", "c"}}},
        {"an output that cannot be written", {{"a.txt", "new a"}, {"f", "a file"}, {"f/inside.txt", "under a file"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::makeZip(zip("pack.zip"), c.entries));
        EXPECT_FALSE(ZipUtils::unzip(zip("pack.zip"), out()));
        EXPECT_EQ(tree(out()), std::vector<std::string>{"a.txt"}) << "partial files are removed";
        EXPECT_EQ(readFile(out() + "a.txt"), "old a");
    }
}

// An earlier version of the folder: every refused archive must leave it exactly as it was.
class UnzipOverVersionTest : public UnzipTest {
protected:
    // The three files serve different collisions: "keep.txt" is replaced by a plain entry, "dir"
    // is a folder that an entry tries to overwrite with a file, and "plain" is a file that entries
    // try to use as a folder. The snapshot is taken last so that it contains all of them.
    void SetUp() override {
        UnzipTest::SetUp();
        writeFile(out() + "keep.txt", "old keep");
        writeFile(out() + "dir/inner.txt", "old inner");
        writeFile(out() + "plain", "old plain");
        before = tree(out());
    }
    // The list and the contents are both needed. The list shows leftovers and lost files but not a
    // changed text; the contents show replaced files but not additional ones.
    void expectEarlierVersion() const {
        EXPECT_EQ(tree(out()), before);
        EXPECT_EQ(readFile(out() + "keep.txt"), "old keep");
        EXPECT_EQ(readFile(out() + "dir/inner.txt"), "old inner");
        EXPECT_EQ(readFile(out() + "plain"), "old plain");
    }
    std::vector<std::string> before;
};

TEST_F(UnzipOverVersionTest, ARefusedArchiveLeavesTheEarlierVersionWholeAndNamesItsCause) {
    std::string deepName;  // parts of at most 255 bytes, 4,845 bytes in all
    // 18 parts of 254 letters and a slash make 18 * 255 = 4,590 bytes, and the last 255 letters
    // bring it to 4,845. No part exceeds 255 bytes, so only the total length can be the reason for
    // refusal.
    for (int i = 0; i < 18; ++i) deepName += std::string(254, 'd') + "/";
    deepName += std::string(255, 'f');
    ASSERT_EQ(deepName.size(), 4845u);
    // Each archive begins with this valid replacement, so a refusal that came after writing had
    // begun would show in "keep.txt".
    const ZipEntry keep{"keep.txt", "new keep"};
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        const char* cause;
    };
    // The expected cause fixes which check speaks: an entry with both a wrong CRC and a wrong size
    // must be reported as a size mismatch. The inflating entry holds 64 << 20 = 67,108,864 equal
    // bytes. The 256-byte part makes a name of only 258 bytes, so it fails for its part and not
    // for its total length.
    const Case cases[] = {
        {"a file over a folder", {keep, {"new.txt", "n"}, {"dir", "a file"}}, "would replace a folder"},
        {"a folder over a file", {keep, {"plain/", ""}}, "would replace a file"},
        {"a file's folder over a file", {keep, {"plain/x.txt", "x"}}, "would replace a file"},
        {"a file and a folder of one name", {keep, {"twin", "file"}, {"twin/", ""}}, "both a file and a folder"},
        {"a file and a file under it", {keep, {"twin/x", "under"}, {"twin", "file"}}, "both a file and a folder"},
        {"a wrong CRC and a longer declared size", {keep, {"b.txt", "short", false, true, 10}}, "size mismatch"},
        {"a longer declared size", {keep, {"b.txt", "short", false, false, 1}}, "size mismatch"},
        {"a wrong CRC", {keep, {"b.txt", "corrupted", false, true}}, "CRC mismatch"},
        {"a stream inflating past its declared size and CRC",
         {keep, {"b.txt", std::string(64 << 20, 'z'), true, false, 0, 100}},
         "size mismatch"},
        {"one name twice", {keep, {"b.txt", "one"}, {"b.txt", "two"}}, "holds \"b.txt\" twice"},
        {"one folder twice", {keep, {"d/", ""}, {"d/", ""}}, "holds \"d\" twice"},
        {"a name of 4,845 bytes", {keep, {std::string(4845, 'n'), "x"}}, "name too long"},
        {"a name of 4,845 bytes in short parts", {keep, {deepName, "x"}}, "name too long"},
        {"a name part of 256 bytes", {keep, {"a/" + std::string(256, 'p'), "x"}}, "name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, a cause logged by an earlier case could satisfy this case's check,
        // since several cases share the same text.
        log.clear();
        ASSERT_TRUE(testsupport::makeZip(zip("pack.zip"), c.entries));
        EXPECT_FALSE(ZipUtils::unzip(zip("pack.zip"), out()));
        expectEarlierVersion();
        EXPECT_TRUE(log.contains(c.cause));
    }

    // Cut archives and a directory whose count disagrees with its records.
    ASSERT_TRUE(testsupport::makeZip(zip("whole.zip"), {keep, {"b.txt", std::string(3000, 'b')}}));
    const std::string whole = readFile(zip("whole.zip"));
    ASSERT_TRUE(testsupport::makeRawZip(zip("count.zip"), {keep, {"b.txt", "b"}}, {.declaredCount = 3}));
    // A zip's end record takes 22 bytes when there is no archive comment, so losing 5 bytes
    // damages that record while the entries before it stay complete.
    writeFile(zip("cut-end.zip"), whole.substr(0, whole.size() - 5));
    writeFile(zip("cut-half.zip"), whole.substr(0, whole.size() / 2));
    std::string shortDirectory = whole;  // the end record points past itself
    // In an end record without a comment, the third byte from the end is the highest byte of the
    // directory's offset. Setting it to 0x7f puts the directory at 2,130,706,432 bytes or beyond,
    // far past the end of this small file.
    shortDirectory[shortDirectory.size() - 3] = '\x7f';
    writeFile(zip("cut-directory.zip"), shortDirectory);
    const std::pair<const char*, const char*> broken[] = {{"cut-end.zip", "is cut"},
                                                          {"cut-half.zip", "is cut"},
                                                          {"cut-directory.zip", "is cut"},
                                                          {"count.zip", "declares 3 entries but holds 2"}};
    for (const auto& [name, cause] : broken) {
        SCOPED_TRACE(name);
        log.clear();
        EXPECT_FALSE(ZipUtils::unzip(zip(name), out()));
        expectEarlierVersion();
        EXPECT_TRUE(log.contains(cause));
    }
}

TEST_F(UnzipOverVersionTest, AMoveThatFailsHalfWayPutsBackWhatWasReplacedAndMade) {
    ASSERT_TRUE(testsupport::makeZip(zip("pack.zip"), {{"keep.txt", "new keep"},
                                                       {"dir/inner.txt", "new inner"},
                                                       {"fresh/deep/new.txt", "new"},
                                                       {"empty/", ""},
                                                       {"plain", "new plain"}}));
    // In the archive's order "plain" stands last, "fresh/deep/new.txt" in the middle and
    // "keep.txt" first. The failures thus cover replaced files to put back, newly made folders to
    // remove, and a failure on the first entry.
    for (const char* failing : {"plain", "fresh/deep/new.txt", "keep.txt"}) {
        SCOPED_TRACE(failing);
        log.clear();
        // The gate lets a move go ahead by returning true. The lambda refers to the loop variable,
        // so it has to be taken out again before the next round.
        ZipUtils::setMoveGateForTests([&](std::string_view name) { return name != failing; });
        EXPECT_FALSE(ZipUtils::unzip(zip("pack.zip"), out()));
        ZipUtils::setMoveGateForTests(nullptr);
        expectEarlierVersion();  // no new file, no new folder, no staging left
        EXPECT_TRUE(log.contains(std::string("cannot move \"") + failing + "\" into place"));
    }
    // The same archive now succeeds with the gate gone. This shows that the refusals came from the
    // gate and that the restored folder can still be updated.
    ASSERT_TRUE(ZipUtils::unzip(zip("pack.zip"), out()));
    EXPECT_EQ(readFile(out() + "plain"), "new plain");
    EXPECT_EQ(tree(out()), (std::vector<std::string>{"dir/", "dir/inner.txt", "empty/", "fresh/", "fresh/deep/",
                                                     "fresh/deep/new.txt", "keep.txt", "plain"}));
}

TEST_F(UnzipOverVersionTest, AFullDiskLeavesTheEarlierVersionWholeAndSaysSo) {
    // A file size limit makes every write past it fail as a full disk would, for this process only.
    ASSERT_TRUE(
        testsupport::makeZip(zip("pack.zip"), {{"keep.txt", "new keep"}, {"big.bin", std::string(200000, 'b')}}));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG instead, whose text is the "File too large" expected below.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit is kept from the copy, because an
    // unprivileged process could not raise it again when restoring.
    rlimit small = saved;
    // 65,536 bytes leave room for "keep.txt" but not for the 200,000 bytes of "big.bin". The
    // archive was made before the limit was set, so making it is not affected.
    small.rlim_cur = 65536;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is stored and checked later, so that no assertion can leave the test while the
    // limit and the ignored signal are still in force.
    const bool ok = ZipUtils::unzip(zip("pack.zip"), out());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    expectEarlierVersion();
    EXPECT_TRUE(log.contains("error in writing extracted file \"big.bin\" (File too large)"));
}

TEST_F(UnzipOverVersionTest, EveryEntryOfTheDirectoryIsReadWhateverItsEndRecordCounts) {
    // Old writers leave 65,536 or more entries without a zip64 end record: the 16-bit count is cut or 0xFFFF.
    // Past 65,600 names stands one outside the folder: only a walk of every record finds it, before
    // anything is written (a walk that stops at the count would write the rest).
    std::vector<ZipEntry> many;
    for (int i = 0; i < 65600; ++i) many.push_back({"m/" + std::to_string(i), "", false});
    // This is record 65,601, at index 65600. Cut to 16 bits the count is 65,601 - 65,536 = 65, so
    // a walk trusting it would stop long before this name.
    many.push_back({"../outside.txt", "out"});
    struct Case {
        const char* what;
        testsupport::RawZipEnd end;
    };
    const Case cases[] = {
        {"the count cut to 16 bits", {}},
        {"the count as 0xFFFF", {.declaredCount = 0xFFFF}},
        {"a zip64 end record", {std::nullopt, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        ASSERT_TRUE(testsupport::makeRawZip(zip("many.zip"), many, c.end));
        EXPECT_FALSE(ZipUtils::unzip(zip("many.zip"), out()));
        // The index in the message proves that the walk reached the last record and that the
        // refusal came from that name, not from the unusual end record.
        EXPECT_TRUE(log.contains("outside the folder, zip: " + zip("many.zip") + ", index: 65600"));
        expectEarlierVersion();
    }
    // A small archive with a zip64 end record.
    ASSERT_TRUE(testsupport::makeRawZip(zip("small64.zip"), {{"z/one.txt", "1"}, {"keep.txt", "zip64 keep"}},
                                        {std::nullopt, true}));
    // The refusals above do not show that a zip64 end record is accepted in a good archive; this
    // does.
    ASSERT_TRUE(ZipUtils::unzip(zip("small64.zip"), out()));
    EXPECT_EQ(readFile(out() + "z/one.txt"), "1");
    EXPECT_EQ(readFile(out() + "keep.txt"), "zip64 keep");
}

TEST_F(UnzipTest, WhatIsNoWholeArchiveGivesFalseWithoutWriting) {
    ASSERT_TRUE(testsupport::makeZip(zip("whole.zip"), {{"a.txt", std::string(5000, 'a')}, {"b.txt", "b"}}));
    const std::string whole = readFile(zip("whole.zip"));
    writeFile(zip("half.zip"), whole.substr(0, whole.size() / 2));
    writeFile(zip("tail-cut.zip"), whole.substr(0, whole.size() - 10));
    writeFile(zip("text.zip"), "this is not an archive");
    writeFile(zip("empty.zip"), "");
    // "missing.zip" is never created, so the list also covers an archive that cannot be opened.
    for (const char* name : {"half.zip", "tail-cut.zip", "text.zip", "empty.zip", "missing.zip"}) {
        EXPECT_FALSE(ZipUtils::unzip(zip(name), out())) << name;
        EXPECT_TRUE(tree(out()).empty()) << name;
    }
    // A broken byte in the middle of a deflated entry is a read error or a CRC mismatch.
    std::string flipped = whole;
    // XOR with a non-zero value is certain to change the byte, whatever it was. The cast is needed
    // because the operands are promoted to int.
    flipped[60] = static_cast<char>(flipped[60] ^ 0x5A);
    writeFile(zip("flipped.zip"), flipped);
    EXPECT_FALSE(ZipUtils::unzip(zip("flipped.zip"), out()));
    EXPECT_TRUE(tree(out()).empty());
}

TEST(UnzipPaths, FolderPartOfAPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/app/pack.zip", "/data/app/"}, {"dir/", "dir/"}, {"name.zip", ""}, {"", ""}, {"/", "/"}};
    for (const auto& [in, folder] : cases) {
        // The function both returns the folder and cuts its argument down to it, so it gets a
        // named string that can be looked at afterwards. Everything after the last "/" goes, and
        // without a "/" nothing remains.
        std::string path = in;
        EXPECT_EQ(ZipUtils::getCCFileAbPath(path), folder) << in;
        EXPECT_EQ(path, folder) << in;
    }
}

// The unzip job ----------------------------------------------------------------------------------

namespace {

class RecordingPump : public SimpleAsyncEventPump {
public:
    // Copies the values out of the event instead of keeping the pointer, so the record does not
    // depend on how long the event lives. It is reached while the test calls
    // scheduleSelectorUpdate.
    void ProcessEventObject(SimpleEventObject* event) override {
        got.push_back({event->get_type(), event->get_int_value(), event->get_data_size()});
    }
    struct Event {
        int type, value, dataSize;
    };
    std::vector<Event> got;
};

class UnzipManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Singletons::resetAll();
        // The path is set after the reset, so that it is in place on the Global the job will use.
        Global::instance()->writablePath = files.writable();
    }
    void TearDown() override {
        // The gate goes first, so a test that made thread starts fail cannot pass that on to the
        // next one.
        WorkerThread::setStartGateForTests(nullptr);
        Singletons::resetAll();
        EngineTest::TearDown();
    }
    // Waits for the job's one result, then a little longer to see that no second one comes.
    std::vector<RecordingPump::Event> result() {
        pumpUntil([&] {
            pump.scheduleSelectorUpdate(0);
            return !pump.got.empty();
        });
        pump.scheduleSelectorUpdate(0);
        return pump.got;
    }
    testsupport::FreshFiles files;
    RecordingPump pump;
};

}  // namespace

TEST_F(UnzipManagerTest, UnpacksEveryPackInOrderAndReportsOnce) {
    ASSERT_TRUE(testsupport::makeZip(files.writable() + "BASE1.0.1.zip", {{"a.txt", "1"}, {"shared.txt", "base"}}));
    ASSERT_TRUE(testsupport::makeZip(files.writable() + "HD1.0.1.zip", {{"hd/b.txt", "2"}, {"shared.txt", "hd"}}));
    unzip_manager manager(&pump);
    auto list =
        std::make_unique<vect_file_info>(vect_file_info{{"u1", "BASE1.0.1.zip", true}, {"u2", "HD1.0.1.zip", true}});
    ASSERT_TRUE(manager.start_new(list.get(), "unused"));
    // get_files hands back the very pointer given to start_new, so it is asked before the list is
    // destroyed on the next line.
    EXPECT_EQ(manager.get_files(), list.get());
    list.reset();  // the job has its own copy
    const auto events = result();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, unzip_manager::kEventUnzipOver);
    // A value of 1 reports success and 0 failure; the failing lists in the next test expect 0.
    EXPECT_EQ(events[0].value, 1);
    EXPECT_EQ(events[0].dataSize, 0);
    EXPECT_EQ(readFile(files.writable() + "hd/b.txt"), "2");
    EXPECT_EQ(readFile(files.writable() + "shared.txt"), "hd") << "later packs win";
    EXPECT_TRUE(fs::exists(files.writable() + "BASE1.0.1.zip")) << "the receiver decides about the archives";
}

TEST_F(UnzipManagerTest, StopsAtTheFirstPackThatFails) {
    ASSERT_TRUE(testsupport::makeZip(files.writable() + "one.zip", {{"one.txt", "1"}}));
    ASSERT_TRUE(testsupport::makeZip(files.writable() + "three.zip", {{"three.txt", "3"}}));
    struct Case {
        const char* what;
        vect_file_info list;
    };
    // The bad pack stands in the middle: the pack before it must have been unpacked, and the one
    // after it must not be touched.
    const Case cases[] = {
        {"a missing pack", {{"", "one.zip"}, {"", "two.zip"}, {"", "three.zip"}}},
        {"a local name outside the folder", {{"", "one.zip"}, {"", "../one.zip"}, {"", "three.zip"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pump outlives the manager of each case, so the event of the case before has to be
        // dropped for the count of one to hold.
        pump.got.clear();
        unzip_manager manager(&pump);
        ASSERT_TRUE(manager.start_new(&c.list, nullptr));
        const auto events = result();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].value, 0);
        EXPECT_TRUE(fs::exists(files.writable() + "one.txt"));
        EXPECT_FALSE(fs::exists(files.writable() + "three.txt"));
    }
}

TEST_F(UnzipManagerTest, AnEmptyListSucceedsOnceAndAJobThatCannotStartSaysSo) {
    unzip_manager manager(&pump);
    const vect_file_info empty;
    // An empty list is still a job: it starts, and reports success through the pump like any
    // other.
    ASSERT_TRUE(manager.start_new(&empty, ""));
    const auto events = result();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, 1);

    pump.got.clear();
    testsupport::LogCapture log;
    EXPECT_FALSE(manager.start_new(nullptr, ""));
    EXPECT_FALSE(unzip_manager(nullptr).start_new(&empty, ""));
    // A gate returning false stands in for a thread that cannot be started.
    WorkerThread::setStartGateForTests([] { return false; });
    EXPECT_FALSE(manager.start_new(&empty, ""));
    EXPECT_TRUE(log.contains("create thread error"));
    // After a refused start, the false return is the only answer. Time passes and the pump is
    // driven once more, so an event sent by mistake would be recorded.
    step(0.1f);
    pump.scheduleSelectorUpdate(0);
    EXPECT_TRUE(pump.got.empty());
}
