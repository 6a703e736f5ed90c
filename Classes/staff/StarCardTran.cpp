// The "queryStarCard" reply's hand-over to the star-card logic.
#include "staff/StarCardTran.h"

#include "staff/StarCardLogic.h"

void StarCardTran::handle(engine::Dictionary* reply) { StarCardLogic::create()->serv_cacheStarCardInfo(reply); }
