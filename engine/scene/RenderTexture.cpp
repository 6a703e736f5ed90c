// Recorded render textures.
#include "engine/scene/RenderTexture.h"

#include "engine/scene/Sprite.h"

namespace engine {

// Sets up a blank texture shown by a flipped child sprite, and logs drawing calls instead of
// rendering them. The begin call opens a recording, drawNode and clear add to it, and end closes
// it; the drawing flag decides what each call may record. The log is only ever appended to, so it
// grows over the node's lifetime.
RenderTexture* RenderTexture::create(int width, int height) { return create(width, height, PixelFormat::RGBA8888); }

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    auto* r = new RenderTexture();
    if (!r->initWithWidthAndHeight(width, height, format)) {
        delete r;
        return nullptr;
    }
    r->autorelease();
    return r;
}

RenderTexture::~RenderTexture() {
    if (m_sprite) m_sprite->release();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat format) {
    // Checked before the texture is created, so a bad size allocates no picture.
    if (width <= 0 || height <= 0 || width > int(Texture2D::kMaxSide) || height > int(Texture2D::kMaxSide))
        return false;
    Texture2D* texture = Texture2D::createBlank(Size(float(width), float(height)), format);
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (!sprite) return false;
    sprite->setFlipY(true);  // a render target is stored upside down
    // This reference belongs to m_sprite and is separate from the child list, so the pointer stays
    // valid even if the sprite is removed as a child. The destructor releases it.
    sprite->retain();
    m_sprite = sprite;
    addChild(sprite);
    return true;
}

Texture2D* RenderTexture::getTexture() const { return m_sprite ? m_sprite->getTexture() : nullptr; }

void RenderTexture::begin() {
    m_drawing = true;
    m_operations.push_back({Operation::Kind::Begin, Color4F(), std::string(), Node::kInvalidTag});
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    m_operations.push_back({Operation::Kind::Clear, Color4F(r, g, b, a), std::string(), Node::kInvalidTag});
}

void RenderTexture::drawNode(Node* node) {
    if (!node || !m_drawing) return;
    // Recorded before the visit, so anything the visit itself records in this texture comes after
    // its own entry. Name and tag are copied, and the entry stays readable after the node is gone.
    m_operations.push_back({Operation::Kind::Visit, Color4F(), node->getDescription(), node->getTag()});
    node->visit();
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    m_operations.push_back({Operation::Kind::End, Color4F(), std::string(), Node::kInvalidTag});
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Inside a recording this adds a single Clear; outside it the log gets Begin, Clear and End,
    // and drawing is off again afterwards.
    if (m_drawing) {
        m_operations.push_back({Operation::Kind::Clear, Color4F(r, g, b, a), std::string(), Node::kInvalidTag});
        return;
    }
    beginWithClear(r, g, b, a);
    end();
}

}  // namespace engine
