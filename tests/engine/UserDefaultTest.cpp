// The settings store and the protected store: typed values, restarts, crashes, damaged files and permissions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>

#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueFile.h"
#include "engine/io/SecureStore.h"
#include "engine/io/UserDefault.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"

using engine::FileUtils;
using engine::SecureStore;
using engine::UserDefault;
using testsupport::FreshFiles;

namespace {

// Binary mode and the length-aware string write put carriage returns and NUL bytes on disk
// unchanged. An existing file is truncated, not appended to. The temporary stream closes at the
// end of the statement, so the text is on disk before a store reads it.
void put(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// An unreadable file gives the text "<missing>" instead of an empty optional, so a comparison
// fails with a readable message and does not throw.
std::string slurp(const std::string& path) { return FileUtils::getInstance()->getFileData(path).value_or("<missing>"); }

}  // namespace

TEST(UserDefault, TypedValuesSurviveFlushAndRestartAndUnflushedChangesDoNot) {
    FreshFiles fresh;
    auto* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getIntegerForKey("serverID", -1), -1);
    EXPECT_EQ(ud->getStringForKey("serverName", "推荐服务器"), "推荐服务器");
    ud->setBoolForKey("install", true);
    // INT_MIN is the value whose magnitude does not fit a positive int, so a reader that parses
    // the digits first and negates afterwards would overflow here.
    ud->setIntegerForKey("guide1", INT_MIN);
    // Neither 0.1f nor 0.1 has an exact binary form. The exact comparisons after the restart hold
    // only if enough digits are written: 9 significant ones for a float, 17 for a double.
    ud->setFloatForKey("volume", 0.1f);
    ud->setDoubleForKey("ratio", 0.1);
    ud->setStringForKey("ver_res", "1.2.3");
    // Set and then deleted before the flush, so the key must not reach the file. After the restart
    // the caller's default answers for it.
    ud->setStringForKey("gone", "x");
    ud->deleteValueForKey("gone");
    ASSERT_TRUE(ud->flush());
    ud->setStringForKey("ver_res", "9.9.9");  // never flushed

    FreshFiles::restartStores();
    // The instance is fetched again, and from here on the values must come from the file:
    // "ver_res" reads 1.2.3 because 9.9.9 lived only in memory.
    ud = UserDefault::getInstance();
    EXPECT_TRUE(ud->getBoolForKey("install"));
    EXPECT_EQ(ud->getIntegerForKey("guide1"), INT_MIN);
    EXPECT_EQ(ud->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("ratio"), 0.1);
    EXPECT_EQ(ud->getStringForKey("ver_res"), "1.2.3");
    EXPECT_EQ(ud->getStringForKey("gone", "default"), "default");
    // The file name is appended directly, so the writable path must end with its separator.
    EXPECT_EQ(ud->getFilePath(), fresh.writable() + "UserDefault.xml");
}

TEST(UserDefault, TextThatDoesNotReadAsTheTypeGivesTheDefault) {
    FreshFiles fresh;
    auto* ud = UserDefault::getInstance();
    struct Case {
        const char* text;
        int asInt;
        bool asBool;
        double asDouble;
    };
    // The text must match the type as a whole: "12abc" and " 5" are refused, not read as 12 and 5.
    // 99999999999 is above the int limit of 2147483647, so the int read falls back to -7 while the
    // double read still succeeds. With true as the bool default, the row "0" is the one that must
    // differ from it.
    const Case cases[] = {
        {"42", 42, true, 42.0},   {"0", 0, false, 0.0},      {"1", 1, true, 1.0},
        {"true", -7, true, -7.0}, {"3.5", -7, true, 3.5},    {"abc", -7, true, -7.0},
        {"", -7, true, -7.0},     {"12abc", -7, true, -7.0}, {"99999999999", -7, true, 99999999999.0},
        {" 5", -7, true, -7.0},
    };
    for (const auto& c : cases) {
        ud->setStringForKey("k", c.text);
        EXPECT_EQ(ud->getIntegerForKey("k", -7), c.asInt) << c.text;
        EXPECT_EQ(ud->getBoolForKey("k", true), c.asBool) << c.text;
        EXPECT_EQ(ud->getDoubleForKey("k", -7.0), c.asDouble) << c.text;
    }
    // Values are kept as text whatever setter wrote them, so an integer reads back through the
    // string getter.
    ud->setIntegerForKey("n", 5);
    EXPECT_EQ(ud->getStringForKey("n"), "5");
}

