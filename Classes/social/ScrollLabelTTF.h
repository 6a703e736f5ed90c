// One horn broadcast scrolling once through the window of its horn's frame, with a join button on a party horn.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Control.h"
#include "shell/widgets/CommonLabel.h"
#include "social/ScrollLabelCommand.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
}  // namespace engine

class ScrollLabelTTF : public engine::Sprite {
public:
    // Frames of "MassageBox.plist" and text colours by horn kind; a kind outside 0 to 4 takes kind 0's.
    static const char* frameOf(int kind);
    static engine::Color3B colourOf(int kind);
    static constexpr const char* kSheet = "MassageBox.plist";
    static constexpr const char* kPartyButtonFrame = "btn_Horn_Party_1.png";
    static constexpr const char* kPartyTitleFormat = "进入派对:%s";
    static constexpr int kPartyKind = 3;
    // Seconds between two steps; a step is 2.5 design points times the width scale.
    static constexpr float kStepSeconds = 0.03f;
    static constexpr float kStepPoints = 2.5f;

    // Autoreleased, or null when initWithAttributs fails (the frame is missing).
    static ScrollLabelTTF* create(CommonLabel* description, float margin, float windowWidth, int kind);
    // The broadcast queue's maker: the description of the queued broadcast, then create.
    static engine::Node* createForQueue(const ScrollLabelCommand::Label& label, float margin, float windowWidth,
                                        int kind);
    bool initWithAttributs(CommonLabel* description, float margin, float windowWidth, int kind);

    // Every 0.03 s: the text moves one step left into the window, then slides through it; after one pass
    // the marquee removes itself and finishes.
    void labelScroll(float dt);
    // Posts "SCROLL_LABEL_FINISH".
    void finish();
    // The party button's press: joins the party of the description's extra text, without a password.
    void gotoParty(engine::Ref* sender, engine::ControlEvent event);
    // Leaving the scene before the pass ends tells the queue, which shows the broadcast again.
    void onExit() override;

    CommonLabel* getDescription() const { return m_description.get(); }
    engine::LabelTTF* getTextLabel() const { return m_label; }
    engine::ControlButton* getPartyButton() const { return m_partyButton; }
    float getTextWidth() const { return m_textWidth; }
    float getWindowWidth() const { return m_windowWidth; }
    float getMargin() const { return m_margin; }
    float getStep() const { return m_step; }
    int getPasses() const { return m_passes; }

private:
    engine::RefPtr<CommonLabel> m_description;
    engine::LabelTTF* m_label = nullptr;             // child
    engine::ControlButton* m_partyButton = nullptr;  // child, party horns of others only
    float m_textWidth = 0;
    float m_textHeight = 0;
    float m_windowWidth = 0;
    float m_margin = 0;
    float m_offset = 0;
    float m_step = 0;
    int m_passes = 0;
    bool m_finished = false;  // the pass ended: its own removal, not its scene's
    bool m_left = false;      // its scene took it away unfinished; it goes if it ever comes back
};
