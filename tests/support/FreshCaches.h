// Gives a test empty texture, sprite-frame and animation caches, and drops them again afterwards.
#pragma once

#include "engine/scene/AnimationCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace testsupport {

class FreshCaches {
public:
    FreshCaches() { drop(); }
    ~FreshCaches() { drop(); }
    FreshCaches(const FreshCaches&) = delete;
    FreshCaches& operator=(const FreshCaches&) = delete;

    static void drop() {
        engine::AnimationCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
    }
};

}  // namespace testsupport
