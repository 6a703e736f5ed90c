// Typed reading and writing of the settings store over its key-value file.
#include "engine/io/UserDefault.h"

#include <charconv>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

// Stores settings as text in a KeyValueFile and converts on the way in and out, behind one shared
// instance. Setters format the value and pass it on; getters fetch the text and fall back to the
// caller's default when it is missing or does not convert. s_instanceMutex covers only creating
// and deleting the instance, so destroyInstance must not run while another thread still holds the
// pointer.
UserDefault* s_instance = nullptr;
std::mutex s_instanceMutex;

template <class T>
T readNumber(const std::optional<std::string>& text, T defaultValue) {
    if (!text || text->empty()) return defaultValue;
    T value{};
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text has to be used up: "12px" stops at the 'p' and gives the default. from_chars
    // also refuses leading blanks and a plus sign, and it ignores the locale.
    return ec == std::errc() && ptr == end ? value : defaultValue;
}

template <class T>
std::string writeNumber(T value) {
    // The longest shortest-form double takes 24 characters, so 64 is enough for the types used
    // here.
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

}  // namespace

// With 0666 an existing file loses only execute and special bits on loading: 0755 becomes 0644.
UserDefault::UserDefault() : m_file(kFileName, "userDefault", 0666) {}

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance) s_instance = new UserDefault();
    return s_instance;
}

void UserDefault::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    delete s_instance;
    s_instance = nullptr;
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) {
    std::optional<std::string> text = m_file.get(key);
    if (!text) return defaultValue;
    // The match is exact, so "TRUE" yields the default, while a 1 stored by setIntegerForKey reads
    // as true.
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) {
    return readNumber(m_file.get(key), defaultValue);
}

float UserDefault::getFloatForKey(std::string_view key, float defaultValue) {
    return readNumber(m_file.get(key), defaultValue);
}

double UserDefault::getDoubleForKey(std::string_view key, double defaultValue) {
    return readNumber(m_file.get(key), defaultValue);
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> text = m_file.get(key);
    return text ? *text : std::string(defaultValue);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) { m_file.set(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(std::string_view key, int value) { m_file.set(key, writeNumber(value)); }
void UserDefault::setFloatForKey(std::string_view key, float value) { m_file.set(key, writeNumber(value)); }
void UserDefault::setDoubleForKey(std::string_view key, double value) { m_file.set(key, writeNumber(value)); }
void UserDefault::setStringForKey(std::string_view key, std::string_view value) { m_file.set(key, std::string(value)); }
void UserDefault::deleteValueForKey(std::string_view key) { m_file.remove(key); }

bool UserDefault::flush() { return m_file.flush(); }
std::string UserDefault::getFilePath() { return m_file.path(); }

}  // namespace engine
