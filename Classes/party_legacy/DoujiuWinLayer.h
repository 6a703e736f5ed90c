// The dice game's result: both players' dice, the final bid, the opponent's name and the play-again button.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class Array;
class Dictionary;
class LabelTTF;
class Sprite;
}  // namespace engine

class DoujiuDelegate;

// Read from "doujiu_nwin.ccbi" (layout class "DoujiuWinLayer").
class DoujiuWinLayer : public BaseWin, public engine::AnimationManagerDelegate, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "doujiu_nwin.ccbi";
    static constexpr const char* kClassName = "DoujiuWinLayer";

    static DoujiuWinLayer* create();
    bool init() override;

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Required by the delegate interface; nothing here waits for an animation to end.
    void completedAnimationSequenceNamed(const char*) override {}

    // The window is kept as a plain pointer, so it must outlive this layer or be reset to null
    // first.
    void setDiceWindow(DoujiuDelegate* window) { m_window = window; }
    // Call after the layout is read, because values for unbound labels and sprites are dropped,
    // not stored for later.
    void loadingData(engine::Dictionary* result);
    void openMySz(engine::Array* dice);
    void openToSz(engine::Array* dice);
    void setSumLabel(const std::string& text);
    void setToLabel(const std::string& text);
    void setWinOrLose(int is);
    // The defaults let code trigger the button directly, without a control event.
    void onSendButton(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    // These getters return null until the layout has bound the member.
    engine::LabelTTF* sumLabel() const { return m_sum.get(); }
    engine::LabelTTF* toLabel() const { return m_to.get(); }
    engine::Sprite* banner() const { return m_banner.get(); }
    engine::Sprite* diceHolder() const { return m_background.get(); }

private:
    // Puts the dice on consecutive child tags of the background, starting at firstTag; the two
    // rows use 101 and 201.
    void showFaces(engine::Array* dice, int firstTag);

    // Held by reference count, so the nodes stay valid even if they are taken out of the layout.
    engine::RefPtr<engine::Sprite> m_banner, m_background;
    engine::RefPtr<engine::LabelTTF> m_to, m_sum;
    DoujiuDelegate* m_window = nullptr;
};

class DoujiuWinLayerLoader : public engine::ClassLoader<DoujiuWinLayerLoader, DoujiuWinLayer, engine::LayerLoader> {};
