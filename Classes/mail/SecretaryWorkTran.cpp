// The "secretaryWork" reply's hand-over to the secretary logic.
#include "mail/SecretaryWorkTran.h"

#include "mail/SecretaryLogic.h"

void SecretaryWorkTran::handle(engine::Dictionary* reply) { SecretaryLogic::create()->servWorkingCallBack(reply); }
