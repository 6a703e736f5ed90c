// The "getSecretary" reply's hand-over to the secretary logic.
#include "mail/GetSecretaryTran.h"

#include "mail/SecretaryLogic.h"

void GetSecretaryTran::handle(engine::Dictionary* reply) { SecretaryLogic::create()->servSecretaryInfoCallBack(reply); }
