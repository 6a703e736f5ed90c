// The star-card window: every card of the catalogue as a carousel.
#pragma once

#include "engine/NodeLoader.h"
#include "shell/TemplateWin.h"

class StarCardView : public TemplateWin {
public:
    StarCardView();
    static StarCardView* create();
};

class StarCardViewLoader : public engine::ClassLoader<StarCardView, engine::LayerLoader> {
public:
    static StarCardViewLoader* loader();
};
