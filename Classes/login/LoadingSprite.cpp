// The spinner that list windows show on themselves while their data loads.
#include "login/LoadingSprite.h"

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/Animate.h"
#include "engine/core/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

// Loads a sheet of numbered frames and turns them into an endlessly running sprite animation: init
// shows the first frame, openLoading starts the motion and stopLoading takes the sprite off its
// parent.
LoadingSprite* LoadingSprite::create() { return engine::createAutoreleased<LoadingSprite>(); }

bool LoadingSprite::init() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    engine::log(engine::LogLevel::Info, "loading sprite init ========");
    // The result of adding the sheet is not looked at; this test decides, before the frame is
    // used.
    if (!engine::SpriteFrameCache::getInstance()->hasSpriteFrame("r1.png")) return false;
    if (!initWithSpriteFrameName("r1.png")) return false;
    engine::log(engine::LogLevel::Info, "loading sprite open ========");
    return true;
}

void LoadingSprite::openLoading() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= kFrames; ++i)
        if (engine::SpriteFrame* frame = cache->spriteFrameByName("r" + std::to_string(i) + ".png"))
            frames.push_back(frame);
    if (frames.empty()) return;
    // With all 16 frames one turn takes 16 × 0.05 = 0.8 s; with two missing it takes 0.7 s.
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kFrameSeconds);
    runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void LoadingSprite::stopLoading() { removeFromParentAndCleanup(true); }
