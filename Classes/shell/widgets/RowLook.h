// How a reusable row's parts looked when read from its layout, put back before the row shows another entry.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Node;
class SpriteFrame;
}  // namespace engine

// A row that scrolled out and is filled for another entry must look as one read afresh: what the last
// entry hid, disabled, rescaled or pictured must not show through. Each part's visibility and scale are
// kept, a label's text, another sprite's picture and a control's enabled state.
class RowLook {
public:
    RowLook();
    RowLook(const RowLook&) = delete;
    RowLook& operator=(const RowLook&) = delete;
    ~RowLook();
    // The first call records the parts (null parts are skipped); each later call puts that look back.
    void restore(std::initializer_list<engine::Node*> parts);

private:
    struct Part {
        engine::RefPtr<engine::Node> node;
        bool visible = true;
        float scaleX = 1, scaleY = 1;
        std::string text;                           // a label's
        engine::RefPtr<engine::SpriteFrame> frame;  // a picture's
        bool enabled = true;                        // a control's
    };
    std::vector<Part> m_parts;
    bool m_kept = false;
};
