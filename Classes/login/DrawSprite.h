// The yellow frame drawn around a found difference, recorded through the engine's draw node.
#pragma once

#include "engine/scene/DrawNode.h"

class DrawSprite : public engine::DrawNode {
public:
    static constexpr float kLineWidth = 5;

    static DrawSprite* create();
    bool init() override { return true; }
    // The framed size; also the node's content size.
    void setSize(const engine::Size& size);
    const engine::Size& getSize() const { return m_size; }
    // The outline from (0, 0) to the size, in yellow.
    void draw() override;

private:
    engine::Size m_size;
};
