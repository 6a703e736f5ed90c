// The owned-item record's factory and count.
#include "data/ItemObj.h"

#include <limits>

#include "data/ConfigLogic.h"

ItemObj* ItemObj::createForCode(const std::string& code, int ownerId) {
    auto* item = new ItemObj();
    item->code = code;
    item->ownerId = ownerId;
    if (const ItemConfig* row = ConfigLogic::create()->getItemConfig(code)) item->config = *row;
    item->autorelease();
    return item;
}

void ItemObj::addNum(int delta) {
    // Counts come from replies; a huge one must not wrap round.
    const long long next = static_cast<long long>(num) + delta;
    num = next < 0                                 ? 0
          : next > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(next);
}
