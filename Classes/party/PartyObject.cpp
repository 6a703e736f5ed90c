// The empty payload of the base class.
#include "party/PartyObject.h"

#include "engine/core/Dictionary.h"

engine::Dictionary* PartyObject::commitData() { return engine::Dictionary::create(); }
