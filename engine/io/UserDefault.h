// The key-value settings store of the game, kept in "UserDefault.xml" in the writable path.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/KeyValueFile.h"

namespace engine {

// Values are stored as text: booleans as "true"/"false", numbers in their shortest exact decimal form.
// A getter returns its default when the key is missing or its text does not read as the asked type
// (an int getter does not truncate "3.5" nor wrap an out-of-range number).
// Changes stay in memory until flush(); the file is loaded on first use (see KeyValueFile for damaged files).
// Safe to use from worker threads.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    static UserDefault* getInstance();
    // Drops the instance and any unflushed change (tests simulate a restart with it).
    static void destroyInstance();

    bool getBoolForKey(std::string_view key, bool defaultValue = false);
    int getIntegerForKey(std::string_view key, int defaultValue = 0);
    float getFloatForKey(std::string_view key, float defaultValue = 0.0f);
    double getDoubleForKey(std::string_view key, double defaultValue = 0.0);
    std::string getStringForKey(std::string_view key, std::string_view defaultValue = {});

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    void setDoubleForKey(std::string_view key, double value);
    void setStringForKey(std::string_view key, std::string_view value);
    void deleteValueForKey(std::string_view key);

    // Writes the whole store atomically; false when it could not be saved (the previous file stays).
    bool flush();
    std::string getFilePath();

private:
    UserDefault();
    KeyValueFile m_file;
};

}  // namespace engine
