// The newer ranking window.
#include "social/UIRankingLayer.h"

UIRankingLayer* UIRankingLayer::create() { return engine::createAutoreleased<UIRankingLayer>(); }
