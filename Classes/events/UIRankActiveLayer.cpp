// The ranking notice panel.
#include "events/UIRankActiveLayer.h"

UIRankActiveLayer* UIRankActiveLayer::create() { return engine::createAutoreleased<UIRankActiveLayer>(); }
