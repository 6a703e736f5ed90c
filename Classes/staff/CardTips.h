// An empty modal tip of the older star-card windows; built beside the live road, opened by nothing on it.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "shell/hub/TemplateWin.h"

// Binds no member and no handler; one targeted handler at priority 1 claims and swallows every touch.
class CardTips : public TemplateWin {
public:
    static constexpr int kTouchPriority = 1;

    static CardTips* create();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
};

class CardTipsLoader : public engine::ClassLoader<CardTipsLoader, CardTips, engine::LayerLoader> {};
