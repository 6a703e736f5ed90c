// A colour layer shading from a start colour and opacity to an end colour and opacity along a vector.
#pragma once

#include "engine/scene/LayerColor.h"

namespace engine {

// The start colour is the node's colour; the node's own opacity stays 255 and multiplies both ends.
class LayerGradient : public LayerColor {
public:
    // White to white, opaque, along (0, -1).
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    // v points from the start side to the end side.
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Point& v);

    bool init() override;
    bool initWithColor(const Color4B& start, const Color4B& end);
    virtual bool initWithColor(const Color4B& start, const Color4B& end, const Point& v);

    void setStartColor(const Color3B& c) { setColor(c); }
    const Color3B& getStartColor() const { return getColor(); }
    void setEndColor(const Color3B& c) { m_endColor = c; }
    const Color3B& getEndColor() const { return m_endColor; }
    void setStartOpacity(unsigned char o) { m_startOpacity = o; }
    unsigned char getStartOpacity() const { return m_startOpacity; }
    void setEndOpacity(unsigned char o) { m_endOpacity = o; }
    unsigned char getEndOpacity() const { return m_endOpacity; }
    void setVector(const Point& v) { m_vector = v; }
    const Point& getVector() const { return m_vector; }
    // When set, a non-axis vector still reaches the full end colour at the far corner.
    void setCompressedInterpolation(bool c) { m_compressed = c; }
    bool isCompressedInterpolation() const { return m_compressed; }

private:
    Color3B m_endColor;
    unsigned char m_startOpacity = 255, m_endOpacity = 255;
    Point m_vector{0, -1};
    bool m_compressed = true;
};

}  // namespace engine
