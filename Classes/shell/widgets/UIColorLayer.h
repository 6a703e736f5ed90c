// A marquee of system notices across the top edge; kept for completeness, no screen of the game opens it.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Geometry.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class LabelTTF;
}

class UIColorLayer : public engine::LayerColor {
public:
    static constexpr float kPassTime = 20.0f;

    static UIColorLayer* create();
    bool init() override;
    ~UIColorLayer() override;
    void onEnter() override;

    // The notice records to cycle through (retained while the layer shows them).
    void setInfo(engine::Array* notices);
    // Appends the records of another array when a list is set.
    void addInfo(engine::Array* notices);
    // Shows the first record and moves it across.
    void startMove();
    void move();

    engine::LabelTTF* getLabel() const { return m_label; }
    engine::Array* getInfo() const { return m_list.get(); }

    // The layer alive now, from init until it is destroyed or runs out of records.
    static UIColorLayer* static_pUIColorLayer;

private:
    void passOver();
    void reorder(float dt);

    engine::RefPtr<engine::Array> m_list;
    engine::LabelTTF* m_label = nullptr;
    engine::Point m_start;
    engine::Point m_end;
};