TEST(UserDefault, KeysAndValuesWithAnyBytesRoundTrip) {
    FreshFiles fresh;
    std::string everyByte;
    // Starts at 1 because the zero byte has an entry of its own below.
    for (int c = 1; c < 256; ++c) everyByte.push_back(static_cast<char>(c));
    // The last entry passes explicit lengths since a plain literal would end at its first NUL:
    // "nul\0key" is 3 + 1 + 3 = 7 bytes. The line breaks and tabs matter because an XML reader
    // normalises raw ones inside attributes.
    const std::pair<std::string, std::string> entries[] = {
        {"中文键", "中文值"},
        {"quote\"'s", "a \"b\" 'c'"},
        {"<tag>&amp;", "<a href=\"x\">&lt;&</a>"},
        {"  spaced\tkey\r\n", "\r\n line\nbreaks\r \t "},
        {"0.0.0.zip", "1024"},
        {"", "empty key"},
        {everyByte, everyByte},
        {std::string("nul\0key", 7), std::string("\0value\0", 7)},
    };
    for (const auto& [key, value] : entries) UserDefault::getInstance()->setStringForKey(key, value);
    ASSERT_TRUE(UserDefault::getInstance()->flush());

    FreshFiles::restartStores();
    // The default differs from each stored value, so a lost entry cannot pass for a kept one.
    for (const auto& [key, value] : entries)
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey(key, "<missing>"), value) << key;
    // No copy was set aside, so the store accepted the file it had written itself.
    EXPECT_FALSE(std::filesystem::exists(fresh.writable() + "UserDefault.xml.damaged"));
}

TEST(UserDefault, CrashBeforeTheRenameKeepsThePreviousSettings) {
    FreshFiles fresh;
    UserDefault::getInstance()->setStringForKey("u", "alice");
    ASSERT_TRUE(UserDefault::getInstance()->flush());

    UserDefault::getInstance()->setStringForKey("u", "bob");
    // Returning false stops the save after the temporary is written and before it takes the real
    // name, which is the state a crash would leave on disk.
    FileUtils::getInstance()->setBeforeRenameHook([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(UserDefault::getInstance()->flush());
    // FileUtils is shared by the whole process, so a hook left in place would make later saves
    // fail too.
    FileUtils::getInstance()->setBeforeRenameHook(nullptr);

    FreshFiles::restartStores();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("u"), "alice");
    // The folder is listed only after the read above, since it is that load which clears the
    // temporary.
    for (const auto& e : std::filesystem::directory_iterator(fresh.writable()))
        EXPECT_EQ(e.path().filename(), "UserDefault.xml") << "the stale temporary is cleared on load";
}

TEST(UserDefault, DamagedFileReadsAsEmptyAndIsKeptAside) {
    FreshFiles fresh;
    UserDefault::getInstance()->setStringForKey("u", "alice");
    UserDefault::getInstance()->setIntegerForKey("guide1", 3);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    const std::string path = fresh.writable() + "UserDefault.xml";
    const std::string good = slurp(path);
    FreshFiles::restartStores();

    // Several of these hold a readable entry u=x, yet the read must give "none": one fault rejects
    // the whole file, with no partial result. Cutting 12 characters breaks into the 14-character
    // closing tag.
    const std::string damaged[] = {
        good.substr(0, good.size() - 12),  // cut short
        "",
        "not xml at all",
        "<?xml version=\"1.0\"?><other><entry key=\"u\" value=\"x\"/></other>",
        "<userDefault><entry key=\"u\"/></userDefault>",
        "<userDefault><entry key=\"u\" valueHex=\"zz\"/></userDefault>",
        "<userDefault><entry key=\"u\" value=\"x\"/>stray text</userDefault>",
        std::string("<userDefault><entry key=\"u\" value=\"x\"/></userDefault>") + '\0',
    };
    int n = 0;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(n);
        put(path, text);
        // A new capture each round, so an error logged for an earlier text cannot satisfy this
        // round's count.
        testsupport::LogCapture logs;
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("u", "none"), "none");
        EXPECT_GE(logs.count(engine::LogLevel::Error), 1);
        // The first copy has no number and the second is number 2: round 0 expects ".damaged",
        // round 1 ".damaged-2".
        std::string aside = path + (n == 0 ? ".damaged" : ".damaged-" + std::to_string(n + 1));
        EXPECT_EQ(slurp(aside), text) << "kept aside byte for byte, earlier copies not overwritten";
        EXPECT_FALSE(std::filesystem::exists(path));

        // After setting the file aside the store must be usable again, so a new value is saved and
        // read back.
        UserDefault::getInstance()->setStringForKey("u", "fresh");
        ASSERT_TRUE(UserDefault::getInstance()->flush());
        FreshFiles::restartStores();
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("u"), "fresh");
        // The read just above loaded the store. Without this second restart the next round's text
        // would be written under a loaded store and not be looked at.
        FreshFiles::restartStores();
        ++n;
    }
}

