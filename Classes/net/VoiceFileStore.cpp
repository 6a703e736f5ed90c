// The voice file store: written whole, the oldest removed past the kept count, the rest when the room goes.
#include "net/VoiceFileStore.h"

#include "engine/io/FileUtils.h"
#include "net/FileUtil.h"

bool VoiceFileStore::write(const std::string& path, const char* data, std::size_t length) {
    if (!FileUtil::createFile(path, data ? data : "", data ? length : 0)) return false;
    m_paths.push_back(path);
    while (m_paths.size() > kKept) {
        engine::FileUtils::getInstance()->removeFile(m_paths.front());
        m_paths.pop_front();
    }
    return true;
}

void VoiceFileStore::removeAll() {
    for (const std::string& path : m_paths) engine::FileUtils::getInstance()->removeFile(path);
    m_paths.clear();
}
