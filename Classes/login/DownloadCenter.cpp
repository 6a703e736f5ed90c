// The older single-file fetcher: the download manager's blocking fetch.
#include "login/DownloadCenter.h"

#include "login/download_manager.h"

bool DownloadCenter::downloadFile(const std::string& url, const std::string& localPath) {
    return download_manager::get_remote_file(url, localPath);
}
