// Timeline frames go to sprites through the sprite-frame cache.
#include "engine/scene/SpriteFrameApplier.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

// Passes a timeline's frame to a sprite by name, through the sprite-frame cache and
// setDisplayFrame. A null node fails the cast just as a node of another type does; either failure
// logs a warning and leaves the node unchanged.
bool applySpriteFrame(Node* node, const std::string& frameName) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) {
        log(LogLevel::Warn, "timeline frame \"%s\" ignored: node shows no frames", frameName.c_str());
        return false;
    }
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        log(LogLevel::Warn, "timeline frame \"%s\" is not in the sprite-frame cache", frameName.c_str());
        return false;
    }
    sprite->setDisplayFrame(frame);
    return true;
}

}  // namespace engine
