// An image progress bar: a back picture, a bar filled from the left and a number, measured against a total.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

class ProgressBar : public engine::Ref {
public:
    static constexpr int kTimerTag = 100;
    static constexpr int kLabelTag = 101;

    // Autoreleased; laid out only by init().
    static ProgressBar* create();
    ProgressBar();

    void setBackImage(const std::string& name) { m_backImage = engine::String::create(name); }
    void setBarImage(const std::string& name) { m_barImage = engine::String::create(name); }
    void setScale(double scale) { m_scale = scale; }
    void setTotal(double total) { m_total = total; }
    // Not owned.
    void setContainer(engine::Node* container) { m_container = container; }
    void setCallBackMsg(engine::String* message) { m_callBackMsg = message; }
    void setCallBackParm(engine::Ref* parameter) { m_callBackParm = parameter; }

    // Lays the bar out in the container; false, adding nothing, without a container or a picture.
    bool init();
    // Shows value against the total (0 to 100 %); true once the value has reached the total.
    bool run(double value);

    engine::Node* getRoot() const { return m_root.get(); }
    engine::ProgressTimer* getTimer() const { return m_timer.get(); }
    engine::LabelAtlas* getLabel() const { return m_label.get(); }

private:
    double m_total = 0;
    double m_scale = 1.0;
    engine::RefPtr<engine::String> m_callBackMsg;
    engine::RefPtr<engine::Ref> m_callBackParm;
    engine::RefPtr<engine::String> m_backImage;
    engine::RefPtr<engine::String> m_barImage;
    engine::RefPtr<engine::Sprite> m_backSprite;
    engine::RefPtr<engine::Sprite> m_barSprite;
    engine::RefPtr<engine::ProgressTimer> m_timer;
    engine::RefPtr<engine::LabelAtlas> m_label;
    engine::Node* m_container = nullptr;
    engine::RefPtr<engine::Node> m_root;
};
