// Test fixture: sprite frames under the names a window shows, for pictures no shipped sheet holds yet.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"

namespace testsupport {

// The cached frame of the name; one is made when the cache has none. Each made frame has its own width
// (30 + n by 10), so a sprite showing one frame never also shows another.
inline engine::SpriteFrame* frameNamed(const std::string& name) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* known = cache->spriteFrameByName(name)) return known;
    static int made = 0;
    const engine::Size size(static_cast<float>(30 + made++), 10);
    engine::Texture2D* texture = engine::Texture2D::createBlank(size, engine::PixelFormat::RGBA8888);
    cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height)),
                          name);
    return cache->spriteFrameByName(name);
}

}  // namespace testsupport
