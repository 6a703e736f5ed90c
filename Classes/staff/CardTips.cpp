// An empty modal tip of the older star-card windows.
#include "staff/CardTips.h"

CardTips* CardTips::create() { return engine::createAutoreleased<CardTips>(); }

bool CardTips::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }
