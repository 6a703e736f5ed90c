// One horn broadcast line as the broadcast queue turns it into a scrolling label.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class CommonLabel : public engine::Ref {
public:
    // Autoreleased, with the defaults below.
    static CommonLabel* create();
    bool init();

    std::string fontName = "courier";
    float fontSize = 0;                    // 24 through RetinaScaleForSize with factor 0.6, set by init
    std::string text;                      // the broadcast line
    engine::Color3B color{255, 255, 255};  // set by horn kind when the line scrolls
    std::string partyId;                   // the party the line invites to, decimal; empty for none
    int own = 0;                           // 1: the player's own line just sent; 0: received
};
