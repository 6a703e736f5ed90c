// The "employeeTake" reply's hand-over to the social logic.
#include "social/EmployeeTakeTran.h"

#include "social/SocialLogic.h"

void EmployeeTakeTran::handle(engine::Dictionary* reply) { SocialLogic::create()->employeeTakeOver(reply, value()); }
