// A fresh temporary folder for one test, removed with its content afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

class TempFolder {
public:
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string. On
    // failure the path stays empty and the test goes on, as a constructor cannot hold an ASSERT.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumivane-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) m_path = std::string(made) + "/";
        EXPECT_FALSE(m_path.empty()) << "cannot create a temporary folder";
    }
    ~TempFolder() {
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends in "/".
    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + name; }

private:
    std::string m_path;
};

}  // namespace testsupport
