// The ranking windows' friend request and visit.
#include "social/RankerActions.h"

#include <cstdlib>
#include <string>

#include "data/PlayerLogic.h"
#include "engine/scene/Node.h"
#include "shell/hub/GlobalPlayers.h"
#include "social/NeighborRequest.h"
#include "social/Rank.h"

// Turns a ranking line into calls on PlayerLogic: a request letter from the own player to the
// line's id, or a load of that id's club, after which the window is taken down.
void RankerActions::befriend(const Rank& ranker) {
    engine::RefPtr<NeighborRequest> letter = engine::adopt(new NeighborRequest());
    letter->sender = std::atoi(GlobalPlayers::get()->ownUserId.c_str());
    letter->receiver = ranker.id;
    PlayerLogic::create()->sendNeighborRequset(letter.get());
}

void RankerActions::visit(const Rank& ranker, engine::Node* window) {
    // The removal below may drop the window's last reference while its own handler is still
    // running.
    engine::RefPtr<engine::Node> keep(window);
    PlayerLogic::create()->load(std::to_string(ranker.id));
    if (window->getParent()) window->removeFromParentAndCleanup(true);
}
