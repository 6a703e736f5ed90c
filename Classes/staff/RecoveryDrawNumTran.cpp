// The "recoveryDrawNum" reply's hand-over to the star-card logic.
#include "staff/RecoveryDrawNumTran.h"

#include "staff/StarCardLogic.h"

void RecoveryDrawNumTran::handle(engine::Dictionary* reply) { StarCardLogic::create()->recoveryDrawNumOver(reply); }
