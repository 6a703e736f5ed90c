// One progress record of the older download queue.
#include "login/BarMsg.h"

BarMsg* BarMsg::create() {
    auto* record = new BarMsg();
    record->autorelease();
    return record;
}
