// A background layer of the older party room that keeps the room's club record; nothing opens it.
#pragma once

#include "club/Bar.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

class PartyBackgroundLayer : public engine::Layer {
public:
    // An autoreleased layer holding the bar, which becomes getLayer(); null when the layer cannot be made.
    static PartyBackgroundLayer* createLayer(Bar* bar);
    // The newest live layer, or null.
    static PartyBackgroundLayer* getLayer() { return s_layer; }
    ~PartyBackgroundLayer() override;

    bool initLayer(Bar* bar);
    Bar* getBar() const { return m_bar.get(); }
    void createMap() {}

    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return false; }

private:
    static inline PartyBackgroundLayer* s_layer = nullptr;
    engine::RefPtr<Bar> m_bar;
};
