// The secretary's explanation of a locked feature; opened from a newer drinks row, off the live road.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "shell/boxes/FeatureBox.h"

namespace engine {
class ControlButton;
class LabelTTF;
}  // namespace engine

class MsgBoxGameGuide : public FeatureBox {
public:
    static constexpr int kFriendsWindowTag = 333021;
    static constexpr int kRecommendedListTag = 1001;

    MsgBoxGameGuide() : FeatureBox(kBoxPriority, kButtonPriority) {}
    static MsgBoxGameGuide* create();
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void initInfo(const std::string& text, int guideNumber);
    // Closes; number 1 asks for guide step 2, number 8 shows the hand on the add-friend button.
    void removeSelf(engine::Ref* sender, engine::ControlEvent event);
    void update(float) override {}

    engine::LabelTTF* getContentLabel() const { return m_content.get(); }

protected:
    std::vector<engine::ControlButton*> raisedButtons() const override { return {m_ok.get()}; }

private:
    engine::RefPtr<engine::ControlButton> m_ok;
    engine::RefPtr<engine::LabelTTF> m_content;
    int m_guideNumber = 0;
};

class MsgBoxGameGuideLoader : public engine::ClassLoader<MsgBoxGameGuideLoader, MsgBoxGameGuide, engine::LayerLoader> {
};
