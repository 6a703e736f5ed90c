// The ranking window, inside the shared frame.
#include "social/RankingLayer.h"

RankingLayer::RankingLayer() {
    // Help page 7 of the shared frame: waits for Help and RootWin.
}

RankingLayer* RankingLayer::create() { return engine::createAutoreleased<RankingLayer>(); }

engine::SEL_MenuHandler RankingLayer::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) { return nullptr; }

engine::SEL_CCControlHandler RankingLayer::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

bool RankingLayer::onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) { return false; }

