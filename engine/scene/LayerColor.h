// A layer filled with one colour: colour and opacity from the node, its own size.
#pragma once

#include "engine/scene/DrawTypes.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black, window-sized.
    static LayerColor* create();
    // Window-sized.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

protected:
    BlendFunc m_blendFunc = BlendFunc::alphaNonPremultiplied();
};

}  // namespace engine
