// The unpack job of the version-file update road.
#include "login/unzip_manager.h"

#include "engine/core/Log.h"
#include "login/ZipUtils.h"
#include "net/FileUtil.h"
#include "net/SimpleAsyncEventPump.h"
#include "net/WorkerThread.h"
#include "shell/hub/Global.h"

bool unzip_manager::start_new(const vect_file_info* files, const char*) {
    if (!files || !m_pump) {
        engine::log(engine::LogLevel::Error, "unzip_manager::start_new without a file list or a pump");
        return false;
    }
    m_files = files;
    job work;
    work.pump = m_pump;
    work.folder = Global::instance()->writablePath;
    if (!work.folder.empty() && work.folder.back() != '/') work.folder += '/';
    for (const file_info& file : *files) work.local_names.push_back(file.local_name);
    return WorkerThread::startDetached([work = std::move(work)] { unzip_thread(work); });
}

void unzip_manager::unzip_thread(const job& work) {
    bool ok = true;
    for (const std::string& name : work.local_names) {
        // Local names are built by the update scene from server versions: never let one leave the folder.
        const std::string archive = FileUtil::pathInFolder(work.folder, name);
        if (archive.empty() || !ZipUtils::unzip(archive, work.folder)) {
            ok = false;
            break;
        }
    }
    work.pump->PushEvent(kEventUnzipOver, nullptr, 0, ok ? 1 : 0, 0);
}
