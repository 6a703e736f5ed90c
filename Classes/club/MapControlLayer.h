// Turns one-finger drags and two-finger pinches into movement of the club map.
#pragma once

#include "engine/scene/Layer.h"

// The map root layer's last child: it takes, as a multi-touch handler at priority 0, every touch no
// window above swallowed. Every move keeps the premises picture over the whole window.
class MapControlLayer : public engine::Layer {
public:
    static constexpr float kLargestScale = 1.5f;

    MapControlLayer();
    ~MapControlLayer() override;
    static MapControlLayer* create();
    bool init() override;

    // Scale 1.0, no touch points, no pinch; the map root takes the picture's size and anchor (0, 0).
    void init_scale();
    void registerWithTouchDispatcher() override;

    void ccTouchesBegan(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesMoved(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesEnded(const engine::TouchSet& touches, engine::Event* event) override;
    void ccTouchesCancelled(const engine::TouchSet& touches, engine::Event* event) override;

    // Moves the map root by the offset, clamped, in a move of that duration (seconds).
    void updateMapRootLayerPosition(const engine::Point& offset, float duration);
    // The position nearest to p at which the picture, at scale s, still covers the window.
    engine::Point clampPosition(const engine::Point& p, float s) const;

    // One pinch step, shared by every zoomable map: the node's scale times distance / last distance, held
    // inside [smallest, largest]; and the move that keeps the layer point under the fingers in place.
    static float pinchScale(float nodeScale, float distance, float lastDistance, float smallest, float largest);
    static engine::Point pinchOffset(const engine::Point& middle, float fromScale, float toScale);

    float getScale() const { return m_scale; }
    float getSmallestScale() const { return m_minScale; }
    float getLastDistance() const { return m_lastDistance; }

private:
    // The one-finger drag.
    void updateMapRootLayerPosition(engine::Touch* touch, engine::Event* event);
    void pinch(const engine::TouchSet& touches);
    void resetTouches();

    float m_scale = 1.0f;
    float m_maxScale = kLargestScale;
    float m_minScale = 1.0f;
    float m_startScale = 1.0f;
    engine::Point m_first;
    engine::Point m_second;
    float m_lastDistance = 0;  // 0: no pinch in progress
};
