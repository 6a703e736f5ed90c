// The "starCardLvUp" reply's hand-over to the star-card logic.
#include "staff/StarCardUpgradeTran.h"

#include "staff/StarCardLogic.h"

void StarCardUpgradeTran::handle(engine::Dictionary* reply) {
    StarCardLogic::create()->serv_upgradeCard(reply, value());
}
