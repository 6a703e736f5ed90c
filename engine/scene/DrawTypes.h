// Drawing values nodes keep headless: float colours and blend functions (OpenGL factor values).
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// Holds the colour and blend values that nodes store and compare. Colours are floats in which 1 is
// full strength, built directly or from byte colours. Blend functions pair a source factor with a
// destination factor, using OpenGL's numbers.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    // Maps bytes 0 to 255 onto 0 to 1, so 51 becomes 0.2.
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Here alpha is already a float and is stored undivided.
    Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Blend factors, numerically the OpenGL ones.
constexpr unsigned int kBlendZero = 0;
constexpr unsigned int kBlendOne = 1;
constexpr unsigned int kBlendSrcColor = 0x0300;
constexpr unsigned int kBlendOneMinusSrcColor = 0x0301;
constexpr unsigned int kBlendSrcAlpha = 0x0302;
constexpr unsigned int kBlendOneMinusSrcAlpha = 0x0303;
constexpr unsigned int kBlendDstAlpha = 0x0304;
constexpr unsigned int kBlendOneMinusDstAlpha = 0x0305;
constexpr unsigned int kBlendDstColor = 0x0306;
constexpr unsigned int kBlendOneMinusDstColor = 0x0307;

// The member defaults repeat alphaPremultiplied(); change both together.
struct BlendFunc {
    unsigned int src = kBlendOne;
    unsigned int dst = kBlendOneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    // Premultiplied alpha, the default of every textured node.
    static constexpr BlendFunc alphaPremultiplied() { return {kBlendOne, kBlendOneMinusSrcAlpha}; }
    static constexpr BlendFunc alphaNonPremultiplied() { return {kBlendSrcAlpha, kBlendOneMinusSrcAlpha}; }
    // The destination keeps its full value, so drawing over it can only brighten.
    static constexpr BlendFunc additive() { return {kBlendSrcAlpha, kBlendOne}; }
};

}  // namespace engine
