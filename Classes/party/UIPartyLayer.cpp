// The party window.
#include "party/UIPartyLayer.h"

UIPartyLayer* UIPartyLayer::create() { return engine::createAutoreleased<UIPartyLayer>(); }
