// The "getNeighbors" reply's hand-over to the player logic, or to the log for a refusal.
#include "data/LoadNeighborTran.h"

#include "data/PlayerLogic.h"
#include "net/ReplyValues.h"
#include "engine/core/Log.h"

void LoadNeighborTran::handle(engine::Dictionary* reply) {
    // The table handler does not judge "ret": a refused list must not empty the friends.
    if (ReplyValues::text(reply, "ret") != "0") {
        engine::log(engine::LogLevel::Warn, "friend list refused with code %d", ReplyValues::integer(reply, "ret"));
        return;
    }
    PlayerLogic::create()->loadNeighborsOk(reply);
}
