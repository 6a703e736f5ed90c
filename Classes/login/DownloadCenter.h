// An older single-file fetcher kept beside the download manager; no screen creates one.
#pragma once

#include <string>

#include "login/file_info.h"

class DownloadCenter {
public:
    DownloadCenter() = default;

    // Keeps the list pointer; nothing reads it.
    void setDownloadFile(const vect_file_info* files) { m_files = files; }
    // Does nothing.
    void beginDownload() {}
    // The download manager's blocking fetch of a small file.
    bool downloadFile(const std::string& url, const std::string& localPath);

private:
    const vect_file_info* m_files = nullptr;
};
