// The older party room's song request window: a strip of songs, the chosen one's name and price, and a
// Done button that asks to pay and then requests the song for everyone (999).
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Read from "diange.ccbi" (layout class "MusicSelectorLayer"). Buttons are tagged 100 + index; the OK of
// the payment box posts "MUSIC_DONE". Without songs it shows none and Done does nothing.
class MusicSelectLayer : public BaseWin, public engine::NodeLoaderListener, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayoutFile = "diange.ccbi";
    static constexpr const char* kClassName = "MusicSelectorLayer";
    static constexpr float kGap = 18;

    static MusicSelectLayer* create();
    bool init() override;
    ~MusicSelectLayer() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void loadMusicList();
    void selectMusic(int index);
    void recvMusicButton(engine::Ref* button);
    void sendMusicToService();
    void onCloseClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onDoneClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    int chosenIndex() const { return m_chosen; }
    engine::ScrollView* strip() const { return m_strip.get(); }
    engine::Node* holder() const { return m_holder; }
    engine::Sprite* marker() const { return m_marker; }

private:
    engine::RefPtr<engine::Node> m_select;
    engine::RefPtr<engine::ScrollView> m_strip;
    engine::RefPtr<engine::Sprite> m_back;
    engine::RefPtr<engine::LabelTTF> m_songName, m_price;
    engine::RefPtr<engine::Array> m_songs;
    engine::Node* m_holder = nullptr;    // in the strip
    engine::Sprite* m_marker = nullptr;  // in the holder
    int m_chosen = 0;
};

class MusicSelectLayerLoader
    : public engine::ClassLoader<MusicSelectLayerLoader, MusicSelectLayer, engine::LayerLoader> {};
