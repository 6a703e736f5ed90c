// The "starCardResolve" reply's hand-over to the star-card logic.
#include "staff/StarCardResolveTran.h"

#include "net/ReplyValues.h"
#include "staff/StarCardLogic.h"

void StarCardResolveTran::handle(engine::Dictionary* reply) {
    StarCardLogic::create()->resolveOver(reply, ReplyValues::text(paramDict(), "code"));
}
