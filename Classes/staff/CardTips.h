// An empty modal tip of the older star-card windows; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/boxes/TipWin.h"

// Binds no member and no handler; modal as every tip, but it claims every touch and no touch closes it.
class CardTips : public TipWin {
public:
    static CardTips* create();
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};

class CardTipsLoader : public engine::ClassLoader<CardTipsLoader, CardTips, engine::LayerLoader> {};
