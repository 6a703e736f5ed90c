// The "drawStarCard" reply's hand-over to the star-card logic.
#include "staff/StarCardExtractTran.h"

#include "net/ReplyValues.h"
#include "staff/StarCardLogic.h"

void StarCardExtractTran::handle(engine::Dictionary* reply) {
    StarCardLogic::create()->serv_extractCard(reply, ReplyValues::integer(paramDict(), "type"));
}

void StarCardExtractTran::onNoAnswer() { StarCardLogic::create()->extractCardFailed(); }
