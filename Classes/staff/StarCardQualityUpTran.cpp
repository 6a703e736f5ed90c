// The "starCardQualityUp" reply's hand-over to the star-card logic.
#include "staff/StarCardQualityUpTran.h"

#include "net/ReplyValues.h"
#include "staff/StarCardLogic.h"

void StarCardQualityUpTran::handle(engine::Dictionary* reply) {
    StarCardLogic::create()->qualityUpCallBack(reply, ReplyValues::text(paramDict(), "code"));
}
