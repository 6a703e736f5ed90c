// The "getEmployeeNbs" reply's hand-over to the player logic.
#include "data/GetEmployeeNeiTran.h"

#include "data/PlayerLogic.h"

void GetEmployeeNeiTran::handle(engine::Dictionary* reply) { PlayerLogic::create()->getEmployeeOk(reply); }
