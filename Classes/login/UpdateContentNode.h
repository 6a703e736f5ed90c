// The update window's change-note list: one label per line in a vertical scroll view.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
class ScrollView;
}  // namespace engine

class UpdateContentNode : public engine::Layer {
public:
    static UpdateContentNode* create();
    bool init() override;
    // The first line at the top; empty lines are left out; a line wider than the list wraps.
    void setContentList(engine::Array* lines);
    engine::ScrollView* getScrollView() const { return m_scroll.get(); }

private:
    engine::RefPtr<engine::ScrollView> m_scroll;
};
