// The older party room's voice dedication window: a record button with a blinking microphone and a Done
// button that requests the song (999).
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class Sprite;
}  // namespace engine
class Music;

// Read from "diange2.ccbi" (layout class "Record"). A recording stops 5 s after its own start; a new start
// cancels the stop an earlier one scheduled.
class RecordLayer : public BaseWin, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "diange2.ccbi";
    static constexpr const char* kClassName = "Record";
    static constexpr float kLongest = 5.0f;
    static constexpr int kBlinkTag = 333;

    static RecordLayer* create();
    RecordLayer();

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    // A window closed while recording stops the recorder: nothing else would.
    void onExit() override;

    void setMusicData(Music* song);
    bool isRecording() const { return m_recording; }

    void onRecordClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onDoneClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onCloseClicked(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

private:
    void startRecord();
    void stopRecord();
    void timedStop(float dt);
    void showButton(const char* selected, const char* normal);

    engine::RefPtr<engine::ControlButton> m_button;
    engine::RefPtr<engine::Sprite> m_mic;
    engine::RefPtr<Music> m_song;
    bool m_recording = false;
};

class RecordLayerLoader : public engine::ClassLoader<RecordLayerLoader, RecordLayer, engine::LayerLoader> {};
