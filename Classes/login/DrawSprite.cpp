// The yellow frame drawn around a found difference, recorded through the engine's draw node.
#include "login/DrawSprite.h"

DrawSprite* DrawSprite::create() { return engine::createAutoreleased<DrawSprite>(); }

void DrawSprite::setSize(const engine::Size& size) {
    m_size = size;
    setContentSize(size);
}

void DrawSprite::draw() {
    // Drawn anew each frame: one outline, never a growing list.
    clear();
    drawRectOutline(engine::Rect(0, 0, m_size.width, m_size.height), kLineWidth, engine::Color4F(1, 1, 0, 1));
}