TEST(SecureStore, OwnerOnlyFileSeparateFromSettingsAndNeverLogged) {
    FreshFiles fresh;
    testsupport::LogCapture logs;
    // The searches below use the ASCII part alone, which would be found even if the other
    // characters were written in an escaped form.
    const std::string secret = "hunter2-秘密";
    mode_t old = ::umask(0);  // a permissive umask must not widen the file
    SecureStore::getInstance()->setStringForKey("p", secret);
    ASSERT_TRUE(SecureStore::getInstance()->flush());
    ::umask(old);
    UserDefault::getInstance()->setStringForKey("u", "alice");
    ASSERT_TRUE(UserDefault::getInstance()->flush());

    const std::string path = fresh.writable() + "SecureStore.xml";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions. With the umask at 0, the 0600
    // has to come from the store itself.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(slurp(fresh.writable() + "UserDefault.xml").find("hunter2"), std::string::npos);

    FreshFiles::restartStores();
    EXPECT_EQ(SecureStore::getInstance()->getStringForKey("p"), secret);
    // This removal is not flushed, so the restart below brings the password back from the file.
    SecureStore::getInstance()->deleteValueForKey("p");
    EXPECT_EQ(SecureStore::getInstance()->getStringForKey("p", "none"), "none");

    // A file found readable by others is tightened on load.
    FreshFiles::restartStores();
    // Loosened between the restart and the first read, because the mode is corrected during the
    // load.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(SecureStore::getInstance()->getStringForKey("p"), secret);
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Damaged: logged without its content, kept aside still owner-only.
    FreshFiles::restartStores();
    // Writing into the existing file keeps its 0600 mode, and the copy set aside must have the
    // same. The text ends inside the attribute, so it cannot parse.
    put(path, "<secureStore><entry key=\"p\" value=\"" + secret);
    EXPECT_EQ(SecureStore::getInstance()->getStringForKey("p", "none"), "none");
    ASSERT_EQ(::stat((path + ".damaged").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_GE(logs.count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(logs.contains("hunter2"));
}

// A file that exists but cannot be read is not damaged: nothing is moved, the stored values are read once
// it can be, changes made meanwhile are kept and laid over them, and no flush writes a map without them.
TEST(UserDefault, AFileThatCannotBeReadIsRetriedNeverMovedAside) {
    FreshFiles fresh;
    UserDefault::getInstance()->setStringForKey("u", "alice");
    UserDefault::getInstance()->setIntegerForKey("gid7", 4);
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    FreshFiles::restartStores();

    // A folder where the file should be (a passing fault of the disk looks the same to the store).
    const std::string path = fresh.writable() + "UserDefault.xml";
    const std::string away = fresh.folder().path() + "kept.xml";
    std::filesystem::rename(path, away);
    std::filesystem::create_directory(path);
    testsupport::LogCapture logs;
    UserDefault* store = UserDefault::getInstance();
    // The path exists but cannot be read as a file, which must be told apart both from an absent
    // file and from a damaged one.
    EXPECT_EQ(store->getStringForKey("u", "none"), "none");
    store->setStringForKey("serverName", "新服");
    store->deleteValueForKey("gid7");
    EXPECT_FALSE(store->flush()) << "would replace alice with only the changes";
    EXPECT_EQ(store->getStringForKey("serverName"), "新服");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    // Several calls above needed the stored values, yet the unreadable file is reported once and
    // not on each attempt.
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 2) << "one report of the unreadable file, one of the refused save";

    // Readable again: the stored values come back under the changes made meanwhile.
    std::filesystem::remove(path);
    std::filesystem::rename(away, path);
    // Same store object and no restart: an ordinary read is enough to try the load again.
    EXPECT_EQ(store->getStringForKey("u"), "alice");
    EXPECT_EQ(store->getStringForKey("serverName"), "新服");
    // The file still holds 4 for this key, so the pending changes must remember removals as well
    // as new values.
    EXPECT_EQ(store->getIntegerForKey("gid7", -1), -1) << "the removal made meanwhile holds";
    ASSERT_TRUE(store->flush());
    FreshFiles::restartStores();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("u"), "alice");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("serverName"), "新服");
}

