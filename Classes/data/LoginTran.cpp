// The "login" reply's hand-over to the player logic, with the account it was sent for.
#include "data/LoginTran.h"

#include "data/PlayerLogic.h"

void LoginTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->loginOver(reply, m_account, m_password); }
