// The star-card window: every card of the catalogue as a carousel.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class StarCardView : public TemplateWin {
public:
    StarCardView();  // selects help page 6 of the shared frame
    // Takes the help button off the shared frame.
    void onExit() override;
    static StarCardView* create();
};

class StarCardViewLoader : public engine::ClassLoader<StarCardViewLoader, StarCardView, engine::LayerLoader> {};
