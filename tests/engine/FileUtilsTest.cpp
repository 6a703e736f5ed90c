// Resource lookup order, reads, atomic writes, safe names and the writable path.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/io/FileUtils.h"
#include "support/FreshFiles.h"
#include "support/LogCapture.h"

using engine::FileUtils;
using testsupport::FreshFiles;

namespace {

// Puts small files on disk inside a fresh temporary tree and checks what FileUtils finds, reads,
// writes and refuses there. The helpers work from two sides: one writes with plain streams, behind
// the back of FileUtils, while the reading one goes through it. That difference matters because
// FileUtils is a shared instance that remembers lookups, so a file put on disk directly after a
// failed lookup stays unseen until the cache is purged. Tests therefore place their files before
// the first lookup or write through FileUtils. The last test also swaps environment variables and
// destroys the instance, so that the default path is worked out anew.
void put(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A missing file becomes the text "<missing>", so a failed comparison tells it from a file that is
// empty.
std::string slurp(const std::string& path) { return FileUtils::getInstance()->getFileData(path).value_or("<missing>"); }

// Looks at this one folder without going into subfolders, and adds 1 for each name that contains
// ".tmp-".
int temporariesBeside(const std::string& folder) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

// Restores an environment variable on scope exit.
struct EnvGuard {
    explicit EnvGuard(const char* name) : name(name) {
        // When getenv gives null, old stays empty, which keeps "was not set" apart from "was set
        // to an empty text".
        if (const char* v = std::getenv(name)) old = v;
    }
    // Unsets the variable if it did not exist before, since setting it to an empty text would
    // leave a different environment behind.
    ~EnvGuard() { old ? ::setenv(name, old->c_str(), 1) : ::unsetenv(name); }
    const char* name;
    std::optional<std::string> old;
};

}  // namespace

TEST(FileUtils, LookupOrderIsWritableThenSearchPathsThenRootEachWithResolutionFoldersFirst) {
    FreshFiles fresh;
    auto* fu = FileUtils::getInstance();
    const std::string root = fresh.folder() / "res/";
    fu->setResourceRoot(fresh.folder() / "res");
    // The three spellings are all accepted: "HD" gains a separator, "BASE/" keeps its own, and the
    // empty entry drops out of the list that is read back below.
    fu->setSearchResolutionsOrder({"HD", "BASE/", ""});
    fu->addSearchPath("extra");  // relative: under the root

    put(root + "a.png", "root");
    put(root + "HD/a.png", "hd");
    put(root + "b.png", "root");
    put(root + "BASE/b.png", "base");
    put(root + "c.png", "root");
    put(fresh.writable() + "c.png", "writable");
    put(root + "HD/d.png", "root-hd");
    put(root + "extra/d.png", "extra");
    put(root + "BASE/e.png", "base");
    put(root + "HD/e.png", "hd");
    // A folder with a picture's name, to show that a lookup wants a regular file and not just an
    // existing path.
    std::filesystem::create_directories(root + "dir.png");

    struct Case {
        const char* name;
        const char* expected;
    };
    // The base folder is the outer choice and the resolution folder the inner one. For d.png,
    // extra/d.png wins over HD/d.png under the root, because every folder of a search path is
    // tried before the root. For e.png both files lie under the root, so HD wins over BASE by its
    // place in the order.
    for (Case c : {Case{"a.png", "hd"}, Case{"b.png", "base"}, Case{"c.png", "writable"}, Case{"d.png", "extra"},
                   Case{"e.png", "hd"}}) {
        std::string full = fu->fullPathForFilename(c.name);
        EXPECT_EQ(slurp(full), c.expected) << c.name << " -> " << full;
        // Reading by the bare name has to end at the same file as reading by the resolved path.
        EXPECT_EQ(fu->getFileData(c.name).value_or(""), c.expected) << c.name;
    }
    EXPECT_EQ(fu->fullPathForFilename("missing.png"), "");
    EXPECT_EQ(fu->fullPathForFilename("dir.png"), "") << "a folder is not a file";
    // An absolute path comes back as it is, even when nothing exists there, so a non-empty result
    // is no proof of a file.
    EXPECT_EQ(fu->fullPathForFilename("/no/such/file"), "/no/such/file");
    // The root is itself the last search path, and the relative "extra" is reported as a full path
    // under it.
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{root + "extra/", root}));
    EXPECT_EQ(fu->getSearchResolutionsOrder(), (std::vector<std::string>{"HD/", "BASE/"}));

    // A file saved later wins at once.
    ASSERT_TRUE(fu->writeFileAtomically("a.png", "downloaded"));
    // This name was resolved to the HD file earlier in the test, so the write has to forget that
    // answer as well as create the file.
    EXPECT_EQ(slurp(fu->fullPathForFilename("a.png")), "downloaded");
}

