// The recording animation the party HUD shows while the voice button is held.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

// Read from "cell_PartyVoiceAnimation.ccbi" ("CellPartyVoiceAnimationLayer"); it binds nothing and takes
// no touches.
class PartyVoiceCell : public TemplateWin {
public:
    static constexpr const char* kLayoutFile = "cell_PartyVoiceAnimation.ccbi";
    static constexpr const char* kClassName = "CellPartyVoiceAnimationLayer";

    static PartyVoiceCell* create();
    // Reads the animation onto the parent; null when the layout cannot be read.
    static PartyVoiceCell* show(engine::Node* parent);
};

class PartyVoiceCellLoader : public engine::ClassLoader<PartyVoiceCellLoader, PartyVoiceCell, engine::LayerLoader> {};
