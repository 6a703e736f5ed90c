// What the mall lists' goods views (an item, a decoration) hold and do alike: the picture, name and
// description under the same layout names, the buy and give buttons' handlers, and a press that counts
// only while the pressed button shows in the list's scroll view.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Selectors.h"
#include "shell/hub/MemberBindings.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine

// Main thread only; a null member is passed over.
struct MallGoodsParts {
    engine::RefPtr<engine::Sprite> icon;    // "icon"
    engine::RefPtr<engine::LabelTTF> name;  // "nameTTF"
    engine::RefPtr<engine::LabelTTF> desc;  // "descripTTF"

    // A binding table holding the three; the view adds its own members to it.
    MemberBindings bind();
    // The goods' name and description in the player's language, and the picture "<icon>.png".
    void show(const std::string& code, const std::string& iconName) const;

    // Whether the pressed button shows in the scroll view holding the goods view (the parent of its parent).
    static bool pressShown(const engine::Node* goods, engine::Ref* sender);

    // The view's handler by its layout name: "onBuyClicked" or "onGiveClicked".
    template <class W>
    using Handler = void (W::*)(engine::Ref*, engine::ControlEvent);
    template <class W>
    static engine::SEL_CCControlHandler resolve(const char* selector, Handler<W> onBuy, Handler<W> onGive) {
        using Sel = engine::SEL_CCControlHandler;
        return resolveHandler<Sel>(
            selector, {{"onBuyClicked", static_cast<Sel>(onBuy)}, {"onGiveClicked", static_cast<Sel>(onGive)}});
    }
};
