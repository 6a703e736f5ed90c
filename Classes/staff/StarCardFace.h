// What both star card cells bind and draw alike: the card's face under the same layout names, and the
// front and back pictures of its rank.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// The picture name of the format with the number filled in, as "img_Card_Type_%d.png".
std::string cardPictureOf(const char* format, int number);

struct StarCardFace {
    engine::RefPtr<engine::Layer> stars;          // "lay_Item": stars tagged 1 to 5
    engine::RefPtr<engine::Scale9Sprite> choose;  // "img_ItemChoose"
    engine::RefPtr<engine::Sprite> front;         // "img_StarCardFront"
    engine::RefPtr<engine::ControlButton> back;   // "btn_StarCardBack"
    engine::RefPtr<engine::LabelTTF> name;        // "lab_StarName"
    engine::RefPtr<engine::LabelTTF> luxury;      // "lab_StarLuxurious"
    engine::RefPtr<engine::Sprite> picture;       // "img_StarPerson"

    // A binding table holding the seven; the cell adds its own members to it.
    MemberBindings bind();
    // "img_Card_Front_<rank>.png" on the front, "img_Card_Back_<rank>.png" on the back button in every state.
    void showSides(int rank);
};
