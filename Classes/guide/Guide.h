// One tip of the club's tip guide: the screen darkened around one element of the main screen, and its text.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/ui/Control.h"
#include "shell/hub/BaseWin.h"

namespace engine {
class ControlButton;
class LabelTTF;
class LayerColor;
class Sprite;
}  // namespace engine

// Read from "frm_NewPlayerGuide.ccbi" (class "NewPlayerGuideLayer") into the club scene. A tap anywhere
// goes to the next tip; "btn_Jump" ends the tour. Main thread only.
class Guide : public BaseWin {
public:
    static constexpr unsigned char kShade = 200;  // the bands' opacity
    static constexpr int kLastZ = 101;
    static constexpr int kRaisedZ = 10000;
    static constexpr const char* kLastPicture = "img_Guide.png";

    static Guide* create();
    bool init() override;
    // Counts the tip; at step 10 the last picture comes with the jump button off, else the text stays
    // above the darkening.
    void onEnter() override;
    // Targeted at priority 1, swallowing.
    void registerWithTouchDispatcher() override;
    // Any touch: the tip goes and the next step comes.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void setText(const std::string& text);
    // The four bands around the target.
    void initWithNode(engine::Node* target);
    void createLastSprite();
    void onJumpButtonClicked(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getText() const { return m_text.get(); }
    engine::Sprite* getBackground() const { return m_background.get(); }
    engine::ControlButton* getJumpButton() const { return m_jump.get(); }
    engine::LayerColor* getBand(int i) const { return i >= 0 && i < 4 ? m_bands[i] : nullptr; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

private:
    engine::RefPtr<engine::LabelTTF> m_text;       // "lab_Msg"
    engine::RefPtr<engine::Sprite> m_background;   // "img_Background"
    engine::RefPtr<engine::ControlButton> m_jump;  // "btn_Jump"
    engine::LayerColor* m_bands[4] = {};           // children: top, bottom, left, right
};

class GuideLoader : public engine::ClassLoader<GuideLoader, Guide, engine::LayerLoader> {};
