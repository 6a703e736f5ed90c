// A trial layer of the profile pages: a picture clipped through a render texture, moved by the finger.
#include "social/UISetClipSpriteLayer.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

// Shows a picture in the middle of the screen and draws it a second time into a render texture.
// init places the sprites, adds the texture and makes the first drawing; after that each finger
// move shifts the picture and has redraw repeat it.
UISetClipSpriteLayer* UISetClipSpriteLayer::create() { return engine::createAutoreleased<UISetClipSpriteLayer>(); }

bool UISetClipSpriteLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Point middle(screen.width / 2, screen.height / 2);
    m_picture = engine::RefPtr<engine::Sprite>(engine::Sprite::create(kPicture));
    m_clip = engine::RefPtr<engine::Sprite>(engine::Sprite::create(kClip));
    for (engine::Sprite* sprite : {m_picture.get(), m_clip.get()}) {
        // A null sprite is passed over, so the other one is still placed.
        if (!sprite) continue;
        sprite->setPosition(middle);
        addChild(sprite);
    }
    m_texture = engine::RefPtr<engine::RenderTexture>(engine::RenderTexture::create(kClipWidth, kClipHeight));
    if (m_texture) {
        m_texture->setPosition(300, 300);
        addChild(m_texture.get(), kClipZ);
    }
    redraw();
    setTouchEnabled(true);
    return true;
}

void UISetClipSpriteLayer::redraw() {
    if (!m_texture || !m_picture) return;
    m_texture->begin();
    m_texture->drawNode(m_picture.get());
    m_texture->end();
}

void UISetClipSpriteLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

// Claiming the touch is what brings its moves to ccTouchMoved; a targeted handler that answers
// false hears no more of that touch.
bool UISetClipSpriteLayer::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void UISetClipSpriteLayer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_picture) return;
    // The delta is the step since the last touch event, so a picture at (400, 300) moved by (5,
    // -2) goes to (405, 298) and keeps its distance to the finger.
    m_picture->setPosition(m_picture->getPosition() + touch->getDelta());
    redraw();
}
