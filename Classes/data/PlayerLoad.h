// The readers of the player load's parts: each feature registers the reader of its part at start-up.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Dictionary;
}

// The player logic (and the heartbeat, for the parts of its reply a feature reads) hands each part of the
// load by name and includes no feature; a part without a reader is dropped.
class PlayerLoad {
public:
    // The part as it arrived: a list wrapped as {"p": list}, or the load's "p" itself for the parts read from
    // several of its fields.
    using Reader = std::function<void(const engine::Dictionary* part)>;

    // Registers (or replaces, or with an empty reader removes) the reader of that part.
    static void onPart(const std::string& name, Reader reader);
    static void hand(const std::string& name, const engine::Dictionary* part);
};
