// What both star card cells bind and draw alike.
#include "staff/StarCardFace.h"

#include <cstdio>

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/GlobalDrawing.h"

// Holds what the card cells share: picture names built from a number, the table that ties layout
// names to members, and the drawing of a rank's front and back. bind must have served the layout
// before showSides has nodes to draw on.
std::string cardPictureOf(const char* format, int number) {
    char text[64];
    // snprintf cuts the name at 63 characters, so a longer format would give a wrong picture name.
    std::snprintf(text, sizeof text, format, number);
    return text;
}

MemberBindings StarCardFace::bind() {
    MemberBindings table;
    table.add("lay_Item", stars)
        .add("img_ItemChoose", choose)
        .add("img_StarCardFront", front)
        .add("btn_StarCardBack", back)
        .add("lab_StarName", name)
        .add("lab_StarLuxurious", luxury)
        .add("img_StarPerson", picture);
    return table;
}

void StarCardFace::showSides(int rank) {
    GlobalDrawing::changeSpriteWithPlist(cardPictureOf("img_Card_Front_%d.png", rank), front.get());
    const std::string backPicture = cardPictureOf("img_Card_Back_%d.png", rank);
    // The button keeps a picture for each state, so all three are set to keep the back the same
    // when pressed or disabled.
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        GlobalDrawing::changeButtonWithPlist(backPicture, back.get(), static_cast<int>(state));
}
