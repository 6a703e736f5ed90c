// File helpers: names are checked before they meet a folder, writes go through a temporary file.
#include "net/FileUtil.h"

#include "engine/io/FileUtils.h"

bool FileUtil::createFile(const std::string& path, const char* bytes, std::size_t length) {
    if (path.empty() || (length > 0 && bytes == nullptr)) return false;
    return engine::FileUtils::getInstance()->writeFileAtomically(path, std::string_view(bytes ? bytes : "", length));
}

bool FileUtil::isSafeFileName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

std::string FileUtil::pathInFolder(const std::string& folder, std::string_view name) {
    if (!isSafeFileName(name)) return {};
    return folder + std::string(name);
}
