// What both generations of the store's goods cell bind alike: the goods' name and icon, the money plate,
// the VIP goods mark and the owned mark, under each layout's names.
#pragma once

#include "engine/core/Ref.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

struct GoodsCellFace {
    struct Names {
        const char* name;
        const char* icon;
        const char* money;
        const char* vipMark;
        const char* owned;
    };

    engine::RefPtr<engine::LabelTTF> name;
    engine::RefPtr<engine::Sprite> icon;
    engine::RefPtr<engine::Sprite> money;    // the picture of the money the goods are bought with
    engine::RefPtr<engine::Sprite> vipMark;  // shown on goods for VIP players
    engine::RefPtr<engine::Sprite> owned;    // shown on an outfit the player has

    // A binding table holding the five; the cell adds its own members to it.
    MemberBindings bindings(const Names& names);
};
