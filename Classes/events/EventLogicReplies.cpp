// The event logic's reply handlers, installed once at start-up.
#include "events/EventLogic.h"
#include "events/VipTakeTran.h"

void EventLogic::installReplies() {
    VipTakeTran::onReply([](engine::Dictionary* reply, const VipTakeTran& request) {
        EventLogic::create()->vipTakeOver(reply, request.value());
    });
}
