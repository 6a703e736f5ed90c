// A furniture item of a party room and the guests seated on it.
#include "party/PartyItemObject.h"

PartyItemObject* PartyItemObject::create() { return engine::createAutoreleased<PartyItemObject>(); }

void PartyItemObject::checkChairCount() {
    // Waits for the party avatars and ConfigLogic's seat points (the "acts" of the item's row).
}

void PartyItemObject::loadIndexChairCount(int) {
    // Waits for the party avatars and ConfigLogic's seat points.
}

void PartyItemObject::completedAnimationSequenceNamed(const char*) {}
