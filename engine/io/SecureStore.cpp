// Protected store for secrets over an owner-only key-value file.
#include "engine/io/SecureStore.h"

#include <mutex>

namespace engine {
namespace {

// Keeps secrets in a KeyValueFile of their own with mode 0600, behind one shared instance.
// s_instanceMutex guards only creation and deletion of that instance; key operations go straight
// to the file object, which locks for itself.
SecureStore* s_instance = nullptr;
std::mutex s_instanceMutex;

}  // namespace

SecureStore::SecureStore() : m_file(kFileName, "secureStore", 0600) {}

SecureStore* SecureStore::getInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_instance) s_instance = new SecureStore();
    return s_instance;
}

void SecureStore::destroyInstance() {
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    // Pointers handed out by getInstance dangle from here on, so no other thread may still be
    // using the store.
    delete s_instance;
    s_instance = nullptr;
}

std::string SecureStore::getStringForKey(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> text = m_file.get(key);
    return text ? *text : std::string(defaultValue);
}

void SecureStore::setStringForKey(std::string_view key, std::string_view value) { m_file.set(key, std::string(value)); }
void SecureStore::deleteValueForKey(std::string_view key) { m_file.remove(key); }
bool SecureStore::flush() { return m_file.flush(); }
bool SecureStore::isReadable() { return m_file.isRead(); }
std::string SecureStore::getFilePath() { return m_file.path(); }

}  // namespace engine
