// An off-screen picture nodes are drawn into; headless it records what was done to it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/DrawTypes.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"

namespace engine {

class Sprite;

// As in a real engine the node itself has no content size: its sprite, a child centred on the node's
// origin, shows the texture and has the texture's size. Nodes visited between begin and end are what a renderer would draw
// into it; here each begin, clear, end and visit while drawing is recorded.
class RenderTexture : public Node {
public:
    struct Operation {
        enum class Kind { Begin, Clear, Visit, End };
        Kind kind;
        Color4F color;                // Clear
        std::string node;             // Visit: the visited node's class name
        int tag = Node::kInvalidTag;  // Visit: the visited node's tag
    };

    // Null for a size that is not positive or larger than a texture can be.
    static RenderTexture* create(int width, int height);
    static RenderTexture* create(int width, int height, PixelFormat format);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height, PixelFormat format);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Visits node (and its children) as drawn into this texture; only between begin and end.
    void drawNode(Node* node);
    void end();
    // Outside begin/end it stands for a begin, clear and end of its own.
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return m_drawing; }

    Sprite* getSprite() const { return m_sprite; }
    Texture2D* getTexture() const;
    const std::vector<Operation>& getOperations() const { return m_operations; }

private:
    Sprite* m_sprite = nullptr;
    bool m_drawing = false;
    std::vector<Operation> m_operations;
};

}  // namespace engine
