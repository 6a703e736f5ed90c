// One progress record of a resource-pack download or unpack.
#include "login/FileInfo.h"

FileInfo* FileInfo::create() {
    auto* info = new FileInfo();
    info->autorelease();
    return info;
}
