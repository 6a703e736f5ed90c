// One file a download or unpack job works on: where it comes from and the name it is kept under.
#pragma once

#include <string>
#include <vector>

struct file_info {
    std::string url;         // the file's address
    std::string local_name;  // the name in the writable folder; empty for gate packs (named after the address)
    bool flag = true;        // set by every producer; no step reads it
};

using vect_file_info = std::vector<file_info>;
