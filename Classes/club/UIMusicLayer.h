// The club music player as picture cards; opened from the second main screen, which the live road never opens.
#pragma once

#include "engine/core/Array.h"
#include "engine/input/Touch.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class ScrollView;
}  // namespace engine

// Read from "yinyue_bd.ccbi" (layout class "UIMusicLayer"). Plays through the sound service's club
// list; the second tab is not filled. Swallows every touch at priority 1.
class UIMusicLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr float kButtonPause = 0.5f;  // previous and next wait this long before a new press

    // The selected song, shared with the cards and kept between openings.
    static int selectInd;

    UIMusicLayer();
    ~UIMusicLayer() override;
    static UIMusicLayer* create();
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void onControlReboClick(engine::Ref* sender, engine::ControlEvent event);
    void onControlLocalClick(engine::Ref* sender, engine::ControlEvent event);
    void onControlPlay(engine::Ref* sender, engine::ControlEvent event);
    void onControlFoward(engine::Ref* sender, engine::ControlEvent event);
    void onControlNext(engine::Ref* sender, engine::ControlEvent event);
    void onControlAddLocalClick(engine::Ref* sender, engine::ControlEvent event);
    void onCloseMusicClicked(engine::Ref* sender, engine::ControlEvent event);

    // 1 the club's songs, 2 the second tab (left empty); anything else only clears the strip.
    void setMenuSelected(int tab);
    void loadingLocationMusicList();
    // Cards for the song list in the strip; nothing without a list.
    void loadingLocationMusic();
    // The placeholder online list in place of the club's; nothing calls it.
    void loadingOLMusicList();
    void openLastButton();
    void openNextButton();

    int getTab() const { return m_tab; }
    engine::Array* getSongs() const { return m_songs.get(); }
    engine::ScrollView* getStrip() const { return m_strip.get(); }
    engine::ControlButton* getLastButton() const { return m_last.get(); }
    engine::ControlButton* getNextButton() const { return m_next.get(); }
    engine::ControlButton* getTabButton(int tab) const { return tab == 1 ? m_menu1.get() : m_menu2.get(); }
    engine::ControlButton* getAddLocalButton() const { return m_addLocal.get(); }

private:
    // Tells the cards which song is chosen now that the sound service moved.
    void followCurrentSong();

    engine::RefPtr<engine::ControlButton> m_last;      // "last"
    engine::RefPtr<engine::ControlButton> m_next;      // "next"
    engine::RefPtr<engine::ControlButton> m_menu1;     // "menu1"
    engine::RefPtr<engine::ControlButton> m_menu2;     // "menu2"
    engine::RefPtr<engine::ControlButton> m_addLocal;  // "bendiBtn"
    engine::RefPtr<engine::ScrollView> m_strip;        // "scrollView"
    int m_tab = 0;
    engine::RefPtr<engine::Array> m_songs;  // Music records
};

class UIMusicLayerLoader : public engine::ClassLoader<UIMusicLayerLoader, UIMusicLayer, engine::LayerLoader> {};
