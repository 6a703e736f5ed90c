// The host's writable folder: --fresh empties only the host's own folder, and one host at a time holds it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "HostDataFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Every file and folder under root, by its path from root.
std::set<std::string> contents(const fs::path& root) {
    // Lists folders as well as files. A missing path or a plain file gives an empty set, which is
    // why the case with a file in the folder's place expects {}.
    std::set<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec))
        out.insert(fs::relative(entry.path(), root).string());
    return out;
}

// A file that cannot be opened reads as an empty string, so a comparison with known text fails if
// the file has gone.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(HostDataFolderTest, FreshEmptiesOnlyANewOrEmptyFolderOrOneTheHostMade) {
    using Result = HostDataFolder::Result;
    // after is compared as a whole, so a file left behind fails a case just as a missing one does.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // lays out the target (the path does not exist before)
        bool fresh;
        Result result;
        std::set<std::string> after;  // what the target holds afterwards
    };
    // .lumivane-host marks a folder as the host's own: with it the game's files are emptied,
    // without it other files lead to a refusal. Used without --fresh, someone's folder gains only
    // the lock and no mark, so using it does not make it the host's.
    const std::set<std::string> hostOnly = {".lumivane-host", ".lumivane-host.lock"};
    const std::set<std::string> someones = {"README.md", ".git", ".git/HEAD", "src", "src/main.cpp"};
    // Shared by two cases, so that they differ only in the fresh flag.
    const auto someonesFiles = [](const fs::path& d) {
        fs::create_directories(d / ".git");
        fs::create_directories(d / "src");
        std::ofstream(d / "README.md") << "mine";
        std::ofstream(d / ".git/HEAD") << "ref: refs/heads/main";
        std::ofstream(d / "src/main.cpp") << "int main() {}";
    };
    const Case cases[] = {
        {"a new folder", [](const fs::path&) {}, true, Result::Ready, hostOnly},
        {"a new folder inside new ones", [](const fs::path&) {}, true, Result::Ready, hostOnly},
        {"an empty folder", [](const fs::path& d) { fs::create_directories(d); }, true, Result::Ready, hostOnly},
        {"a folder holding only an earlier host's lock",
         [](const fs::path& d) {
             // The lock file alone neither counts as someone's file nor means that the folder is
             // in use.
             fs::create_directories(d);
             std::ofstream(d / ".lumivane-host.lock") << "12\n";
         },
         true, Result::Ready, hostOnly},
        {"a folder the host made, with the game's files",
         [](const fs::path& d) {
             // A file one level down shows that emptying reaches into subfolders.
             fs::create_directories(d / "lights");
             std::ofstream(d / ".lumivane-host") << "made by the host";
             std::ofstream(d / "UserDefault.xml") << "<old/>";
             std::ofstream(d / "lights/club_lights.json") << "{}";
         },
         true, Result::Ready, hostOnly},
        {"someone's files", someonesFiles, true, Result::Refused, someones},
        {"someone's files, used without --fresh",
         someonesFiles,
         false,
         Result::Ready,
         {"README.md", ".git", ".git/HEAD", "src", "src/main.cpp", ".lumivane-host.lock"}},
        {"a file instead of a folder",
         [](const fs::path& d) { std::ofstream(d) << "a file"; },
         true,
         Result::Refused,
         {}},
    };
    for (const Case& c : cases) {
        // Declared before folder and so destroyed after it: the host gives up its hold before the
        // temporary folder goes.
        testsupport::TempFolder temp;
        // Chosen by the case's text, as are the extra checks below, so rewording a case in the
        // table means changing it here too. Neither a nor a/b exists beforehand.
        const fs::path target = std::string(c.what) == "a new folder inside new ones" ? fs::path(temp / "a/b/data")
                                                                                      : fs::path(temp / "data");
        c.make(target);
        std::string error;
        HostDataFolder folder;
        EXPECT_EQ(folder.open(target.string(), c.fresh, false, error), c.result) << c.what << ": " << error;
        EXPECT_EQ(contents(target), c.after) << c.what;
        if (c.result == Result::Ready) {
            // The path always gets a closing slash, though the target was given without one.
            EXPECT_EQ(folder.path(), target.string() + "/") << c.what;
            EXPECT_TRUE(error.empty()) << c.what << ": " << error;
        } else {
            EXPECT_NE(error.find(target.string()), std::string::npos)
                << c.what << ": the message names the folder: " << error;
        }
        if (std::string(c.what) == "a file instead of a folder") {
            // contents() is empty for a plain file and for a missing one, so only reading it shows
            // that it survived.
            EXPECT_EQ(read(target), "a file");
        }
        if (std::string(c.what) == "someone's files") {
            // The set above compares names only; this checks that the text is untouched as well.
            EXPECT_EQ(read(target / "README.md"), "mine");
            EXPECT_NE(error.find("--fresh will not empty"), std::string::npos) << error;
        }
    }
}

TEST(HostDataFolderTest, TheGamesDefaultFolderIsTheHostsOwn) {
    testsupport::TempFolder temp;
    std::ofstream(temp / "UserDefault.xml") << "<old/>";
    std::string error;
    HostDataFolder folder;
    // The second true declares the folder to be the game's default one. It has no mark and holds a
    // file, yet it is emptied and not refused.
    ASSERT_EQ(folder.open(temp.path(), true, true, error), HostDataFolder::Result::Ready) << error;
    EXPECT_EQ(contents(temp.path()), (std::set<std::string>{".lumivane-host", ".lumivane-host.lock"}));
}

TEST(HostDataFolderTest, ASecondHostOnAFolderInUseIsToldWhichProcessHoldsIt) {
    testsupport::TempFolder temp;
    const std::string target = temp / "data";
    std::string error;
    // On the heap so that the first holder can be ended in the middle of the test.
    auto first = std::make_unique<HostDataFolder>();
    ASSERT_EQ(first->open(target, false, false, error), HostDataFolder::Result::Ready) << error;

    for (bool fresh : {false, true}) {
        // Written again in each round, so the round with --fresh has something to lose.
        std::ofstream(target + "/UserDefault.xml") << "<first/>";
        // Both holders live in this one process, so the message names the test's own process id. A
        // lock owned per process, as fcntl() locks are, would not keep the second out.
        HostDataFolder second;
        EXPECT_EQ(second.open(target, fresh, false, error), HostDataFolder::Result::InUse) << error;
        EXPECT_EQ(error, "the folder " + target + " is in use by another host (process " + std::to_string(::getpid()) +
                             "); wait for it to end or give another --data");
        EXPECT_EQ(read(target + "/UserDefault.xml"), "<first/>") << "a second --fresh empties nothing under the first";
    }

    first.reset();
    HostDataFolder third;
    // UserDefault.xml is still in the folder, so Ready with --fresh also shows that a folder the
    // host created without --fresh counts as its own.
    EXPECT_EQ(third.open(target, true, false, error), HostDataFolder::Result::Ready)
        << "given up with its holder: " << error;
}
