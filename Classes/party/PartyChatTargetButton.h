// A player's name inside a party chat history row; tapping it picks that player (or everyone) as target.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class LabelTTF;
class SpriteFrame;
}  // namespace engine

class PartyChatTargetButton : public engine::Layer {
public:
    static constexpr const char* kBackground = "img_Transparent.png";  // the invisible button's frame

    static PartyChatTargetButton* create();

    // The name label (font "Helvetica", 20 x hScale, colour (0, 255, 255)) sizes the node; a tappable
    // one gets an invisible button over it. Id -1 is everyone.
    void setSelectInfo(int id, const std::string& name, bool tappable);
    // The same with the button's frame looked up by the caller (null: a bare button), so a list of many
    // names looks it up, and tells that it is missing, once.
    void setSelectInfo(int id, const std::string& name, bool tappable, engine::SpriteFrame* frame);
    void setColor(const engine::Color3B& colour) override;
    // Posts "party_select_chat_target" with {"id": "%d", "name"}.
    void on_btn_touch(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    engine::LabelTTF* getLabel() const { return m_label.get(); }
    engine::ControlButton* getButton() const { return m_button.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_label;
    engine::RefPtr<engine::ControlButton> m_button;
    int m_id = -1;
    std::string m_name;
};
