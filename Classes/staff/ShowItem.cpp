// Creating a cleared display record.
#include "staff/ShowItem.h"

ShowItem* ShowItem::create() {
    auto* s = new ShowItem();
    s->autorelease();
    return s;
}
