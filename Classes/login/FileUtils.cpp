// The older download queue's list of addresses.
#include "login/FileUtils.h"

#include "engine/String.h"

engine::Array* FileUtils::downloads() {
    // Built on first use rather than at static initialisation, which runs before the engine exists.
    static engine::RefPtr<engine::Array> queue(engine::Array::create());
    return queue.get();
}

void FileUtils::pushDownloads(const std::string& address) { downloads()->addObject(engine::String::create(address)); }