// Found paths are kept by name; every setting change and every write through the file utilities forgets them,
// and a writer that goes around them says so.
TEST(FileUtils, KeptLookupsFollowSearchPathChangesAndWrites) {
    FreshFiles fresh;
    auto* fu = FileUtils::getInstance();
    const std::string root = fresh.folder() / "res/";
    fu->setResourceRoot(root);
    put(root + "one/pic.png", "one");
    put(root + "two/pic.png", "two");
    put(root + "two/HD/pic.png", "two-hd");
    // Resolves the name anew on each call, so every check below sees either a kept path or a fresh
    // search, whichever FileUtils uses.
    auto pic = [&] { return slurp(fu->fullPathForFilename("pic.png")); };
    auto found = [&](const char* name) { return fu->fullPathForFilename(name) != ""; };

    fu->setSearchPaths({"one", "two"});
    EXPECT_EQ(pic(), "one");
    // The second argument asks for the front of the list. It has no effect on a path already
    // listed, so "one" is still searched first.
    fu->addSearchPath("two", true);  // already there: the order stays
    EXPECT_EQ(pic(), "one");
    fu->setSearchPaths({"two", "one"});
    EXPECT_EQ(pic(), "two");
    // With "two" searched first, the new resolution folder makes two/HD/pic.png the first match.
    fu->addSearchResolutionsOrder("HD");
    EXPECT_EQ(pic(), "two-hd");
    // The resolution folders are emptied first. Otherwise two/HD/pic.png would be found below and
    // the test could not show that "two" itself moved to the front.
    fu->setSearchResolutionsOrder({});
    fu->setSearchPaths({"one"});
    // This time "two" is not in the list, so the flag does put it ahead of "one".
    fu->addSearchPath("two", true);
    EXPECT_EQ(pic(), "two");
    // The search paths were given as relative names and follow the root. With the root moved they
    // point at folders that do not exist, and setting the root back makes them work again.
    fu->setResourceRoot(fresh.folder() / "none");
    EXPECT_EQ(fu->fullPathForFilename("pic.png"), "") << "no base holds it now";
    fu->setResourceRoot(root);

    // Written, renamed, appended and removed: the writable path shadows the shipped picture and then does not.
    EXPECT_FALSE(found("late.png"));
    ASSERT_TRUE(fu->writeFileAtomically("late.png", "late"));
    EXPECT_EQ(slurp(fu->fullPathForFilename("late.png")), "late");
    ASSERT_TRUE(fu->writeFileAtomically("other.png", "written"));
    // The new name pic.png already has a kept path to the shipped picture, so a rename has to
    // forget lookups just as a write does.
    ASSERT_TRUE(fu->renameFile("other.png", "pic.png"));
    EXPECT_EQ(pic(), "written");
    ASSERT_TRUE(fu->removeFile("pic.png"));
    // With the writable copy gone, the search falls through to the search paths again.
    EXPECT_EQ(pic(), "two");
    EXPECT_FALSE(found("log.txt"));
    // Appending creates the file when there is none, so it too has to drop the kept miss.
    ASSERT_TRUE(fu->appendToFile("log.txt", "line"));
    EXPECT_TRUE(found("log.txt"));
    // late.png stays in the old writable folder, which is no longer searched.
    fu->setWritablePath(fresh.folder() / "elsewhere");
    EXPECT_FALSE(found("late.png"));

    EXPECT_FALSE(found("side.png"));
    // Written with a plain stream, so FileUtils has no way to know that its kept miss is out of
    // date.
    put(fresh.folder() / "elsewhere/side.png", "side");
    EXPECT_FALSE(found("side.png")) << "the miss is kept until the writer says so";
    fu->purgeCachedEntries();
    EXPECT_TRUE(found("side.png"));
}

