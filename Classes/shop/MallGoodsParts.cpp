// What the mall lists' goods views hold and do alike.
#include "shop/MallGoodsParts.h"

#include "data/ConfigLogic.h"
#include "data/Lang.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "shell/hub/GlobalDrawing.h"

// Fills a goods view's picture and texts from its code and icon name once the layout has bound
// them, and tests whether a press on it falls inside the visible list.
MemberBindings MallGoodsParts::bind() {
    MemberBindings table;
    table.add("icon", icon).add("nameTTF", name).add("descripTTF", desc);
    return table;
}

void MallGoodsParts::show(const std::string& code, const std::string& iconName) const {
    const Lang* lang = ConfigLogic::create()->getLangByCode(code);
    if (name) name->setString(lang->name);
    if (desc) desc->setString(lang->desc);
    GlobalDrawing::changeSpriteWithPlist(iconName + ".png", icon.get());
}

// Climbs two levels, from the goods view to the scroll view's container and then to the scroll
// view; a missing parent or another type of node gives a null view.
bool MallGoodsParts::pressShown(const engine::Node* goods, engine::Ref* sender) {
    engine::Node* container = goods ? goods->getParent() : nullptr;
    auto* view = dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr);
    return GlobalDrawing::inScrollRange(view, dynamic_cast<engine::Node*>(sender));
}
