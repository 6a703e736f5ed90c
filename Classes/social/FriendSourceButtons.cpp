// The buttons of the ways to new friends that both generations of the add-friends window have.
#include "social/FriendSourceButtons.h"

#include "engine/ui/ControlButton.h"

MemberBindings FriendSourceButtons::bind(const Names& names) {
    MemberBindings table;
    table.add(names.recommend, recommend).add(names.phone, phone);
    return table;
}
