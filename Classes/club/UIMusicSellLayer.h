// One song card of the club music player, marked while selected; built by the player, off the live road.
#pragma once

#include "engine/input/Touch.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class Music;

// Read from "yinyue_sell.ccbi" (layout class "UIMusicSellLayer").
class UIMusicSellLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kSelectionTag = 1;  // the mark inside the picture frame

    UIMusicSellLayer();
    ~UIMusicSellLayer() override;
    static UIMusicSellLayer* create();

    // Only when its layout switches the card's touches on.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    using engine::Layer::init;
    // The song's name, and its picture "<code>.jpg" when the frame cache has it.
    void init(Music* song);
    void setIndex(int index);
    int getIndex() const { return m_index; }
    // "MUSIC_SELECT": marks the card when it holds the selected song.
    void selected(engine::Ref* object = nullptr);
    void onControlSelected(engine::Ref* sender, engine::ControlEvent event);

    engine::Sprite* getIcon() const { return m_icon.get(); }
    engine::LabelTTF* getNameLabel() const { return m_name.get(); }
    bool isMarked() const;

private:
    void mark(bool on);

    engine::RefPtr<engine::Sprite> m_icon;    // "icon"
    engine::RefPtr<engine::LabelTTF> m_name;  // "name"
    int m_index = 0;
};

class UIMusicSellLayerLoader
    : public engine::ClassLoader<UIMusicSellLayerLoader, UIMusicSellLayer, engine::LayerLoader> {};
