// The drink bubble over a guest's head: the drink's picture in a frame, a mark on request, timed removal.
#include "drinks/DrinkSprite.h"

#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

DrinkSprite* DrinkSprite::createDrinkSprite(const std::string& frameName, bool markShown) {
    auto* bubble = new DrinkSprite();
    if (!bubble->initDrinkSprite(frameName, markShown)) {
        delete bubble;
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

bool DrinkSprite::initDrinkSprite(const std::string& name, bool markShown) {
    engine::SpriteFrame* box = engine::SpriteFrameCache::getInstance()->spriteFrameByName("iconkuang.png");
    // Without its frame the bubble is still made, empty, so its owner's steps go on.
    if (!box) return init();
    if (!initWithSpriteFrame(box)) return false;
    frameName = name;
    marked = markShown;
    const engine::Size size = getContentSize();
    if (engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(name)) {
        picture->setTag(kPictureTag);
        picture->setPosition(0.5f * size.width, 0.55f * size.height);
        picture->setScale(0.6f);
        addChild(picture);
    }
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("xx.png")) {
        mark->setTag(kMarkTag);
        mark->setPosition(0.6f * size.width, 0.35f * size.height);
        mark->setScale(0.5f);
        mark->setVisible(markShown);
        addChild(mark);
    }
    return true;
}

void DrinkSprite::actionRemove(float seconds) {
    elapsed = seconds;
    scheduleUpdate();
}

void DrinkSprite::stopAction() { unscheduleUpdate(); }

void DrinkSprite::setDiplayFrame(engine::SpriteFrame* frame, bool markShown) {
    marked = markShown;
    if (auto* picture = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag)); picture && frame)
        picture->setDisplayFrame(frame);
    if (engine::Node* mark = getChildByTag(kMarkTag)) mark->setVisible(markShown);
}

void DrinkSprite::update(float dt) {
    elapsed += dt;
    if (elapsed <= kLifetime) return;
    unscheduleUpdate();
    // May release this; nothing of it is touched afterwards.
    removeFromParentAndCleanup(true);
}
