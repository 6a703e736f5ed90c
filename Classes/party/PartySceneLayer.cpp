// The party room layer.
#include "party/PartySceneLayer.h"

PartySceneLayer* PartySceneLayer::create() { return engine::createAutoreleased<PartySceneLayer>(); }

void PartySceneLayer::setPartyDianGeGDT(engine::Dictionary*) {
    // Waits for Global::showNoticeBoard: a SystemNocie of {"msg", "time": server time + 15, "diff": "15",
    // "color": "0xFFDF00s"} alone on the notice board.
}
