// What both generations of the store's goods cell bind alike.
#include "shop/GoodsCellFace.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

MemberBindings GoodsCellFace::bindings(const Names& names) {
    MemberBindings table;
    table.add(names.name, name)
        .add(names.icon, icon)
        .add(names.money, money)
        .add(names.vipMark, vipMark)
        .add(names.owned, owned);
    return table;
}
