// What both generations of the server choice window hold alike: the layout's animation manager they hear,
// and the scrolling grid of server cells.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class ControlButton;
}  // namespace engine

// Both windows read one layout ("frm_LoginServerChoose.ccbi"), so its names are theirs alike. Main thread only.
struct ServerChoiceParts {
    engine::RefPtr<engine::AnimationManager> manager;
    engine::RefPtr<engine::ScrollView> area;             // "scr_ServerItemArea"
    engine::RefPtr<engine::ControlButton> serverButton;  // "btn_ServerItem", the current or last server

    // A binding table of the grid and the server button, for the window to add its own to.
    MemberBindings bind();

    // The layout's three handlers on the window.
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* name) {
        return resolveHandler<engine::SEL_CCControlHandler>(
            name, {{"on_btn_ServerItem", cccontrol_selector(W::on_btn_ServerItem)},
                   {"on_btn_OK", cccontrol_selector(W::on_btn_OK)},
                   {"on_btn_Back", cccontrol_selector(W::on_btn_Back)}});
    }

    // The window hears the manager's timelines; a manager held before forgets the window (null: none).
    void hook(engine::AnimationManager* next, engine::AnimationManagerDelegate* window);

    // The grid's cells in list order.
    template <class Cell>
    std::vector<Cell*> cells() const {
        std::vector<Cell*> out;
        if (area && area->getContainer())
            for (engine::Node* child : area->getContainer()->getChildren())
                if (auto* cell = dynamic_cast<Cell*>(child)) out.push_back(cell);
        return out;
    }
};
