// The dice game's bid picker: a count (1 to 12) and a face (1 to 6), the bid button and the open button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine

class CFPickerLayer;
class DoujiuDelegate;

// Read from "doujiu_jp.ccbi" (layout class "DoujiuJPLayer"). The pickers are built once the layout is read.
class DoujiuJPLayer : public BaseWin, public engine::AnimationManagerDelegate, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "doujiu_jp.ccbi";
    static constexpr const char* kClassName = "DoujiuJPLayer";
    static constexpr int kCountTag = 301;
    static constexpr int kPointsTag = 302;
    static constexpr int kStatusTag = 20101;

    static DoujiuJPLayer* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char*) override {}
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setDiceWindow(DoujiuDelegate* window) { m_window = window; }
    void setActionSend(bool mayAct);
    bool mayAct() const { return m_mayAct; }
    bool openSent() const { return m_openSent; }
    void onPass(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onOverGame(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    CFPickerLayer* countPicker() const;
    CFPickerLayer* pointsPicker() const;
    engine::ControlButton* sendButton() const { return m_send.get(); }

private:
    engine::RefPtr<engine::Sprite> m_frame, m_wait;
    engine::RefPtr<engine::Node> m_area;
    engine::RefPtr<engine::ControlButton> m_send;
    engine::LabelTTF* m_status = nullptr;  // a child of the marker's parent
    DoujiuDelegate* m_window = nullptr;
    bool m_mayAct = false;
    bool m_openSent = false;
};

class DoujiuJPLayerLoader : public engine::ClassLoader<DoujiuJPLayerLoader, DoujiuJPLayer, engine::LayerLoader> {};
