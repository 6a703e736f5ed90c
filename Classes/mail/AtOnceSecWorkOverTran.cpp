// The "finishSecWorkAtOnce" reply's hand-over to the secretary logic.
#include "mail/AtOnceSecWorkOverTran.h"

#include "mail/SecretaryLogic.h"

void AtOnceSecWorkOverTran::handle(engine::Dictionary* reply) {
    SecretaryLogic::create()->finishWorkAtOnceBackCall(reply);
}
