// A floating text that rises or pops, fades out and removes itself.
#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/scene/LabelTTF.h"

class NumAction : public engine::LabelTTF {
public:
    static NumAction* create();

    // Pop and fade: scale 0.5 at once, to 1.0 in 0.5 s, fade out in 0.5 s, then gone. Also run on plain
    // labels (income pick-ups), hence the static form.
    void startAction() { startAction(this); }
    static void startAction(engine::Node* label);
    void stopAction();
    void stopActionWithMsg();
    using engine::Node::stopAction;

    // Green text at the point, rising 100 over 1 s on the running scene (z 100002), then fading.
    void startActionWithMsg(const engine::Point& point, std::string_view text);
    // Text at the window's centre rising to three quarters of the height on the running scene (z 100001);
    // mode 0 green, 1 red, any other the label's own colour.
    void startActionWithMsg(std::string_view text, int mode);

    static constexpr int kPointZOrder = 100002;
    static constexpr int kCentredZOrder = 100001;
};