TEST(FileUtils, ReadsTellMissingFromEmpty) {
    FreshFiles fresh;
    auto* fu = FileUtils::getInstance();
    put(fresh.writable() + "empty.txt", "");
    put(fresh.writable() + "five.txt", "12345");
    EXPECT_TRUE(fu->isFileExist("empty.txt"));
    // An empty file gives an optional that holds an empty string. Only the nullopt below means
    // that there was nothing to read.
    EXPECT_EQ(fu->getFileData("empty.txt"), std::optional<std::string>(""));
    EXPECT_EQ(fu->getFileSize("five.txt"), 5);
    EXPECT_EQ(fu->getFileSize(fresh.writable() + "five.txt"), 5);
    EXPECT_FALSE(fu->isFileExist("nothing.txt"));
    // The size is -1 for a missing file, because 0 is a valid size.
    EXPECT_EQ(fu->getFileSize("nothing.txt"), -1);
    EXPECT_EQ(fu->getFileData("nothing.txt"), std::nullopt);
    EXPECT_EQ(fu->getFileData(fresh.writable()), std::nullopt) << "a folder reads as missing";
    // Larger than any one read, with every byte value; and a file whose size reads 0 but has content.
    std::string large;
    // 7 and 256 share no factor, so the pattern runs through all 256 byte values before it
    // repeats. That includes zero bytes, which would cut the content short if it were handled as a
    // C string.
    for (int i = 0; i < 300001; ++i) large.push_back(static_cast<char>(i * 7 % 256));
    put(fresh.writable() + "large.bin", large);
    EXPECT_EQ(fu->getFileData("large.bin"), std::optional<std::string>(large));
    // Files under /proc report a size of 0, so a reader that trusted the size would return
    // nothing. Reading has to go on until the end of the file.
    EXPECT_NE(fu->getFileData("/proc/self/status").value_or("").find("Name:"), std::string::npos);
    EXPECT_FALSE(fu->isFileExist(fresh.writable()));
    EXPECT_TRUE(fu->isDirectoryExist(fresh.writable()));
}

