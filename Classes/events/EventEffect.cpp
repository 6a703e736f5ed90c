// The can-do effect.
#include "events/EventEffect.h"

EventEffect* EventEffect::create() { return engine::createAutoreleased<EventEffect>(); }
