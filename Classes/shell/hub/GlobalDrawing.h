// The hub's drawing helpers: sprite and button frames, head pictures, label outlines, scroll-list taps
// and the design-to-window geometry. Global derives from it, so each is also Global's.
#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
class RenderTexture;
class ScrollView;
class Sprite;
}  // namespace engine

class GlobalDrawing {
public:
    // The rectangles overlap with positive area; touching edges do not collide.
    static bool rectColl(const engine::Rect& r1, const engine::Rect& r2);

    // The world point, taken into the node's parent space, lies in the node's bounding box.
    static bool touchInNode(const engine::Node* node, const engine::Point& point);

    // Design x (of 1024) and y (of 768) to window points.
    static float adapterPixelWithX(float x);

    static float adapterPixelWithY(float y);

    // The sprite shows the named frame of the sprite-frame cache; an unknown name changes nothing.
    static void changeSpriteWithPlist(const std::string& frameName, engine::Sprite* sprite);

    // The button's background for that state (or its normal state) becomes the named frame.
    static void changeButtonWithPlist(const std::string& frameName, engine::ControlButton* button, int state);

    static void setButtonBackImg(engine::ControlButton* button, const std::string& frameName);

    // Tab switching: disables b and enables a, each when given.
    static void setDisableButton(engine::ControlButton* a, engine::ControlButton* b);

    // The sprite's texture becomes the picture "<name>.png"; a missing picture changes nothing.
    static void changeSpriteWithImage(const std::string& name, engine::Sprite* sprite);

    // A head picture: a cached frame, else the file, else the download of a newer one is queued; the
    // sprite is scaled to the default head's height times the factor (-1 keeps a cached frame's scale).
    static void setHead(engine::Sprite* sprite, const std::string& fileName, float factor);

    // Outline of a label: the label drawn tinted at twelve points around it into a texture placed behind it.
    static engine::RenderTexture* createStroke(engine::LabelTTF* label, float size, const engine::Color3B& color);

    static void createNewStroke(engine::Node* parent, int labelTag, float size, const engine::Color3B& color);

    static void Stroke(engine::LabelTTF* label, const engine::Color3B& color);

    // True when the node, placed in the scroll view's own space, lies inside its view by the 0.8 margin.
    static bool inScrollRange(engine::ScrollView* view, engine::Node* node);

    // Tap filter for buttons in a scroll view (the node's grandparent): phase 1 notes the offset; any
    // other phase is a tap only when the view moved no more than 8 x hScale vertically since.
    static bool isButtonClick(engine::Node* node, int phase);

    static float wScale;  // window width / 1024 until the launch sets it
    static float hScale;  // window height / 768 until the launch sets it
    static float scale;
    // Offsets of the scroll-list tap filter; a new hub clears them.
    static std::array<engine::Point, 2> scrollOffset;
};
