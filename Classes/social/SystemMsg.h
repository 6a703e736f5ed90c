// One system mail: its text and, for a mail with an attachment, what it gives.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Dictionary;
}

class SystemMsg : public engine::Ref {
public:
    SystemMsg() = default;

    // A new mail from a reply dictionary of texts; the caller owns its one reference (it is not
    // autoreleased). icon and num stay empty until the mail list fills them from the attachment.
    static SystemMsg* create(const engine::Dictionary* dict);

    int id = 0;                   // "id": mail id
    std::string msg;              // "msg": mail text
    std::string fujian;           // "fujian": the attachment as JSON text {"code", "type", "num"}
    std::string icon;             // picture file of the attachment
    std::int64_t createTime = 0;  // "createTime": server seconds
    int num = 0;                  // attachment count
    int type = 0;                 // "type": 1 the mail carries an attachment; otherwise text only
};
