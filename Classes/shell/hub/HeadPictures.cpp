// The head-picture request hook.
#include "shell/hub/HeadPictures.h"

#include "engine/core/Log.h"

namespace {
HeadPictures::Queue g_queue = nullptr;
}

// One hook is kept: a later install replaces the earlier one, and null turns requests back into
// log lines.
void HeadPictures::install(Queue queue) { g_queue = queue; }

void HeadPictures::request(const std::string& fileName) {
    if (g_queue) g_queue(fileName);
    else engine::log(engine::LogLevel::Warn, "head picture not requested (no downloader): %s", fileName.c_str());
}
