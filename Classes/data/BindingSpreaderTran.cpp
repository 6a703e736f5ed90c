// The "bindingSpreader" reply's hand-over to the player logic, with the parameters it was sent with.
#include "data/BindingSpreaderTran.h"

#include "data/PlayerLogic.h"

void BindingSpreaderTran::handle(engine::Dictionary* reply) {
    PlayerLogic::create()->bindingSpreaderOver(reply, paramDict());
}
