// One reward of the invite event: its text and whether it is claimed.
#pragma once

#include <string>

#include "engine/core/Ref.h"

class ContentHighInvite : public engine::Ref {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClaimed = 2;

    ContentHighInvite() = default;

    // The stored status of a reply's "status": 2 for "0", 1 for anything else.
    static int statusOf(int replyStatus) { return replyStatus == 0 ? kClaimed : kOpen; }

    std::string describe;  // "describe"
    int status = kOpen;    // statusOf("status")
    int id = 0;            // "id"
};
