// Until the sprite layer is linked in, no node shows frames.
#include "engine/SpriteFrameApplier.h"

#include "engine/Log.h"

namespace engine {

bool applySpriteFrame(Node*, const std::string& frameName) {
    log(LogLevel::Warn, "timeline frame \"%s\" ignored: node shows no frames", frameName.c_str());
    return false;
}

}  // namespace engine
