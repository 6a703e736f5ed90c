// Protected store for secrets such as the remembered password, kept apart from the plain settings.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/KeyValueFile.h"

namespace engine {

// Headless stand-in for the platform's credential storage: "SecureStore.xml" in the writable path, created
// owner-only (0600) and tightened to that when found wider. Keys and values are never logged.
// Changes stay in memory until flush(). Safe to use from worker threads.
class SecureStore {
public:
    static constexpr const char* kFileName = "SecureStore.xml";

    static SecureStore* getInstance();
    // Drops the instance and any unflushed change.
    static void destroyInstance();

    std::string getStringForKey(std::string_view key, std::string_view defaultValue = {});
    void setStringForKey(std::string_view key, std::string_view value);
    void deleteValueForKey(std::string_view key);
    bool flush();
    // False while the stored file exists but cannot be read: a value read now is not what it holds.
    bool isReadable();
    std::string getFilePath();

private:
    SecureStore();
    KeyValueFile m_file;
};

}  // namespace engine
