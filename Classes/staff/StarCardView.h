// The star-card window: every card of the catalogue as a carousel.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

class StarCardView : public TemplateWin {
public:
    StarCardView();
    static StarCardView* create();
};

class StarCardViewLoader : public engine::ClassLoader<StarCardViewLoader, StarCardView, engine::LayerLoader> {};