TEST(FileUtils, SafeRelativeNames) {
    struct Case {
        std::string_view name;
        bool safe;
    };
    // Dots are judged by whole path parts: "..a" and "a.." are ordinary names, while a part that
    // is exactly "." or ".." is refused wherever it stands. Empty parts, as in "a//b" and "a/",
    // are refused too, and so is a backslash. The last name is given its length of 3, since
    // without it the view would end at the zero byte and hold just "a".
    const Case cases[] = {
        {"a.png", true},        {"sub/dir/a.png", true}, {"..a", true},
        {"a..", true},          {"中文.amr", true},      {"", false},
        {"/etc/passwd", false}, {"..", false},           {"../a", false},
        {"a/../b", false},      {"a/..", false},         {".", false},
        {"./a", false},         {"a//b", false},         {"a/", false},
        {"a\\b", false},        {"..\\a", false},        {std::string_view("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUtils::isSafeRelativeName(c.name), c.safe) << c.name;
}

TEST(FileUtils, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
    FreshFiles fresh;
    auto* fu = FileUtils::getInstance();
    const std::string target = fresh.writable() + "data.json";

    ASSERT_TRUE(fu->writeFileAtomically("data.json", "first"));
    // The same file is named by its full path here and by its relative name above, and both forms
    // must reach it.
    ASSERT_TRUE(fu->writeFileAtomically(target, "second"));
    EXPECT_EQ(slurp(target), "second");
    EXPECT_EQ(temporariesBeside(fresh.writable()), 0);

    // A crash just before the rename: the target keeps the old text and the temporary is left over.
    std::string seenTemp;
    // The hook runs when the temporary is written but not yet renamed. Returning false stops the
    // write at that point, which leaves the disk as a crash would.
    fu->setBeforeRenameHook([&](const std::string& temp, const std::string& final) {
        seenTemp = temp;
        EXPECT_EQ(final, target);
        EXPECT_EQ(slurp(temp), "third") << "the temporary is complete before the rename";
        return false;
    });
    EXPECT_FALSE(fu->writeFileAtomically(target, "third"));
    // The hook holds references to locals of this test, so it must be taken out before they go
    // away.
    fu->setBeforeRenameHook(nullptr);
    EXPECT_EQ(slurp(target), "second");
    // The temporary has to lie in the target's own folder, because a rename replaces a file in one
    // step only within one file system.
    EXPECT_EQ(std::filesystem::path(seenTemp).parent_path(), std::filesystem::path(target).parent_path());
    EXPECT_EQ(temporariesBeside(fresh.writable()), 1);
    // Takes the target's name and clears what was left beside it, without touching the target.
    fu->removeStaleTemporaries(target);
    EXPECT_EQ(temporariesBeside(fresh.writable()), 0);
    EXPECT_EQ(slurp(target), "second");

    // Failures report false and create nothing.
    testsupport::LogCapture logs;
    EXPECT_FALSE(fu->writeFileAtomically(fresh.writable() + "no/such/folder/x", "y"));
    EXPECT_FALSE(fu->writeFileAtomically("../escaped.txt", "y"));
    EXPECT_FALSE(std::filesystem::exists(fresh.folder() / "escaped.txt"));
    std::filesystem::create_directories(fresh.writable() + "folder");
    // The failure comes from the folder that stands under the target name, and the count below
    // shows that no temporary is left behind by it.
    EXPECT_FALSE(fu->writeFileAtomically("folder", "y")) << "cannot replace a folder";
    EXPECT_EQ(temporariesBeside(fresh.writable()), 0);
    // At least one error for each of the three failed writes above.
    EXPECT_GE(logs.count(engine::LogLevel::Error), 3);
}

TEST(FileUtils, NewFilePermissionsFollowTheAskedMode) {
    FreshFiles fresh;
    auto* fu = FileUtils::getInstance();
    // The mask belongs to the whole process, so it is fixed at 022 to make the result independent
    // of the caller's setting, and put back before the checks. It clears the write bits of group
    // and others: 0666 would become 0644, while 0600 loses nothing.
    mode_t old = ::umask(022);
    ASSERT_TRUE(fu->writeFileAtomically("secret", "x", 0600));
    ASSERT_TRUE(fu->writeFileAtomically("plain", "x"));
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat((fresh.writable() + "secret").c_str(), &st), 0);
    // The mask 0777 strips the file type bits that stat keeps in the same field.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((fresh.writable() + "plain").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(FileUtils, AppendRemoveRenameAndFoldersUnderTheWritablePath) {
    FreshFiles fresh;
    auto* fu = FileUtils::getInstance();
    EXPECT_TRUE(fu->createDirectories("voice/2024"));
    EXPECT_TRUE(fu->isDirectoryExist("voice/2024"));
    EXPECT_TRUE(fu->appendToFile("voice/2024/a.amr", "ab"));
    EXPECT_TRUE(fu->appendToFile("voice/2024/a.amr", "cd"));
    EXPECT_EQ(fu->getFileData("voice/2024/a.amr"), std::optional<std::string>("abcd"));

    // Both names are taken from the writable path, not from the source's folder, so this moves the
    // file up out of voice/2024.
    EXPECT_TRUE(fu->renameFile("voice/2024/a.amr", "b.amr"));
    EXPECT_FALSE(fu->isFileExist("voice/2024/a.amr"));
    // The form with three arguments takes the folder first and two names inside it.
    EXPECT_TRUE(fu->renameFile(fresh.writable(), "b.amr", "c.amr"));
    EXPECT_EQ(fu->getFileData("c.amr"), std::optional<std::string>("abcd"));

    testsupport::LogCapture logs;
    EXPECT_FALSE(fu->renameFile(fresh.writable(), "c.amr", "../c.amr"));
    EXPECT_FALSE(fu->appendToFile("../outside", "x"));
    EXPECT_FALSE(fu->renameFile("missing", "other"));
    // The refused rename must leave its source where it was.
    EXPECT_TRUE(fu->isFileExist("c.amr"));

    EXPECT_TRUE(fu->removeFile("c.amr"));
    EXPECT_FALSE(fu->isFileExist("c.amr"));
    EXPECT_TRUE(fu->removeFile("c.amr")) << "removing a missing file is not a failure";
    EXPECT_FALSE(fu->removeFile("voice")) << "a folder is not removed as a file";
}

TEST(FileUtils, WritablePathEndsInSeparatorAndDefaultsUnderDataHome) {
    testsupport::TempFolder tmp;
    // Declared before any change, so that the variables are restored however the test ends.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    // An instance left from an earlier test would keep its writable path, and the variables set
    // below would have no effect.
    FileUtils::destroyInstance();

    ::setenv("XDG_DATA_HOME", (tmp / "data").c_str(), 1);
    // With XDG_DATA_HOME set, the folder gets a plain name inside it. Without it, the path falls
    // back to a dotted folder in HOME, as checked further down.
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), tmp / "data/lumivane/");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "data/lumivane"));
    struct stat st {};
    ASSERT_EQ(::stat((tmp / "data/lumivane").c_str(), &st), 0);
    // 077 picks the bits of group and others, and none of them may be set.
    EXPECT_EQ(st.st_mode & 077, 0u) << "the writable folder we create is owner-only";
    FileUtils::destroyInstance();

    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (tmp / "home").c_str(), 1);
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), tmp / "home/.lumivane/");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "home/.lumivane"));

    // The path is given without a separator and for a folder that does not exist. FileUtils adds
    // the one and creates the other.
    FileUtils::getInstance()->setWritablePath(tmp / "chosen");
    EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), tmp / "chosen/");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "chosen"));
    // The instance still points into the temporary folder, which goes away with this test, so
    // later tests must start with a new one.
    FileUtils::destroyInstance();
}
