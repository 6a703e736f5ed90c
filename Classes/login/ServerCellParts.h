// The members of the server cell layout "cell_ServerItem.ccbi", which both server choosers' cells read.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "shell/hub/MemberBindings.h"

struct ServerCellParts {
    // "btn_ServerItem", "img_SelectLight", "img_ServerState" and "img_SuggestAnimation".
    MemberBindings bindings() {
        MemberBindings table;
        table.add("btn_ServerItem", button)
            .add("img_SelectLight", light)
            .add("img_ServerState", state)
            .add("img_SuggestAnimation", suggest);
        return table;
    }

    engine::RefPtr<engine::ControlButton> button;
    engine::RefPtr<engine::Scale9Sprite> light;  // the selection light
    engine::RefPtr<engine::Sprite> state;
    engine::RefPtr<engine::Sprite> suggest;
};
