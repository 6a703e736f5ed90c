// One song button of the older party room's song strip.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine
class Music;

// Read from "MusicButton.ccbi"; a tap posts "MusicButtonSelect" with the button.
class MusicButton : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "MusicButton.ccbi";
    static constexpr const char* kClassName = "MusicButton";

    static MusicButton* create();
    MusicButton();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void onSelectClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    engine::Size getButtonSize() const;
    void setMusicData(Music* song);
    // "musicIcon" shows "<code>.jpg" when that frame exists, scaled to 0.9 either way.
    void setMusicForName(const std::string& code);

private:
    engine::RefPtr<engine::ControlButton> m_select;
    engine::RefPtr<engine::LabelTTF> m_name;
    engine::RefPtr<engine::Sprite> m_icon;
    engine::RefPtr<engine::Node> m_bg;
    engine::RefPtr<Music> m_song;
};

class MusicButtonLoader : public engine::ClassLoader<MusicButtonLoader, MusicButton, engine::LayerLoader> {};