// With no descriptor left the protected store cannot open its file: the password is not lost.
TEST(SecureStore, NoDescriptorsLeftKeepsThePassword) {
    FreshFiles fresh;
    SecureStore::getInstance()->setStringForKey("p", "s3cret");
    ASSERT_TRUE(SecureStore::getInstance()->flush());
    FreshFiles::restartStores();
    const std::string path = fresh.writable() + "SecureStore.xml";
    SecureStore* store = SecureStore::getInstance();

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    // Only the soft limit is lowered, which may be raised again without privileges. The cap of 256
    // keeps the loop below short, and min avoids raising a limit that is already lower.
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, 256);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held.push_back(fd);
    // Copied at once, before another call can overwrite errno.
    const int openError = errno;
    // Results go into locals and are checked after the descriptors are released, so that no
    // assertion runs, or returns early, while none are left.
    const std::string seen = store->getStringForKey("p", "none");
    store->setStringForKey("u", "bob");
    const bool saved = store->flush();
    for (int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &old);

    // Confirms that the loop ended on the process limit and not on some other failure to open.
    EXPECT_EQ(openError, EMFILE);
    EXPECT_EQ(seen, "none");
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    EXPECT_EQ(store->getStringForKey("p"), "s3cret");
    EXPECT_EQ(store->getStringForKey("u"), "bob");
    ASSERT_TRUE(store->flush());
    FreshFiles::restartStores();
    EXPECT_EQ(SecureStore::getInstance()->getStringForKey("p"), "s3cret");
}

// A damaged file that cannot be kept aside (every copy name taken) is not written over, and no copy kept
// aside earlier is replaced; once a copy name is free the file goes there and the store is saved.
TEST(UserDefault, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
    FreshFiles fresh;
    const std::string path = fresh.writable() + "UserDefault.xml";
    // Mirrors the store's naming: 1 gives ".damaged", 2 gives ".damaged-2".
    const auto copyName = [&](int n) { return path + (n == 1 ? ".damaged" : ".damaged-" + std::to_string(n)); };
    // Each copy gets its own text, so a replaced or shifted one is noticed by number.
    for (int n = 1; n <= engine::KeyValueFile::kMaxAsideCopies; ++n) put(copyName(n), "copy " + std::to_string(n));
    put(path, "<userDefault><entry key=\"u\" value=\"rescue me");

    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->getStringForKey("u", "none"), "none");
    store->setStringForKey("u", "fresh");
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(slurp(path), "<userDefault><entry key=\"u\" value=\"rescue me");
    for (int n = 1; n <= engine::KeyValueFile::kMaxAsideCopies; ++n)
        ASSERT_EQ(slurp(copyName(n)), "copy " + std::to_string(n)) << n;

    std::filesystem::remove(copyName(50));
    // The flush tries again to set the damaged file aside and saves only after that works. The
    // free name is in the middle of the range, so names after a gap stay as they are.
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(slurp(copyName(50)), "<userDefault><entry key=\"u\" value=\"rescue me");
    EXPECT_EQ(slurp(copyName(100)), "copy 100");
    FreshFiles::restartStores();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("u"), "fresh");
}
