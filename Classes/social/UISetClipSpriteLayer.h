// A trial layer of the profile pages: a picture drawn through a clipping texture and moved by the finger.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

// Built beside the live road and created by nothing on it. "barMain.jpg" and "rect_clip_sprite.png" lie in
// the middle of the screen; the first is also drawn into a 300 x 200 texture at (300, 300), z 1000, and
// follows the finger.
class UISetClipSpriteLayer : public engine::Layer {
public:
    static constexpr const char* kPicture = "barMain.jpg";
    static constexpr const char* kClip = "rect_clip_sprite.png";
    static constexpr int kClipWidth = 300;
    static constexpr int kClipHeight = 200;
    static constexpr int kClipZ = 1000;

    static UISetClipSpriteLayer* create();
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The picture moves by the finger's step and is drawn into the texture again.
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* getPicture() const { return m_picture.get(); }
    engine::Sprite* getClip() const { return m_clip.get(); }
    engine::RenderTexture* getTexture() const { return m_texture.get(); }

private:
    void redraw();

    engine::RefPtr<engine::Sprite> m_picture, m_clip;
    engine::RefPtr<engine::RenderTexture> m_texture;
};
