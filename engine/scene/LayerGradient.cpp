// Gradient layers.
#include "engine/scene/LayerGradient.h"

namespace engine {

LayerGradient* LayerGradient::create() { return createAutoreleased<LayerGradient>(); }

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Point(0, -1));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Point& v) {
    auto* l = new LayerGradient();
    if (!l->initWithColor(start, end, v)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LayerGradient::init() { return initWithColor(Color4B(255, 255, 255, 255), Color4B(255, 255, 255, 255)); }

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    return initWithColor(start, end, Point(0, -1));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Point& v) {
    m_endColor = Color3B(end.r, end.g, end.b);
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_vector = v;
    m_compressed = true;
    return LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255));
}

}  // namespace engine
